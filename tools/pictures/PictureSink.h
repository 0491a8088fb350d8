#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "Canvas.h"
#include "platform/texture/SpriteBorders.h"

namespace pictures {

// Where the pictures go: "<root>/<path>.png", folders made as needed.
class PictureSink {
public:
    explicit PictureSink(std::filesystem::path root) : root_(std::move(root)) {}

    // `path` is relative to the root, without extension ("board/cell").
    void save(const std::string& path, const Canvas& canvas);
    // A nine-slice picture: its border (pixels kept at each side, as the
    // picture is seen: left, bottom, right, top) goes to the border file.
    void save(const std::string& path, const Canvas& canvas, engine::SpriteBorder border);
    void saveSliced(const std::string& path, const Canvas& canvas, float border) {
        save(path, canvas, {border, border, border, border});
    }

    // The border file of the pictures saved with a border
    // ("<root>/borders.json"), read by the game's sprite loading.
    void writeBorders();

    const std::vector<std::string>& saved() const { return saved_; }
    const engine::SpriteBorders& borders() const { return borders_; }
    int failures() const { return failures_; }

private:
    std::filesystem::path root_;
    engine::SpriteBorders borders_;
    std::vector<std::string> saved_;
    int failures_ = 0;
};

}  // namespace pictures
