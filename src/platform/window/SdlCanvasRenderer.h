#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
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

private:
    struct Uploaded {
        std::weak_ptr<Texture2D> source;
        SDL_Texture* texture = nullptr;
        std::uint64_t revision = 0;
        int width = 0, height = 0;
        FilterMode filter = FilterMode::Point;
        bool failed = false;
        bool opaque = false;  // every uploaded pixel fully opaque
    };
    SDL_Texture* upload(const std::shared_ptr<Texture2D>& texture);
    // Where drawing starts: at the last shape that covers the whole target
    // with opaque pixels (a screen's full-screen picture), since nothing
    // before it would show.
    std::size_t firstVisible(const std::vector<DrawCommand>& commands, int frameHeight, float scale);
    void setClip(const DrawCommand& command, int frameHeight, float scale);

    SDL_Renderer* renderer_;
    SdlTextRenderer text_;
    std::unordered_map<const Texture2D*, Uploaded> textures_;
    std::vector<SDL_Vertex> vertices_;
    std::uint64_t frames_ = 0;
    bool geometryFailureSaid_ = false;
};

}  // namespace engine
