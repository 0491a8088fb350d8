#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "Canvas.h"

namespace pictures {

// Where the pictures go: "<root>/<path>.png", folders made as needed.
class PictureSink {
public:
    explicit PictureSink(std::filesystem::path root) : root_(std::move(root)) {}

    // `path` is relative to the root, without extension ("board/cell").
    void save(const std::string& path, const Canvas& canvas);

    const std::vector<std::string>& saved() const { return saved_; }
    int failures() const { return failures_; }

private:
    std::filesystem::path root_;
    std::vector<std::string> saved_;
    int failures_ = 0;
};

}  // namespace pictures
