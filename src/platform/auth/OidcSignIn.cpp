/*
 * Takes a player through one browser sign-in on a worker thread and delivers one outcome through
 * the poster. start() closes and joins the previous worker, then the new one runs discovery,
 * listens on loopback, has the browser opened, waits for the answer and exchanges the code for an
 * ID token. The owner and the worker share only the Attempt flags; the worker gets everything else
 * as copies. stop() ties the thread's life to the object, so the destructor waits for the worker.
 */
#include "platform/auth/OidcSignIn.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cstdlib>
#include <stdexcept>

#include "platform/auth/LoopbackRedirect.h"
#include "platform/auth/OidcDiscovery.h"
#include "platform/cloud/CloudPath.h"
#include "platform/core/Log.h"
#include "platform/formats/Base64Url.h"
#include "platform/formats/Json.h"
#include "platform/net/HttpCall.h"

namespace engine {

// Held by shared pointer, because the posted browser task may run after the worker has ended and
// stop() has let go of the attempt. The flags are atomic since they are set on one thread and read
// on another.
struct OidcSignIn::Attempt {
    std::atomic<bool> closed{false};
    std::atomic<bool> openFailed{false};
};

// An unset variable leaves its field empty, so configured() is false. The provider name goes into
// the variable name without any change of case.
OidcClientConfig OidcClientConfig::fromEnvironment(const std::string& provider) {
    OidcClientConfig config;
    const std::string prefix = "ZARNIKEL_" + provider + "_";
    if (const char* v = std::getenv((prefix + "ISSUER").c_str())) config.issuer = v;
    if (const char* v = std::getenv((prefix + "CLIENT_ID").c_str())) config.clientId = v;
    return config;
}

// 24 bytes give 32 base64url characters. A failing random source throws, so no attempt goes on
// with a predictable state, nonce or verifier.
std::string OidcSignIn::randomToken(std::size_t bytes) {
    std::string raw(bytes, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(raw.data()), static_cast<int>(bytes)) != 1)
        throw std::runtime_error("no random bytes for the sign-in");
    return base64UrlEncode(raw);
}

std::string OidcSignIn::challengeOf(const std::string& verifier) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(verifier.data(), verifier.size(), digest, &length, EVP_sha256(), nullptr);
    // PKCE encodes the raw digest bytes, 32 for SHA-256, and not their hex text; the provider
    // would refuse the exchange otherwise.
    return base64UrlEncode(std::string(reinterpret_cast<char*>(digest), length));
}

OidcSignIn::OidcSignIn(OidcClientConfig config, Opener opener, Poster poster)
    : config_(std::move(config)), opener_(std::move(opener)), poster_(std::move(poster)) {}

OidcSignIn::~OidcSignIn() { stop(); }

// Sets the flag and returns at once; the worker notices it while it waits for the browser or
// during the code exchange.
void OidcSignIn::cancel() {
    if (attempt_) attempt_->closed = true;
}

// The flag must be set before the join, or the join could last the whole answer time. Discovery
// does not look at the flag, so a join during it waits until that call returns.
void OidcSignIn::stop() {
    cancel();
    if (worker_.joinable()) worker_.join();
    attempt_.reset();
}

namespace {

OidcOutcome failed(const std::string& why) {
    OidcOutcome out;
    out.error = why;
    return out;
}

OidcOutcome cancelled() {
    OidcOutcome out;
    out.kind = OidcOutcome::Kind::Cancelled;
    return out;
}

// Joins the encoded fields as "a=1&b=2"; it serves as the query of the browser address and as the
// body of the code exchange.
std::string form(const std::vector<std::pair<std::string, std::string>>& fields) {
    std::string out;
    for (const auto& [name, value] : fields) out += (out.empty() ? "" : "&") + percentEncode(name) + "=" + percentEncode(value);
    return out;
}

}  // namespace

void OidcSignIn::start(Done done) {
    stop();
    auto attempt = std::make_shared<Attempt>();
    attempt_ = attempt;
    // Captures copies and not `this`, so a later change of answerTime affects the next attempt
    // only.
    worker_ = std::thread([config = config_, opener = opener_, poster = poster_, attempt, done, answerTime = answerTime] {
        auto finish = [&](OidcOutcome outcome) {
            if (outcome.kind == OidcOutcome::Kind::Failed) Log::warning("sign-in at " + config.issuer + " failed: " + outcome.error);
            // `done` may call start(), which joins the worker. The poster must therefore run it on
            // another thread, as a thread cannot join itself.
            if (poster && done) poster([done, outcome = std::move(outcome)] { done(outcome); });
        };
        try {
            std::string error;
            const auto endpoints = discoverOidc(config.issuer, error);
            if (!endpoints) return finish(failed(error));
            // Listening starts before the browser is opened: the redirect address needs the port,
            // and a quick answer then finds an open socket.
            LoopbackRedirect listener;
            const std::string state = randomToken(24), nonce = randomToken(24), verifier = randomToken(32);
            // An authorization address that already carries a query gets its further fields after
            // '&' instead of a second '?'.
            const std::string address = endpoints->authorization + (endpoints->authorization.find('?') == std::string::npos ? "?" : "&") +
                                        form({{"response_type", "code"},
                                              {"client_id", config.clientId},
                                              {"redirect_uri", listener.redirectUri()},
                                              {"scope", config.scope},
                                              {"state", state},
                                              {"nonce", nonce},
                                              {"code_challenge", challengeOf(verifier)},
                                              {"code_challenge_method", "S256"}});
            // The browser is started from the main thread, as every other address the game opens.
            poster([opener, address, attempt] {
                if (!opener || !opener(address)) attempt->openFailed = true;
            });
            const auto answer = listener.await(state, std::chrono::steady_clock::now() + answerTime,
                                               [&] { return attempt->closed.load() || attempt->openFailed.load(); });
            using Kind = LoopbackRedirect::Answer::Kind;
            // await() reports both flags as Aborted, so openFailed is asked first to tell a
            // browser that did not open from a cancelled attempt.
            if (answer.kind == Kind::Aborted && attempt->openFailed) return finish(failed("the browser cannot be opened"));
            if (answer.kind == Kind::Aborted || answer.kind == Kind::TimedOut) return finish(cancelled());
            if (answer.kind == Kind::Error) return finish(answer.error == "access_denied" ? cancelled() : failed("the provider answered " + answer.error));

            HttpCallOrder exchange;
            exchange.method = "POST";
            exchange.url = endpoints->token;
            exchange.contentType = "application/x-www-form-urlencoded";
            // The provider compares redirect_uri with the one in the browser address, and the
            // verifier with the challenge sent there, so both must come from this same attempt.
            exchange.body = form({{"grant_type", "authorization_code"},
                                  {"code", answer.code},
                                  {"redirect_uri", listener.redirectUri()},
                                  {"client_id", config.clientId},
                                  {"code_verifier", verifier}});
            exchange.maxReplyBytes = 256 << 10;
            exchange.shouldAbort = [attempt] { return attempt->closed.load(); };
            const HttpCallReply reply = performHttpCall(exchange);
            // An aborted call also yields no token; without this test a cancel would be reported
            // as a refused exchange.
            if (attempt->closed) return finish(cancelled());
            const auto parsed = Json::parse(reply.body);
            const std::string idToken = parsed.ok() ? parsed.value.getString("id_token") : std::string();
            if (reply.result != WebResult::Success || idToken.empty()) {
                const std::string said = parsed.ok() ? parsed.value.getString("error") : std::string();
                return finish(failed("the code exchange was refused (" + (said.empty() ? "status " + std::to_string(reply.status) : said) + ")"));
            }
            OidcOutcome outcome;
            outcome.kind = OidcOutcome::Kind::Success;
            outcome.idToken = idToken;
            outcome.nonce = nonce;
            finish(std::move(outcome));
        } catch (const std::exception& e) {
            // Also catches a listener that cannot bind and a missing random source. An exception
            // that left the thread function would terminate the process.
            finish(failed(e.what()));
        }
    });
}

}  // namespace engine
