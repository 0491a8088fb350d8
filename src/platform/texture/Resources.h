#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/texture/Sprite.h"
#include "platform/texture/SpriteBorders.h"
#include "platform/texture/Texture2D.h"

namespace engine {

// Pictures of the game's own assets folder, loaded by relative path without
// extension ("IconUser/pic_3" reads "<root>/IconUser/pic_3.png"). A picture is
// read once; later loads share it. The nine-slice borders come from the
// folder's border file (SpriteBorders::FILE_NAME), read at the first sprite.
class Resources {
public:
    explicit Resources(std::filesystem::path assetsRoot) : root_(std::move(assetsRoot)) {}

    const std::filesystem::path& root() const { return root_; }

    // Null, with the reason logged, when the file is missing or not a readable
    // PNG. A failed load is remembered: later loads of that path answer null
    // at once (and quietly) rather than reading a bad file again and again.
    std::shared_ptr<Texture2D> loadTexture(const std::string& path);
    // A sprite over the whole picture, pivot at the centre, 100 pixels per unit,
    // named after the file, with its border when the border file names it (a
    // border too large for the picture is a logged warning and left off).
    std::shared_ptr<Sprite> loadSprite(const std::string& path);

    // The borders sprites get; read from the folder when not given first.
    const SpriteBorders& borders();
    void setBorders(SpriteBorders borders) { borders_ = std::move(borders); }

private:
    std::filesystem::path root_;
    std::optional<SpriteBorders> borders_;
    std::map<std::string, std::shared_ptr<Texture2D>> textures_;  // null: the load failed
    std::map<std::string, std::shared_ptr<Sprite>> sprites_;
};

}  // namespace engine
