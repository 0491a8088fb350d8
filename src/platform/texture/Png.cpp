#include "platform/texture/Png.h"

#include <png.h>

#include <cstring>
#include <fstream>
#include <iterator>

namespace engine {

namespace {

png_image blankImage() {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    return image;
}

std::string libpngMessage(const png_image& image, const char* fallback) {
    return image.message[0] != '\0' ? std::string(image.message) : std::string(fallback);
}

void setError(std::string* error, std::string message) {
    if (error) *error = std::move(message);
}

// Our rows run bottom-up and PNG rows top-down; a negative stride tells libpng so.
png_int_32 bottomUpStride(int width) { return -static_cast<png_int_32>(width) * 4; }

}  // namespace

std::vector<std::uint8_t> encodeToPNG(const Texture2D& texture, std::string* error) {
    if (texture.width() <= 0 || texture.height() <= 0) {
        setError(error, "cannot encode an empty texture");
        return {};
    }
    png_image image = blankImage();
    image.width = static_cast<png_uint_32>(texture.width());
    image.height = static_cast<png_uint_32>(texture.height());
    image.format = PNG_FORMAT_RGBA;
    const png_int_32 stride = bottomUpStride(texture.width());

    png_alloc_size_t size = 0;
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, texture.data().data(), stride, nullptr)) {
        setError(error, libpngMessage(image, "PNG encoding failed"));
        png_image_free(&image);
        return {};
    }
    std::vector<std::uint8_t> bytes(size);
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, texture.data().data(), stride, nullptr)) {
        setError(error, libpngMessage(image, "PNG encoding failed"));
        png_image_free(&image);
        return {};
    }
    bytes.resize(size);
    return bytes;
}

bool writePngFile(const Texture2D& texture, const std::filesystem::path& path, std::string* error) {
    std::string why;
    std::vector<std::uint8_t> bytes = encodeToPNG(texture, &why);
    if (bytes.empty()) {
        setError(error, why);
        return false;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        setError(error, "cannot open " + path.string() + " for writing");
        return false;
    }
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    if (!out) {
        setError(error, "cannot write " + path.string());
        return false;
    }
    return true;
}

PngDecodeResult decodePng(std::span<const std::uint8_t> bytes) {
    PngDecodeResult result;
    if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0) {
        result.error = "not a PNG file";
        return result;
    }
    png_image image = blankImage();
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        result.error = libpngMessage(image, "unreadable PNG header");
        png_image_free(&image);
        return result;
    }
    if (image.width == 0 || image.height == 0 || image.width > static_cast<png_uint_32>(kMaxPngSide) ||
        image.height > static_cast<png_uint_32>(kMaxPngSide) ||
        static_cast<std::uint64_t>(image.width) * image.height > kMaxPngPixels) {
        result.error = "PNG of " + std::to_string(image.width) + " x " + std::to_string(image.height) +
                       " pixels is too large";
        png_image_free(&image);
        return result;
    }
    image.format = PNG_FORMAT_RGBA;
    Texture2D texture(static_cast<int>(image.width), static_cast<int>(image.height));
    if (!png_image_finish_read(&image, nullptr, texture.mutableData().data(), bottomUpStride(texture.width()),
                               nullptr)) {
        result.error = libpngMessage(image, "damaged PNG data");
        png_image_free(&image);
        return result;
    }
    texture.filterMode = FilterMode::Point;
    result.texture = std::move(texture);
    return result;
}

PngDecodeResult readPngFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        PngDecodeResult result;
        result.error = "cannot open " + path.string();
        return result;
    }
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    PngDecodeResult result = decodePng(bytes);
    if (!result) result.error = path.filename().string() + ": " + result.error;
    return result;
}

}  // namespace engine
