/*
 * Turns the words of the command line into a ServerConfig. A table maps each option to a small
 * function that checks and stores its value, a loop walks the words in pairs through that table,
 * and a last check covers settings that need each other. The first problem ends the parse with a
 * text in error and no config; an option that is not given leaves its field at the default.
 */
#include "ServerConfig.h"

#include <functional>
#include <map>

namespace zarnikel::server {

const char* ServerConfig::usage() {
    return "zarnikel-server [serve] --key-file FILE [--content DIR] [--database FILE|postgresql://...] [--host ADDR] [--port N]\n"
           "                [--outbox DIR | --smtp smtp://relay:25 --mail-from ADDR] [--public-url URL]\n"
           "                [--tls-cert FILE --tls-key FILE] [--token-seconds N] [--ranking-seconds N]\n"
           "                [--weekly-max N] [--madness-max N]\n"
           "                [--google-issuer URL --google-client-id ID] [--facebook-issuer URL --facebook-client-id ID]\n"
           "zarnikel-server keygen --key-file FILE        makes a new signing key\n"
           "zarnikel-server rank [--database ...]          ranks every board now\n"
           "ZARNIKEL_STAFF_EMAIL=... zarnikel-server grant-staff [--database ...]\n"
           "                                               gives that account the support staff's role\n";
}

// The words must start after the command: "serve" or "rank" is not in the table and would be
// refused as an unknown option.
std::optional<ServerConfig> ServerConfig::fromArguments(const std::vector<std::string>& args, std::string& error) {
    ServerConfig config;
    auto number = [&](const std::string& text, long long& out) {
        try {
            std::size_t used = 0;
            out = std::stoll(text, &used);
            // "80" uses both characters and passes; "80x" stops after two of three and fails.
            // Empty text and numbers too large for long long make stoll throw, which also counts
            // as a bad value.
            return used == text.size();
        } catch (...) {
            return false;
        }
    };
    // The functions hold references to config and number, so the table must not outlive this call.
    // In the numeric ones the range test comes first, so a value out of range is never stored, and
    // the ", true" makes the result true even when the stored number is 0. A port may be 0 to
    // 65535; the ranking interval may be 0, the token lifetime may not.
    const std::map<std::string, std::function<bool(const std::string&)>> options = {
        {"--host", [&](const std::string& v) { config.host = v; return true; }},
        {"--port", [&](const std::string& v) { long long n; return number(v, n) && n >= 0 && n < 65536 && (config.port = int(n), true); }},
        {"--content", [&](const std::string& v) { config.content = v; return true; }},
        {"--database", [&](const std::string& v) { config.database = v; return true; }},
        {"--key-file", [&](const std::string& v) { config.keyFile = v; return true; }},
        {"--tls-cert", [&](const std::string& v) { config.tlsCertificate = v; return true; }},
        {"--tls-key", [&](const std::string& v) { config.tlsKey = v; return true; }},
        {"--outbox", [&](const std::string& v) { config.outbox = v; return true; }},
        {"--smtp", [&](const std::string& v) { config.smtpUrl = v; return true; }},
        {"--mail-from", [&](const std::string& v) { config.mailFrom = v; return true; }},
        {"--public-url", [&](const std::string& v) { config.publicUrl = v; return true; }},
        {"--token-seconds", [&](const std::string& v) { long long n; return number(v, n) && n > 0 && (config.idTokenLifetime = std::chrono::seconds(n), true); }},
        {"--ranking-seconds", [&](const std::string& v) { long long n; return number(v, n) && n >= 0 && (config.rankingInterval = std::chrono::seconds(n), true); }},
        {"--weekly-max", [&](const std::string& v) { long long n; return number(v, n) && n > 0 && (config.rules.weeklyMax = n, true); }},
        {"--madness-max", [&](const std::string& v) { long long n; return number(v, n) && n > 0 && (config.rules.madnessMax = n, true); }},
        {"--google-issuer", [&](const std::string& v) { config.providers["Google"].issuer = v; return !v.empty(); }},
        {"--google-client-id", [&](const std::string& v) { config.providers["Google"].audience = v; return !v.empty(); }},
        {"--facebook-issuer", [&](const std::string& v) { config.providers["Facebook"].issuer = v; return !v.empty(); }},
        {"--facebook-client-id", [&](const std::string& v) { config.providers["Facebook"].audience = v; return !v.empty(); }},
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        auto option = options.find(args[i]);
        // An option as the last word has no value and ends here too. The value itself is taken as
        // it stands: in "--host --port 80" the host becomes "--port", and "80" is then the unknown
        // option.
        if (option == options.end() || i + 1 >= args.size()) {
            error = "unknown or incomplete option " + args[i];
            return std::nullopt;
        }
        if (!option->second(args[i + 1])) {
            error = "bad value for " + args[i];
            return std::nullopt;
        }
        // Steps over the value; the loop's own step then reaches the next option. When an option
        // is repeated, the last one wins.
        ++i;
    }
    // Runs after the loop because issuer and client id may come in either order. Naming one of
    // them already creates the provider's entry, so "--google-issuer" alone is caught here by its
    // empty audience instead of leaving a half-configured sign-in.
    for (const auto& [name, rules] : config.providers)
        if (rules.issuer.empty() || rules.audience.empty()) {
            error = name + " sign-in needs both its issuer and its client id";
            return std::nullopt;
        }
    return config;
}

}  // namespace zarnikel::server
