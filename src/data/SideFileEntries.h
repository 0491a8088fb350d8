#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The entry lists of the level-code and cat-look side files: entries joined
// by one separator, each a code, ":" and an alias. The format has no escaping,
// so a code or an alias that holds a separator cannot be stored.
namespace side_file_entries {

// Splits on every separator; the empty text gives one empty entry.
std::vector<std::string> split(const std::string& text, char separator);
std::string join(const std::vector<std::string>& entries, char separator);

// The code: the text before the first ":" (the whole entry when there is none).
std::string codeOf(const std::string& entry);
// The alias of a well-formed entry (exactly one ":"); none otherwise.
std::optional<std::string> aliasOf(const std::string& entry);

bool holdsAny(std::string_view text, std::string_view characters);

}  // namespace side_file_entries
