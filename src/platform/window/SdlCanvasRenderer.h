#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/texture/Texture2D.h"
#include "platform/window/DrawList.h"
#include "platform/window/SdlTextRenderer.h"

namespace engine {

// Draws a frame's draw list with an SDL renderer onto the current target, a
// frame of the scene's screen size (top row first). Pictures are uploaded
// when first drawn and again after each apply(); the copy goes with its
// texture.
class SdlCanvasRenderer {
public:
    explicit SdlCanvasRenderer(SDL_Renderer* renderer);
    ~SdlCanvasRenderer();
    SdlCanvasRenderer(const SdlCanvasRenderer&) = delete;
    SdlCanvasRenderer& operator=(const SdlCanvasRenderer&) = delete;

    // `scale` turns screen points into target pixels: the frame may be drawn
    // smaller than the screen when the window shows it smaller. What lies
    // under an opaque shape covering the whole target is not drawn.
    void draw(const std::vector<DrawCommand>& commands, int frameHeight, float scale = 1);
    // Brings the current target, which still shows the last list given here,
    // up to `commands`: only where a command is new, gone or different is it
    // drawn again (everything that touches there, in order), and a list like
    // the last draws nothing. The first list, one after forgetTarget(), and
    // one at another size or scale are drawn whole. False when nothing was drawn.
    bool update(std::vector<DrawCommand> commands, int frameHeight, float scale = 1);
    // The target no longer shows what update() drew last (a new target).
    void forgetTarget() { shownValid_ = false; }
    // What update() drew last.
    const std::vector<DrawCommand>& shown() const { return shown_; }

private:
    struct Uploaded {
        std::weak_ptr<Texture2D> source;
        SDL_Texture* texture = nullptr;
        std::uint64_t revision = 0;
        int width = 0, height = 0;
        FilterMode filter = FilterMode::Point;
        bool failed = false;
        bool opaque = false;  // every uploaded pixel fully opaque
        std::uint64_t version = 0;  // of the copy's pixels and filter, unique among all copies
    };
    // Where a command of the shown list lies on the target.
    struct Placed {
        SDL_Rect bounds{};  // every target pixel it may touch, inside its clip; empty when it draws nothing
        std::uint64_t textureVersion = 0;
    };
    SDL_Texture* upload(const std::shared_ptr<Texture2D>& texture);
    // The version of the copy a command draws from (0: none).
    std::uint64_t textureVersion(const DrawCommand& command);
    Placed place(const DrawCommand& command, std::uint64_t textureVersion, int frameHeight, float scale,
                 const SDL_Rect& target);
    void drawCommand(const DrawCommand& command, int frameHeight, float scale);
    // Where drawing starts: at the last shape that covers the whole target
    // with opaque pixels (a screen's full-screen picture), since nothing
    // before it would show.
    std::size_t firstVisible(const std::vector<DrawCommand>& commands, int frameHeight, float scale);
    // The command's clip in target pixels, within `region` when given; none
    // without either. An empty rectangle: nothing of the command is drawn.
    static std::optional<SDL_Rect> clipRect(const DrawCommand& command, int frameHeight, float scale,
                                            const SDL_Rect* region = nullptr);
    void endFrame();

    SDL_Renderer* renderer_;
    SdlTextRenderer text_;
    std::unordered_map<const Texture2D*, Uploaded> textures_;
    std::vector<SDL_Vertex> vertices_;
    std::uint64_t frames_ = 0;
    std::uint64_t uploads_ = 0;
    // What the target shows: the list from `shownFirst_` on was drawn there.
    std::vector<DrawCommand> shown_;
    std::vector<Placed> shownPlaced_;  // one for each command from shownFirst_ on
    std::size_t shownFirst_ = 0;
    int shownHeight_ = 0;
    float shownScale_ = 0;
    SDL_Rect shownTarget_{};
    bool shownValid_ = false;
    bool geometryFailureSaid_ = false;
};

}  // namespace engine
