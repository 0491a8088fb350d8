/*
 * Loads pictures by path into shared textures and sprites, with one cache for each. loadSprite
 * goes through loadTexture, so a sprite and a plain texture load of the same path share one
 * Texture2D. The caches are keyed by the path string exactly as the caller wrote it.
 */
#include "platform/texture/Resources.h"

#include "platform/assets/AssetPath.h"
#include "platform/core/Log.h"
#include "platform/texture/Png.h"

namespace engine {

std::shared_ptr<Texture2D> Resources::loadTexture(const std::string& path) {
    // A hit may be null: that is the remembered failure, returned without logging again.
    if (auto it = textures_.find(path); it != textures_.end()) return it->second;

    AssetPathResult file = resolveAssetPath(root_, path, {".png"});
    if (!file.path) {
        Log::error("Resources: " + file.error);
        textures_[path] = nullptr;
        return nullptr;
    }
    PngDecodeResult decoded = readPngFile(*file.path);
    if (!decoded) {
        Log::error("Resources: cannot load \"" + path + "\": " + decoded.error);
        textures_[path] = nullptr;
        return nullptr;
    }
    auto texture = std::make_shared<Texture2D>(std::move(*decoded.texture));
    texture->name = file.path->stem().string();
    texture->apply();
    textures_[path] = texture;
    return texture;
}

std::shared_ptr<Sprite> Resources::loadSprite(const std::string& path) {
    if (auto it = sprites_.find(path); it != sprites_.end()) return it->second;
    std::shared_ptr<Texture2D> texture = loadTexture(path);
    // Nothing goes into sprites_ here; the null kept in textures_ already makes the next try short
    // and quiet.
    if (!texture) return nullptr;
    const Rect whole{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    SpriteBorder border;
    if (const SpriteBorder* named = borders().find(path)) {
        // Tested before the call because Sprite::create answers null for a border that does not
        // fit, which would lose the whole picture. Left 60 and right 50 on a width of 100 make
        // 110, so that border is dropped.
        if (named->fits(whole.width, whole.height))
            border = *named;
        else
            Log::warning("Resources: the border of \"" + path + "\" does not fit its " +
                         std::to_string(texture->width()) + " x " + std::to_string(texture->height()) +
                         " picture; it loads without one");
    }
    std::shared_ptr<Sprite> sprite = Sprite::create(texture, whole, {0.5f, 0.5f}, 100.0f, texture->name, border);
    if (sprite) sprites_[path] = sprite;
    return sprite;
}

// Read at most once, even when the file gives no borders. Sprites already cached keep the border
// they were built with if setBorders is called later.
const SpriteBorders& Resources::borders() {
    if (!borders_) borders_ = SpriteBorders::readFile(root_ / SpriteBorders::FILE_NAME);
    return *borders_;
}

}  // namespace engine
