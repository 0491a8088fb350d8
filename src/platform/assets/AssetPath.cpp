/*
 * Maps an asset name to an existing regular file under a root folder, or to an error text. The
 * name is checked first, before the disk is touched; then the name as given and each extension are
 * tried in order.
 */
#include "platform/assets/AssetPath.h"

#include <system_error>

namespace engine {

AssetPathResult resolveAssetPath(const std::filesystem::path& root, std::string_view name,
                                 std::initializer_list<std::string_view> extensions) {
    AssetPathResult result;
    const std::filesystem::path relative(name);
    if (name.empty() || relative.is_absolute() || relative.has_root_name() || relative.has_root_directory()) {
        result.error = "asset name \"" + std::string(name) + "\" must be a relative path";
        return result;
    }
    // Compares whole path components, so "a..b" passes while "a/../b" is refused.
    for (const auto& part : relative)
        if (part == "..") {
            result.error = "asset name \"" + std::string(name) + "\" leaves the assets folder";
            return result;
        }

    const std::filesystem::path base = root / relative;
    std::error_code ec;
    if (relative.has_extension() && std::filesystem::is_regular_file(base, ec)) {
        result.path = base;
        return result;
    }
    // Also reached when a name with an extension has no such file: "pic.v2" goes on to try
    // "pic.v2.png".
    for (std::string_view ext : extensions) {
        std::filesystem::path candidate = base;
        // Appends to the file name itself; the / operator would add a new component.
        candidate += std::string(ext);
        if (std::filesystem::is_regular_file(candidate, ec)) {
            result.path = candidate;
            return result;
        }
    }
    result.error = "no asset \"" + std::string(name) + "\" in " + root.string();
    return result;
}

}  // namespace engine
