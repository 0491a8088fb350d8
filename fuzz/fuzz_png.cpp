// PNG pictures: downloaded news pictures and the assets folder.
#include "platform/texture/Png.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog quiet;
    engine::PngDecodeResult decoded = engine::decodePng({data, size});
    // What decodes must encode again.
    if (decoded) (void)engine::encodeToPNG(*decoded.texture);
    return 0;
}
