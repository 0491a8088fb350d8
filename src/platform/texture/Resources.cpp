#include "platform/texture/Resources.h"

#include "platform/assets/AssetPath.h"
#include "platform/core/Log.h"
#include "platform/texture/Png.h"

namespace engine {

std::shared_ptr<Texture2D> Resources::loadTexture(const std::string& path) {
    if (auto it = textures_.find(path); it != textures_.end()) return it->second;

    AssetPathResult file = resolveAssetPath(root_, path, {".png"});
    if (!file.path) {
        Log::error("Resources: " + file.error);
        return nullptr;
    }
    PngDecodeResult decoded = readPngFile(*file.path);
    if (!decoded) {
        Log::error("Resources: cannot load \"" + path + "\": " + decoded.error);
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
    if (!texture) return nullptr;
    std::shared_ptr<Sprite> sprite = Sprite::create(texture, {0.5f, 0.5f}, 100.0f, texture->name);
    if (sprite) sprites_[path] = sprite;
    return sprite;
}

}  // namespace engine
