/*
 * Encodes a one-pixel PNG once and hands out copies of it.
 */
#include "support/KitArchives.h"

#include "platform/texture/Png.h"

std::vector<std::uint8_t> kit_archives::picture() {
    static const std::vector<std::uint8_t> bytes = engine::encodeToPNG(engine::Texture2D(1, 1));
    return bytes;
}
