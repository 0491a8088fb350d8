/*
 * Converts textures to PNG bytes or files and back through libpng's simplified API. Encoding flips
 * a copy of the rows, while decoding flips the finished texture in place. Decoding checks the
 * signature, the chunk lengths, the declared size and then that size against the compressed data
 * present; only after these does it allocate the texture. PNG failures come back as an error text
 * beside an empty or false result.
 */
#include "platform/texture/Png.h"

#include <png.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <fstream>
#include <iterator>

namespace engine {

namespace {

png_image blankImage() {
    png_image image;
    // libpng requires the structure to be zeroed, with its version set, before the first call that
    // uses it.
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

// Our rows run bottom-up and PNG rows top-down. libpng gets the rows in its
// own order with a positive stride (a negative one is outside what its
// simplified API handles soundly), and we turn them over ourselves.
png_int_32 rowStride(int width) { return static_cast<png_int_32>(width) * 4; }

void flipRows(std::vector<std::uint8_t>& pixels, std::size_t rowBytes) {
    if (rowBytes == 0) return;
    const std::size_t rows = pixels.size() / rowBytes;
    // With no rows, bottom stays 0 instead of wrapping round, and the loop does not run. With
    // three rows, 0 and 2 are swapped and the middle one stays.
    for (std::size_t top = 0, bottom = rows - (rows > 0 ? 1 : 0); top < bottom; ++top, --bottom)
        std::swap_ranges(pixels.begin() + static_cast<std::ptrdiff_t>(top * rowBytes),
                         pixels.begin() + static_cast<std::ptrdiff_t>((top + 1) * rowBytes),
                         pixels.begin() + static_cast<std::ptrdiff_t>(bottom * rowBytes));
}

std::uint32_t bigEndian32(const std::uint8_t* p) {
    // Each byte is widened before its shift, as a plain byte would become a signed int and 0x80 or
    // more shifted by 24 would reach the sign bit. The bytes 0, 0, 1, 2 give 258.
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// Walks the chunks after the signature: each must fit in what is left (so no
// length read from the file can make libpng take memory the file does not
// back), up to IEND. The total of the IDAT chunks goes to `pictureBytes`.
bool chunksFit(std::span<const std::uint8_t> bytes, std::uint64_t& pictureBytes, std::string& error) {
    std::size_t at = 8;
    pictureBytes = 0;
    while (true) {
        // The caller has made sure of the 8 signature bytes, and the length check below keeps the
        // cursor within the data, so this subtraction cannot wrap. The 12 bytes are a chunk's
        // length, type and CRC, 4 each.
        if (bytes.size() - at < 12) {
            error = "truncated PNG: no IEND chunk";
            return false;
        }
        const std::uint32_t length = bigEndian32(bytes.data() + at);
        const std::uint8_t* type = bytes.data() + at + 4;
        if (length > bytes.size() - at - 12) {
            error = "damaged PNG: a chunk of " + std::to_string(length) + " bytes where " +
                    std::to_string(bytes.size() - at - 12) + " are left";
            return false;
        }
        if (std::memcmp(type, "IDAT", 4) == 0) pictureBytes += length;
        if (std::memcmp(type, "IEND", 4) == 0) return true;
        // A 13-byte IHDR right after the signature moves the cursor from 8 to 33.
        at += 12 + length;
    }
}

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
    const png_int_32 stride = rowStride(texture.width());
    // The texture is const, so the rows are turned over in a copy.
    std::vector<std::uint8_t> topDown = texture.data();
    flipRows(topDown, static_cast<std::size_t>(stride));

    png_alloc_size_t size = 0;
    // With a null buffer libpng writes no output and only reports the size needed; the second call
    // fills a buffer of that size.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, topDown.data(), stride, nullptr)) {
        setError(error, libpngMessage(image, "PNG encoding failed"));
        png_image_free(&image);
        return {};
    }
    std::vector<std::uint8_t> bytes(size);
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, topDown.data(), stride, nullptr)) {
        setError(error, libpngMessage(image, "PNG encoding failed"));
        png_image_free(&image);
        return {};
    }
    // The second call sets size to the bytes actually written, so the buffer is cut to match.
    bytes.resize(size);
    return bytes;
}

bool writePngFile(const Texture2D& texture, const std::filesystem::path& path, std::string* error) {
    std::string why;
    // Encoding comes before the file is opened, so a texture that cannot be encoded leaves an
    // existing file untouched.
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
    // Flushing pushes buffered bytes out now, so that a failed write shows in the check below; the
    // destructor would close the stream without reporting it.
    out.flush();
    if (!out) {
        setError(error, "cannot write " + path.string());
        return false;
    }
    return true;
}

PngDecodeResult decodePng(std::span<const std::uint8_t> bytes) {
    PngDecodeResult result;
    // The size is tested first because the signature check reads 8 bytes, and chunksFit starts
    // just past them.
    if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0) {
        result.error = "not a PNG file";
        return result;
    }
    std::uint64_t pictureBytes = 0;
    if (!chunksFit(bytes, pictureBytes, result.error)) return result;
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
    // The fewest bytes the rows take unpacked: one bit a pixel and a filter byte a row.
    const std::uint64_t leastRaw = static_cast<std::uint64_t>(image.height) * ((image.width + 7) / 8 + 1);
    // A picture 10 wide and 4 high needs at least (17 / 8 + 1) * 4 = 12 bytes, so the 1024 of
    // slack lets it pass this test however little data it holds. A large claimed size must be
    // backed by enough IDAT bytes.
    if (leastRaw > pictureBytes * kMaxDeflateRatio + 1024) {
        result.error = "PNG claims " + std::to_string(image.width) + " x " + std::to_string(image.height) +
                       " pixels but holds " + std::to_string(pictureBytes) + " bytes of picture data";
        png_image_free(&image);
        return result;
    }
    // Set between the two read calls, this makes libpng convert the file's own pixel format to
    // four bytes a pixel, which is what rowStride assumes.
    image.format = PNG_FORMAT_RGBA;
    Texture2D texture(static_cast<int>(image.width), static_cast<int>(image.height));
    if (!png_image_finish_read(&image, nullptr, texture.mutableData().data(), rowStride(texture.width()), nullptr)) {
        result.error = libpngMessage(image, "damaged PNG data");
        png_image_free(&image);
        return result;
    }
    // libpng has filled the texture top row first, so it is upside down until this call.
    flipRows(texture.mutableData(), static_cast<std::size_t>(rowStride(texture.width())));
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
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    PngDecodeResult result = decodePng(bytes);
    // Decoding knows nothing of the path, so the file name is put before its message here.
    if (!result) result.error = path.filename().string() + ": " + result.error;
    return result;
}

}  // namespace engine
