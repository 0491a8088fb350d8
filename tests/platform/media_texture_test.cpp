/*
 * Checks the path of a picture from pixels in memory through PNG bytes and files to sprites and
 * cached resources. Texture2D counts rows from the bottom while a PNG stores its top row first, so
 * the codec tests fix where each row must land. Pictures written by the encoder are read back and
 * compared byte for byte, and a small PNG held as bytes gives the decoder a reference that does
 * not depend on the encoder. Failures are expected as empty results with an error text or a logged
 * error, and LogCapture counts the latter.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/texture/Png.h"
#include "platform/texture/Resources.h"
#include "platform/texture/Sprite.h"
#include "platform/texture/Texture2D.h"

using namespace engine;

namespace {

// A 2 x 2 RGBA PNG made outside this code: top row red, green; bottom row
// blue, half-transparent white.
const std::vector<std::uint8_t> kKnownPng = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00, 0x00,
    0x02, 0x00, 0x00, 0x00, 0x02, 0x08, 0x06, 0x00, 0x00, 0x00, 0x72, 0xb6, 0x0d, 0x24, 0x00, 0x00, 0x00, 0x13, 0x49,
    0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8, 0xcf, 0xc0, 0xf0, 0x1f, 0x0c, 0x81, 0x34, 0x08, 0x34, 0x00, 0x00, 0x49,
    0x49, 0x09, 0x78, 0x28, 0xa0, 0xdb, 0x77, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

// Gives one test a folder of its own and removes it with its contents at the end of the scope,
// also when a failed ASSERT leaves the test early.
struct TempDir {
    std::filesystem::path path;
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "zarnikel-media-XXXXXX").string();
        // mkdtemp writes the new name over the six X characters in place, so it needs a writable
        // buffer. The pointer it returns leads into pattern, and path copies the text before
        // pattern is gone.
        path = mkdtemp(pattern.data());
    }
    ~TempDir() {
        // The overload with an error_code reports a failed removal instead of throwing; an
        // exception leaving a destructor would end the whole test program.
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

// Creates missing parent folders first, since ofstream does not, and writes in binary mode so that
// no byte is translated.
void writeBytes(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// Every pixel different, alpha included, so a swapped row or channel shows.
Texture2D patterned(int w, int h) {
    Texture2D t(w, h);
    // The casts keep the low eight bits, so values wrap round: at (6, 4) blue is 6 * 4 * 11 + 7 =
    // 271, stored as 15, and alpha is 255 - 6 - 12 = 237.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            t.setPixel32(x, y, Color32(static_cast<std::uint8_t>(x * 37), static_cast<std::uint8_t>(y * 53),
                                       static_cast<std::uint8_t>(x * y * 11 + 7), static_cast<std::uint8_t>(255 - x - y * 3)));
    return t;
}

// The CRC-32 that PNG chunks carry, worked out bit by bit without a table. The huge-picture test
// needs it to give an edited header a matching checksum.
std::uint32_t crc32(const std::uint8_t* data, std::size_t n) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < n; ++i) {
        c ^= data[i];
        // 0u - (c & 1u) is all ones when the low bit is set and zero otherwise, so the polynomial
        // is mixed in for set bits without a branch.
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    return ~c;
}

}  // namespace

TEST(TexturePixels, OriginIsBottomLeftAndRowsRunUpward) {
    Texture2D t(3, 2);
    const Color a{1, 0, 0}, b{0, 1, 0}, c{0, 0, 1}, d{1, 1, 0}, e{0, 1, 1}, f{1, 0, 1};
    ASSERT_TRUE(t.setPixels({a, b, c, d, e, f}));
    EXPECT_EQ(t.getPixel(0, 0), a);
    EXPECT_EQ(t.getPixel(2, 0), c);
    EXPECT_EQ(t.getPixel(0, 1), d);
    // The raw bytes a renderer or the encoder reads: bottom row first.
    EXPECT_EQ(t.data()[3 * 4 + 1], 255);  // (0, 1) = d has green
    EXPECT_EQ(t.data()[3 * 4 + 2], 0);

    t.setPixel(5, 5, a);  // dropped, not written past the buffer
    EXPECT_EQ(t.getPixel(9, -4), c);  // clamped to the nearest edge pixel (2, 0)

    LogCapture log;
    // A 3 x 2 texture needs six colours, so a list of two is refused with one logged error.
    EXPECT_FALSE(t.setPixels({a, b}));
    EXPECT_EQ(t.getPixel(0, 1), d);
    EXPECT_EQ(log.count(LogLevel::Error), 1);
}

TEST(TexturePixels, BlocksRegionsAndApply) {
    Texture2D t(10, 10);
    EXPECT_EQ(t.filterMode, FilterMode::Point);
    // A 5 x 5 cell block as the heat maps paint them, partly outside.
    ASSERT_TRUE(t.setPixels(8, 0, 5, 5, std::vector<Color>(25, Color{1, 0, 0})));
    // The block starts at x = 8, so only its first two columns land in the texture. Column 7 keeps
    // the value of a new texture, with alpha 0.
    EXPECT_EQ(t.getPixel32(9, 4), Color32(255, 0, 0));
    EXPECT_EQ(t.getPixel32(7, 4), Color32(0, 0, 0, 0));

    Texture2D square = t.region(8, 3, 4, 4);  // half of it lies outside
    EXPECT_EQ(square.width(), 4);
    // Region pixel (1, 1) is texture pixel (8 + 1, 3 + 1) = (9, 4), inside the red block. Region
    // pixel (3, 0) would be column 11, past the edge, and reads as transparent.
    EXPECT_EQ(square.getPixel32(1, 1), Color32(255, 0, 0));
    EXPECT_EQ(square.getPixel32(3, 0), Color32(0, 0, 0, 0));

    EXPECT_TRUE(t.hasPendingChanges());
    const auto before = t.appliedRevision();
    t.apply();
    EXPECT_FALSE(t.hasPendingChanges());
    // One apply raises the revision by exactly one, so a holder of the earlier number can tell
    // that the pixels were applied again.
    EXPECT_EQ(t.appliedRevision(), before + 1);
}

TEST(PngCodec, DecodesAKnownFileTopRowUp) {
    PngDecodeResult r = decodePng(kKnownPng);
    ASSERT_TRUE(r) << r.error;
    const Texture2D& t = *r.texture;
    ASSERT_EQ(t.width(), 2);
    ASSERT_EQ(t.height(), 2);
    // Red is the first pixel in the file's top row, and the top row of a texture two high is y =
    // 1.
    EXPECT_EQ(t.getPixel32(0, 1), Color32(255, 0, 0, 255));
    EXPECT_EQ(t.getPixel32(1, 1), Color32(0, 255, 0, 255));
    EXPECT_EQ(t.getPixel32(0, 0), Color32(0, 0, 255, 255));
    EXPECT_EQ(t.getPixel32(1, 0), Color32(255, 255, 255, 128));  // not premultiplied
}

TEST(PngCodec, RoundTripKeepsEveryPixelThroughBytesAndFile) {
    const Texture2D original = patterned(7, 5);
    std::string error;
    const std::vector<std::uint8_t> bytes = encodeToPNG(original, &error);
    // An empty vector is how encodeToPNG reports failure, as the picture of zero width below also
    // shows.
    ASSERT_FALSE(bytes.empty()) << error;

    PngDecodeResult fromBytes = decodePng(bytes);
    ASSERT_TRUE(fromBytes) << fromBytes.error;
    EXPECT_EQ(fromBytes.texture->data(), original.data());

    TempDir dir;
    ASSERT_TRUE(writePngFile(original, dir.path / "FullBrimselPic.png", &error)) << error;
    PngDecodeResult fromFile = readPngFile(dir.path / "FullBrimselPic.png");
    ASSERT_TRUE(fromFile) << fromFile.error;
    EXPECT_EQ(fromFile.texture->width(), 7);
    EXPECT_EQ(fromFile.texture->data(), original.data());

    // The writer does not create missing folders; the caller has to make them first.
    EXPECT_FALSE(writePngFile(original, dir.path / "no-such-folder" / "x.png", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(encodeToPNG(Texture2D(0, 3)).empty());
}

TEST(PngCodec, TruncatedOrDamagedDataIsAnErrorNotACrash) {
    const std::vector<std::uint8_t> good = encodeToPNG(patterned(64, 48));
    ASSERT_GT(good.size(), 100u);
    std::vector<std::uint8_t> badCrc = good;
    badCrc[40] ^= 0xFF;  // inside the pixel data

    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    const std::vector<Case> cases = {
        {"empty", {}},
        {"signature only", std::vector<std::uint8_t>(good.begin(), good.begin() + 8)},
        {"cut in the header", std::vector<std::uint8_t>(good.begin(), good.begin() + 20)},
        {"cut in the pixel data", std::vector<std::uint8_t>(good.begin(), good.begin() + good.size() / 2)},
        {"missing its last bytes", std::vector<std::uint8_t>(good.begin(), good.end() - 20)},
        {"damaged pixel data", badCrc},
        {"not a PNG", {'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        PngDecodeResult r = decodePng(c.bytes);
        EXPECT_FALSE(r) << c.what;
        EXPECT_FALSE(r.error.empty()) << c.what;
    }

    TempDir dir;
    // Index 3 is the case cut in the pixel data. A case inserted before it would change which
    // bytes this file gets.
    writeBytes(dir.path / "cut.png", cases[3].bytes);
    PngDecodeResult fromFile = readPngFile(dir.path / "cut.png");
    EXPECT_FALSE(fromFile);
    // The message of a file read names the file, which decodePng could not know from the bytes
    // alone.
    EXPECT_NE(fromFile.error.find("cut.png"), std::string::npos);
    EXPECT_FALSE(readPngFile(dir.path / "absent.png"));
}

TEST(PngCodec, RefusesAHeaderAskingForAHugePicture) {
    struct Case {
        std::uint32_t width, height;
        const char* reason;
    };
    // The last: within the limits, but far more pixels than 19 bytes of data can unpack to.
    for (const Case& c : {Case{100000, 100000, "too large"}, Case{16384, 4096, "too large"},
                          Case{4096, 4096, "holds 19 bytes of picture data"}}) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        std::vector<std::uint8_t> png(kKnownPng.begin(), kKnownPng.begin() + 33);  // signature + IHDR
        auto put32 = [&](std::size_t at, std::uint32_t v) {
            // PNG numbers have their high byte first: i = 0 shifts by 24 and i = 3 by 0, so 4096
            // becomes 00 00 10 00.
            for (int i = 0; i < 4; ++i) png[at + i] = static_cast<std::uint8_t>(v >> (24 - 8 * i));
        };
        // The width starts at byte 16, after 8 bytes of signature, 4 of chunk length and 4 of
        // chunk type; the height follows it.
        put32(16, c.width);
        put32(20, c.height);
        // The checksum covers the type and the 13 data bytes, 17 in all from byte 12, and is
        // stored right behind them at 29. With a stale one the header could be refused for its
        // checksum, and the size would go untested.
        put32(29, crc32(png.data() + 12, 17));
        png.insert(png.end(), kKnownPng.begin() + 33, kKnownPng.end());

        PngDecodeResult r = decodePng(png);
        EXPECT_FALSE(r);
        EXPECT_NE(r.error.find(c.reason), std::string::npos) << r.error;
    }
}

TEST(PngCodec, AChunkLongerThanTheFileIsRefusedBeforeDecoding) {
    // Signature and header, then a text chunk claiming 2 GB in a file of 67 bytes.
    std::vector<std::uint8_t> png(kKnownPng.begin(), kKnownPng.begin() + 33);
    // The length 0x7ffffff0 is the 2147483632 expected in the message, and the four letters are
    // the chunk type. The 33 bytes before and these 8 make 41, which the resize fills up to 67.
    const std::uint8_t claim[] = {0x7f, 0xff, 0xff, 0xf0, 'z', 'T', 'X', 't'};
    png.insert(png.end(), std::begin(claim), std::end(claim));
    png.resize(67, 0);
    PngDecodeResult r = decodePng(png);
    EXPECT_FALSE(r);
    EXPECT_NE(r.error.find("a chunk of 2147483632 bytes"), std::string::npos) << r.error;
}

TEST(Sprites, CutFromASharedTexture) {
    auto texture = std::make_shared<Texture2D>(64, 32);
    auto left = Sprite::create(texture, Rect{0, 0, 32, 32}, {0.5f, 0.5f}, 16, "left");
    auto right = Sprite::create(texture, Rect{32, 0, 32, 32}, {0, 1}, 32, "right");
    ASSERT_TRUE(left && right);
    EXPECT_EQ(left->texture(), right->texture());
    EXPECT_EQ(left->name(), "left");
    // 32 pixels divided by the 16 passed to create give a size of 2 each way.
    EXPECT_EQ(left->size(), Vec2(2, 2));
    // The pivot (0, 1) is a fraction of the sprite's own rect: 1 * 32 = 32 up, and 0 across
    // although the rect starts at x = 32 in the texture.
    EXPECT_EQ(right->pivotPixels(), Vec2(0, 32));

    auto whole = Sprite::create(texture);
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->rect(), (Rect{0, 0, 64, 32}));

    LogCapture log;
    // This rect would end at 40 + 32 = 72, past the width of 64. The others have no width, no
    // texture, and zero as the divisor of the size.
    EXPECT_FALSE(Sprite::create(texture, Rect{40, 0, 32, 32}));
    EXPECT_FALSE(Sprite::create(texture, Rect{0, 0, 0, 10}));
    EXPECT_FALSE(Sprite::create(nullptr));
    EXPECT_FALSE(Sprite::create(texture, Rect{0, 0, 8, 8}, {0.5f, 0.5f}, 0));
    EXPECT_EQ(log.count(LogLevel::Error), 4);
}

TEST(ResourcesLoader, LoadsPicturesByPathUnderItsRoot) {
    TempDir dir;
    const std::filesystem::path root = dir.path / "assets";
    std::filesystem::create_directories(root / "IconUser");
    ASSERT_TRUE(writePngFile(patterned(4, 3), root / "IconUser" / "pic_3.png"));
    writeBytes(root / "broken.png", std::vector<std::uint8_t>(kKnownPng.begin(), kKnownPng.begin() + 40));
    writeBytes(dir.path / "outside.png", kKnownPng);

    Resources resources(root);
    auto texture = resources.loadTexture("IconUser/pic_3");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width(), 4);
    EXPECT_EQ(texture->getPixel32(3, 2), patterned(4, 3).getPixel32(3, 2));
    EXPECT_EQ(resources.loadTexture("IconUser/pic_3"), texture);  // read once, then shared
    EXPECT_TRUE(resources.loadTexture("IconUser/pic_3.png"));

    auto sprite = resources.loadSprite("IconUser/pic_3");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->texture(), texture);
    // The sprite is named after the last part of the path, without folder or extension.
    EXPECT_EQ(sprite->name(), "pic_3");
    EXPECT_EQ(sprite->rect(), (Rect{0, 0, 4, 3}));

    LogCapture log;
    EXPECT_FALSE(resources.loadTexture("IconUser/pic_4"));
    EXPECT_FALSE(resources.loadSprite("broken"));
    // A path with ".." and an absolute path are both refused. The file outside the root is a
    // whole, readable picture, so the refusal comes from where it lies and not from its contents.
    EXPECT_FALSE(resources.loadTexture("../outside"));
    EXPECT_FALSE(resources.loadTexture((dir.path / "outside").string()));
    EXPECT_EQ(log.count(LogLevel::Error), 4);
    EXPECT_TRUE(log.contains("leaves the assets folder"));

    // A failed load is not tried again: mended on disk meanwhile, it still
    // answers null, without reading or logging anything.
    writeBytes(root / "broken.png", kKnownPng);
    EXPECT_FALSE(resources.loadTexture("broken"));
    EXPECT_FALSE(resources.loadSprite("broken"));
    EXPECT_EQ(log.count(LogLevel::Error), 4);
}
