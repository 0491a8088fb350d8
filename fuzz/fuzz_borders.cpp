// The nine-slice border file of the assets folder.
#include "platform/texture/SpriteBorders.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog quiet;
    (void)engine::SpriteBorders::parse(fuzz::text(data, size), "fuzz");
    return 0;
}
