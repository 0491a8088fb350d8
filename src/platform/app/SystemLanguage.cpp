/*
 * Turns the locale text from the environment into an English language name.
 * languageFromEnvironment picks the variable, languageFromLocale cuts out the language code and
 * looks it up in a table, and Chinese goes to its own function because its name also depends on
 * script or territory.
 */
#include "platform/app/SystemLanguage.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace engine {

namespace {

// Codes must be lower case, as the lookup compares them with lowered text. Several codes may share
// a name, such as "he" and "iw". The array size has to follow the number of rows.
constexpr std::array<std::pair<std::string_view, std::string_view>, 45> kLanguages{{
    {"af", "Afrikaans"},  {"ar", "Arabic"},     {"eu", "Basque"},     {"be", "Belarusian"}, {"bg", "Bulgarian"},
    {"ca", "Catalan"},    {"cs", "Czech"},      {"da", "Danish"},     {"nl", "Dutch"},      {"en", "English"},
    {"et", "Estonian"},   {"fo", "Faroese"},    {"fi", "Finnish"},    {"fr", "French"},     {"de", "German"},
    {"el", "Greek"},      {"he", "Hebrew"},     {"iw", "Hebrew"},     {"hu", "Hungarian"},  {"is", "Icelandic"},
    {"id", "Indonesian"}, {"in", "Indonesian"}, {"it", "Italian"},    {"ja", "Japanese"},   {"ko", "Korean"},
    {"lv", "Latvian"},    {"lt", "Lithuanian"}, {"nb", "Norwegian"},  {"nn", "Norwegian"},  {"no", "Norwegian"},
    {"pl", "Polish"},     {"pt", "Portuguese"}, {"ro", "Romanian"},   {"ru", "Russian"},    {"sr", "SerboCroatian"},
    {"hr", "SerboCroatian"}, {"bs", "SerboCroatian"}, {"sk", "Slovak"}, {"sl", "Slovenian"}, {"es", "Spanish"},
    {"sv", "Swedish"},    {"th", "Thai"},       {"tr", "Turkish"},    {"uk", "Ukrainian"},  {"vi", "Vietnamese"},
}};

std::string lower(std::string_view s) {
    std::string out(s);
    // The unsigned char parameter matters: tolower is undefined for negative values other than
    // EOF.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

std::string chinese(std::string_view rest) {
    // rest is what follows "zh": "_CN.UTF-8", "_TW", "-Hant", ""
    const std::string r = lower(rest);
    // The script is looked for anywhere, the territory only right at the start after an
    // underscore. So "-Hant-CN" is traditional, "_TW.UTF-8" is too, and a bare "-TW" falls through
    // to "Chinese".
    if (r.find("hant") != std::string::npos || r.starts_with("_tw") || r.starts_with("_hk") || r.starts_with("_mo"))
        return "ChineseTraditional";
    if (r.find("hans") != std::string::npos || r.starts_with("_cn") || r.starts_with("_sg")) return "ChineseSimplified";
    return "Chinese";
}

}  // namespace

std::string languageFromLocale(std::string_view locale) {
    // language[_territory][.codeset][@modifier]
    const std::size_t end = locale.find_first_of("_-.@");
    const std::string language = lower(locale.substr(0, end));
    if (language.empty() || language == "c" || language == "posix") return "Unknown";
    // substr throws when it starts at npos, so a bare "zh" passes an empty rest instead.
    if (language == "zh") return chinese(end == std::string_view::npos ? std::string_view{} : locale.substr(end));
    for (const auto& [code, name] : kLanguages)
        if (code == language) return std::string(name);
    return "Unknown";
}

std::string languageFromEnvironment(const std::function<const char*(const char*)>& getenv) {
    // The first non-empty variable decides even if it names no language: LC_ALL=C with LANG=fr_FR
    // gives "Unknown".
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = getenv(variable); value && *value) return languageFromLocale(value);
    return "Unknown";
}

}  // namespace engine
