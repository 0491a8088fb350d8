#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

// The language name of a POSIX locale ("fr_FR.UTF-8" -> "French", "nb_NO" ->
// "Norwegian", "zh_TW" -> "ChineseTraditional"); "Unknown" for "C", "POSIX",
// an empty text or a language we have no name for.
std::string languageFromLocale(std::string_view locale);

// The user's language from the environment as the C library picks the message
// locale: LC_ALL, then LC_MESSAGES, then LANG, the first one set and not empty.
std::string languageFromEnvironment(const std::function<const char*(const char*)>& getenv);

}  // namespace engine
