#include "PictureSink.h"

#include <algorithm>
#include <iostream>
#include <system_error>

#include "platform/texture/Png.h"

namespace pictures {

void PictureSink::save(const std::string& path, const Canvas& canvas) {
    if (std::find(saved_.begin(), saved_.end(), path) != saved_.end()) {
        std::cerr << "picture drawn twice: " << path << "\n";
        ++failures_;
        return;
    }
    const std::filesystem::path file = root_ / (path + ".png");
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    std::string error;
    if (ec || !engine::writePngFile(canvas.texture(), file, &error)) {
        std::cerr << "cannot write " << file.string() << ": " << (ec ? ec.message() : error) << "\n";
        ++failures_;
        return;
    }
    saved_.push_back(path);
}

}  // namespace pictures
