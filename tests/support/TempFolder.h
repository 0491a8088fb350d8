#pragma once

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>

// A fresh, empty folder under the system temp folder, removed with everything
// in it when the object goes away. Each test gets its own storage root.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "zarnikel-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temp folder");
        path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// `root` when given, else a temp folder made into `own` (which keeps it alive).
inline std::filesystem::path folderOrTemp(const std::filesystem::path& root, std::unique_ptr<TempFolder>& own) {
    if (!root.empty()) return root;
    own = std::make_unique<TempFolder>();
    return own->path();
}
