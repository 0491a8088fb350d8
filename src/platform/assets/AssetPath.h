#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A file of an assets folder named by a relative path such as "IconUser/pic_3".
// Names come from data files, so a name that is absolute or climbs out with
// ".." is refused rather than followed. When the name has no extension, the
// first of `extensions` (".png", ...) that exists is taken.
struct AssetPathResult {
    std::optional<std::filesystem::path> path;
    std::string error;
};
AssetPathResult resolveAssetPath(const std::filesystem::path& root, std::string_view name,
                                 std::initializer_list<std::string_view> extensions);

}  // namespace engine
