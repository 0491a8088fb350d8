#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "platform/core/FrameSystem.h"
#include "platform/texture/Sprite.h"

namespace engine {
class Scene;
}

// The interface's pictures by asset name ("Themes/default/frame"), one per
// scene: `UiSprites::of(scene).get(name)`. A picture the assets folder holds
// is loaded from it; a name without a picture yet gets a plain white sprite
// bearing that name, so the screens can already be built, tinted and tested
// and a drawing backend can tell the pictures apart by name.
class UiSprites : public engine::FrameSystem {
public:
    static UiSprites& of(engine::Scene& scene);

    void setAssetsRoot(std::filesystem::path root) { root_ = std::move(root); }
    // Null for an empty name.
    std::shared_ptr<engine::Sprite> get(const std::string& name);

private:
    std::filesystem::path root_ = ZARNIKEL_ASSETS_DIR;
    std::map<std::string, std::shared_ptr<engine::Sprite>> sprites_;
};
