#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "platform/core/FrameSystem.h"
#include "platform/texture/Resources.h"
#include "platform/texture/Sprite.h"

namespace engine {
class Scene;
}

// The interface's pictures by name ("Themes/default/frame", "ui/button"),
// one cache per scene: `UiSprites::of(scene).get(name)`. A picture of the
// game's pictures folder ("<assets>/sprites") is loaded from it; a name without a picture yet gets a plain white sprite
// bearing that name, so the screens can already be built, tinted and tested
// and a drawing backend can tell the pictures apart by name.
class UiSprites : public engine::FrameSystem {
public:
    static UiSprites& of(engine::Scene& scene);

    // The pictures folder.
    void setAssetsRoot(std::filesystem::path root);
    // Null for an empty name.
    std::shared_ptr<engine::Sprite> get(const std::string& name);
    // A picture that came with downloaded content (a kit's), found by its name from now on.
    void put(const std::string& name, std::shared_ptr<engine::Sprite> sprite);

private:
    std::filesystem::path root_;  // set by the scene's builder (setAssetsRoot)
    std::unique_ptr<engine::Resources> resources_;  // made at the first picture of the folder
    std::map<std::string, std::shared_ptr<engine::Sprite>> sprites_;
};
