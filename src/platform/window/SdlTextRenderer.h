#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>

#include "platform/window/DrawList.h"
#include "platform/window/TextLayout.h"

namespace engine {

// Draws labels with SDL_ttf in the DejaVu Sans faces (regular, bold, oblique,
// bold oblique) from Debian's font package. A text set once is kept as a
// texture and drawn again from it while it is in use, so a still screen costs
// no font work; textures unused for a while are let go.
class SdlTextRenderer : public FontMetrics {
public:
    explicit SdlTextRenderer(SDL_Renderer* renderer);
    ~SdlTextRenderer() override;
    SdlTextRenderer(const SdlTextRenderer&) = delete;
    SdlTextRenderer& operator=(const SdlTextRenderer&) = delete;

    // False when the fonts could not be opened (said once); labels are then not drawn.
    bool ready() const { return ready_; }

    // `frameHeight` turns screen points into the frame's top-down pixels,
    // `scale` those into the target's.
    void draw(const DrawCommand& command, int frameHeight, float scale = 1);
    // The target pixels draw() would touch, none when it draws nothing.
    std::optional<SDL_FRect> bounds(const DrawCommand& command, int frameHeight, float scale = 1);
    // Lets go of what has not been drawn for a while.
    void endFrame();

    float width(const std::string& utf8, const TextStyle& style) override;
    float ascent(const TextStyle& style) override;
    float lineHeight(const TextStyle& style) override;

    // Where the faces are read from.
    static std::filesystem::path fontDirectory();

private:
    struct Rendered {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        std::uint64_t lastUsed = 0;
    };
    struct CachedLayout {
        TextBlockLayout layout;
        std::uint64_t lastUsed = 0;
    };

    TTF_Font* font(const TextStyle& style);
    const Rendered* rendered(const std::string& text, const TextStyle& style);
    const TextBlockLayout& layout(const DrawText& text);
    // Each textured quad the command's text is drawn as, in target pixels.
    template <typename DrawQuad>
    void forEachQuad(const DrawCommand& command, int frameHeight, float scale, DrawQuad&& drawQuad);

    SDL_Renderer* renderer_;
    bool ready_ = false;
    bool ttfStarted_ = false;
    bool failureSaid_ = false;
    std::uint64_t frame_ = 0;
    std::map<std::tuple<int, bool, bool>, TTF_Font*> fonts_;
    std::unordered_map<std::string, float> widths_;
    std::unordered_map<std::string, Rendered> textures_;
    std::unordered_map<std::string, CachedLayout> layouts_;
};

}  // namespace engine
