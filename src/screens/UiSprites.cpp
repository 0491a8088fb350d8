#include "screens/UiSprites.h"

#include "platform/assets/AssetPath.h"
#include "platform/core/Scene.h"
#include "platform/texture/Resources.h"
#include "platform/texture/Texture2D.h"

UiSprites& UiSprites::of(engine::Scene& scene) { return scene.system<UiSprites>(); }

void UiSprites::setAssetsRoot(std::filesystem::path root) {
    if (root == root_) return;
    root_ = std::move(root);
    resources_.reset();
}

void UiSprites::put(const std::string& name, std::shared_ptr<engine::Sprite> sprite) {
    if (!name.empty() && sprite) sprites_[name] = std::move(sprite);
}

std::shared_ptr<engine::Sprite> UiSprites::get(const std::string& name) {
    if (name.empty()) return nullptr;
    auto& sprite = sprites_[name];
    if (sprite) return sprite;
    // Only a picture that is there is loaded: a missing one is expected
    // while the interface has no art yet, not an error to log.
    if (engine::resolveAssetPath(root_, name, {".png"}).path) {
        if (!resources_) resources_ = std::make_unique<engine::Resources>(root_);
        sprite = resources_->loadSprite(name);
        if (sprite) {
            sprite->setName(name);
            return sprite;
        }
    }
    auto texture = std::make_shared<engine::Texture2D>(1, 1);
    texture->setPixel(0, 0, engine::Color::white());
    texture->apply();
    sprite = engine::Sprite::create(texture, {0.5f, 0.5f}, 100, name);
    return sprite;
}
