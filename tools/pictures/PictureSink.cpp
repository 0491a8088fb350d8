/*
 * Writes each canvas as a PNG below the root and collects nine-slice borders for one closing file.
 * Problems are printed and counted in failures_ rather than thrown, so a run carries on past a bad
 * picture. writeBorders() belongs after the last bordered save.
 */
#include "PictureSink.h"

#include <algorithm>
#include <fstream>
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
    // Recorded only after a successful write, so a failed path may be tried again.
    saved_.push_back(path);
}

}  // namespace pictures

namespace pictures {

void PictureSink::save(const std::string& path, const Canvas& canvas, engine::SpriteBorder border) {
    if (!border.fits(static_cast<float>(canvas.width()), static_cast<float>(canvas.height()))) {
        std::cerr << "border too large for " << path << "\n";
        ++failures_;
        return;
    }
    const std::size_t before = saved_.size();
    save(path, canvas);
    // The plain save() returns nothing; a longer list is the sign that it worked.
    if (saved_.size() > before) borders_.set(path, border);
}

void PictureSink::writeBorders() {
    const std::filesystem::path file = root_ / engine::SpriteBorders::FILE_NAME;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << borders_.toText();
    // The stream also reports a failed open here.
    if (!out.flush()) {
        std::cerr << "cannot write " << file.string() << "\n";
        ++failures_;
    }
}

}  // namespace pictures
