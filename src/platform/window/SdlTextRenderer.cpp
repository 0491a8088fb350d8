/*
 * Turns a text command into coloured quads in three steps: the runs are laid out, each placed
 * piece becomes a white texture, and the piece's corners are turned and scaled into target pixels.
 * Drawing and finding the touched area share that one walk, so both work from the same geometry.
 * The layout step calls back into this class for its font measures, which use the same font cache
 * as rendering. Textures and layouts are stamped with a frame counter, so endFrame() has to run
 * once per frame for old ones to be dropped.
 */
#include "platform/window/SdlTextRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/core/Log.h"

namespace engine {

namespace {

// Counted in endFrame() calls: about five seconds at 60 frames a second.
constexpr std::uint64_t kKeepUnusedFrames = 300;
// One entry is a pixel size with its bold and italic flags, so a size shown in all four faces
// takes four.
constexpr std::size_t kMostFonts = 48;

const char* faceFile(bool bold, bool italic) {
    if (bold && italic) return "DejaVuSans-BoldOblique.ttf";
    if (bold) return "DejaVuSans-Bold.ttf";
    if (italic) return "DejaVuSans-Oblique.ttf";
    return "DejaVuSans.ttf";
}

// The separator closes the style so that its digits cannot run into the text: size 3 with text
// "6a" and size 36 with text "a" would otherwise both give "36a" and share a cached width and
// texture.
std::string styleKey(const TextStyle& style) {
    return std::to_string(style.pixelSize) + (style.bold ? "b" : "") + (style.italic ? "i" : "") + '\x1f';
}

SDL_Color toSdl(Color c) {
    // Clamped before the conversion, since a value outside 0..255 would wrap in a Uint8. A channel
    // of 0.5 gives 127.5, rounded to 128.
    auto ch = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

}  // namespace

std::filesystem::path SdlTextRenderer::fontDirectory() {
    // An empty variable counts as unset.
    if (const char* dir = std::getenv("ZARNIKEL_FONT_DIR"); dir && *dir) return dir;
    return "/usr/share/fonts/truetype/dejavu";
}

SdlTextRenderer::SdlTextRenderer(SDL_Renderer* renderer) : renderer_(renderer) {
    if (TTF_Init() != 0) {
        Log::error(std::string("SdlTextRenderer: cannot start SDL_ttf: ") + TTF_GetError() + "; labels are not drawn");
        return;
    }
    // Kept apart from ready_, because SDL_ttf has to be shut down even when no face could be
    // opened.
    ttfStarted_ = true;
    // Try the regular face now, so a missing font package is said at once.
    if (!font({36, false, false})) {
        Log::error("SdlTextRenderer: no font in " + fontDirectory().string() +
                   " (Debian package fonts-dejavu-core); labels are not drawn");
        return;
    }
    ready_ = true;
}

// Textures belong to the renderer, so this object has to go before the renderer does. Fonts have
// to be closed before TTF_Quit().
SdlTextRenderer::~SdlTextRenderer() {
    for (auto& [key, r] : textures_) SDL_DestroyTexture(r.texture);
    for (auto& [key, f] : fonts_)
        if (f) TTF_CloseFont(f);
    if (ttfStarted_) TTF_Quit();
}

// The pointer holds only until a call with a style not yet cached, which may close every font to
// make room. Fetch it and use it at once, as the callers here do.
TTF_Font* SdlTextRenderer::font(const TextStyle& style) {
    const auto key = std::make_tuple(style.pixelSize, style.bold, style.italic);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    if (fonts_.size() >= kMostFonts) {
        // Sizes that come and go (a label growing in a tween): start again rather than keep them all.
        for (auto& [k, r] : textures_) SDL_DestroyTexture(r.texture);
        textures_.clear();
        for (auto& [k, f] : fonts_)
            if (f) TTF_CloseFont(f);
        fonts_.clear();
    }
    const std::string path = (fontDirectory() / faceFile(style.bold, style.italic)).string();
    TTF_Font* f = TTF_OpenFont(path.c_str(), style.pixelSize);
    if (!f && !failureSaid_) {
        Log::error("SdlTextRenderer: cannot open \"" + path + "\": " + TTF_GetError());
        failureSaid_ = true;
    }
    // A failed open is stored as null, so later calls for this style get the null back without
    // touching the file again.
    fonts_.emplace(key, f);
    return f;
}

float SdlTextRenderer::width(const std::string& utf8, const TextStyle& style) {
    if (utf8.empty()) return 0;
    const std::string key = styleKey(style) + utf8;
    if (auto it = widths_.find(key); it != widths_.end()) return it->second;
    int w = 0, h = 0;
    TTF_Font* f = font(style);
    // A text that cannot be measured counts as zero wide, and that zero is cached like any other
    // width.
    if (!f || TTF_SizeUTF8(f, utf8.c_str(), &w, &h) != 0) w = 0;
    // Bounds the memory taken by texts that keep changing, such as a counter. Entries carry no
    // last use, so the whole map goes at once.
    if (widths_.size() > 20000) widths_.clear();
    widths_.emplace(key, static_cast<float>(w));
    return static_cast<float>(w);
}

float SdlTextRenderer::ascent(const TextStyle& style) {
    TTF_Font* f = font(style);
    // Without a font the pixel size stands in, so lines still get a height.
    return f ? static_cast<float>(TTF_FontAscent(f)) : static_cast<float>(style.pixelSize);
}

float SdlTextRenderer::lineHeight(const TextStyle& style) {
    TTF_Font* f = font(style);
    return f ? static_cast<float>(TTF_FontLineSkip(f)) : static_cast<float>(style.pixelSize);
}

// Returns null for a piece that cannot be drawn. Otherwise the pointer lasts until the entry is
// erased, by endFrame() or by font() making room, so use it before asking for another piece.
const SdlTextRenderer::Rendered* SdlTextRenderer::rendered(const std::string& text, const TextStyle& style) {
    const std::string key = styleKey(style) + text;
    if (auto it = textures_.find(key); it != textures_.end()) {
        it->second.lastUsed = frame_;
        return it->second.texture ? &it->second : nullptr;
    }
    Rendered r;
    r.lastUsed = frame_;
    // A piece wider than any texture a graphics card takes (a hostile word) is not
    // drawn: its surface alone would cost width x height x 4 bytes.
    constexpr float kMaxPieceWidth = 16384;
    if (width(text, style) > kMaxPieceWidth) {
        Log::warning("SdlTextRenderer: a text piece too wide to draw is left out");
    } else if (TTF_Font* f = font(style)) {
        // White, so one texture serves every colour: the colour is the vertices'.
        if (SDL_Surface* surface = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255})) {
            // The texture takes its own copy of the pixels, so the surface can be freed right
            // after.
            r.texture = SDL_CreateTextureFromSurface(renderer_, surface);
            r.width = surface->w;
            r.height = surface->h;
            SDL_FreeSurface(surface);
            if (r.texture) {
                SDL_SetTextureBlendMode(r.texture, SDL_BLENDMODE_BLEND);
                SDL_SetTextureScaleMode(r.texture, SDL_ScaleModeLinear);
            }
        }
        if (!r.texture && !failureSaid_) {
            Log::error(std::string("SdlTextRenderer: cannot draw a text: ") + SDL_GetError());
            failureSaid_ = true;
        }
    }
    // Stored even without a texture: a piece that failed or was too wide is then not tried, or
    // warned about, again while its entry is kept.
    auto [it, inserted] = textures_.emplace(key, r);
    return it->second.texture ? &it->second : nullptr;
}

const TextBlockLayout& SdlTextRenderer::layout(const DrawText& text) {
    // The box's position, the rotation and the caret are left out of the key because forEachQuad()
    // applies them afterwards, so a label that only moves or turns reuses its layout. Colour is
    // part of it, since the placed pieces carry their colour.
    std::string key = std::to_string(text.box.width) + ',' + std::to_string(text.box.height) + ',' +
                      std::to_string(text.pixelsPerUnit) + ',' + std::to_string(static_cast<int>(text.alignment));
    for (const TextRun& run : text.runs) {
        key += '\x1e';
        key += std::to_string(run.size) + (run.bold ? "b" : "") + (run.italic ? "i" : "");
        const SDL_Color c = toSdl(run.color);
        key += std::to_string((Uint32{c.r} << 24) | (Uint32{c.g} << 16) | (Uint32{c.b} << 8) | Uint32{c.a}) + '\x1f' + run.text;
    }
    auto it = layouts_.find(key);
    if (it == layouts_.end())
        it = layouts_
                 .emplace(key, CachedLayout{layoutText(text.runs, text.pixelsPerUnit, text.box.width, text.box.height,
                                                       text.alignment, *this),
                                            0})
                 .first;
    it->second.lastUsed = frame_;
    return it->second.layout;
}

// Both callers get four corners per quad in the order top-left, top-right, bottom-right,
// bottom-left of the unturned piece. The texture is null for the caret.
template <typename DrawQuad>
void SdlTextRenderer::forEachQuad(const DrawCommand& command, int frameHeight, float scale, DrawQuad&& drawQuad) {
    if (!ready_ || !command.text) return;
    const DrawText& text = *command.text;
    const TextBlockLayout& laid = layout(text);
    const float top = text.box.y + text.box.height;  // screen y of the box's top edge
    const float angle = command.rotation * 3.14159265f / 180;
    const float cosA = std::cos(angle), sinA = std::sin(angle);
    const float h = static_cast<float>(frameHeight);

    // A screen point (x right, y up) turned about the pivot, as a frame pixel.
    auto toFrame = [&](float x, float y) {
        // With y up, a positive angle turns counter-clockwise: at 90 degrees a point 10 right of
        // the pivot lands 10 above it.
        if (angle != 0) {
            const float dx = x - text.pivot.x, dy = y - text.pivot.y;
            x = text.pivot.x + dx * cosA - dy * sinA;
            y = text.pivot.y + dx * sinA + dy * cosA;
        }
        // Flips y before scaling: with a frame height of 1080 and a scale of 2, the point (10,
        // 1000) becomes (20, 160).
        return SDL_FPoint{x * scale, (h - y) * scale};
    };
    auto quad = [&](SDL_Texture* texture, float x0, float y0, float x1, float y1, SDL_Color color) {
        // (x0, y0) top-left, (x1, y1) bottom-right, in screen coordinates.
        const SDL_Vertex v[4] = {{toFrame(x0, y0), color, {0, 0}},
                                 {toFrame(x1, y0), color, {1, 0}},
                                 {toFrame(x1, y1), color, {1, 1}},
                                 {toFrame(x0, y1), color, {0, 1}}};
        drawQuad(texture, v);
    };

    for (const PlacedText& piece : laid.pieces) {
        const Rendered* r = rendered(piece.text, piece.style);
        if (!r) continue;
        // Layout counts down from the box's top while screen y runs up, hence the subtraction: a
        // box at y 100 and 50 high has its top at 150, so a piece placed 10 down starts at 140.
        const float x0 = text.box.x + piece.x, y0 = top - piece.y;
        quad(r->texture, x0, y0, x0 + static_cast<float>(r->width), y0 - static_cast<float>(r->height),
             toSdl(piece.color));
    }
    if (text.caret) {
        // A sixteenth of the line height, but at least 2: a height of 64 gives 4, a height of 16
        // gives 2.
        const float w = std::max(2.0f, laid.caretHeight / 16);
        const float x0 = text.box.x + laid.caretX, y0 = top - laid.caretY;
        quad(nullptr, x0, y0, x0 + w, y0 - laid.caretHeight, toSdl(text.caretColor));
    }
}

void SdlTextRenderer::draw(const DrawCommand& command, int frameHeight, float scale) {
    forEachQuad(command, frameHeight, scale, [&](SDL_Texture* texture, const SDL_Vertex* v) {
        // Two triangles sharing the diagonal from corner 0 to corner 2. With a null texture SDL
        // fills them with the vertex colour alone.
        static const int indices[6] = {0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(renderer_, texture, v, 4, indices, 6);
    });
}

// Takes the smallest upright rectangle around the turned corners. It goes through the same caches
// as draw(), so it may create textures and counts as a use of them.
std::optional<SDL_FRect> SdlTextRenderer::bounds(const DrawCommand& command, int frameHeight, float scale) {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool any = false;
    forEachQuad(command, frameHeight, scale, [&](SDL_Texture*, const SDL_Vertex* v) {
        for (int i = 0; i < 4; ++i) {
            const SDL_FPoint p = v[i].position;
            if (!any) {
                x0 = x1 = p.x;
                y0 = y1 = p.y;
                any = true;
            }
            x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
        }
    });
    if (!any) return std::nullopt;
    return SDL_FRect{x0, y0, x1 - x0, y1 - y0};
}

void SdlTextRenderer::endFrame() {
    ++frame_;
    // Sweeping every 60th frame spares walking the maps each time, so an entry can outlive its
    // limit a little: one last used in frame 10 stays at frame 300 (290 unused) and goes at 360
    // (350 unused).
    if (frame_ % 60 != 0) return;
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (frame_ - it->second.lastUsed > kKeepUnusedFrames) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
    std::erase_if(layouts_, [&](const auto& entry) { return frame_ - entry.second.lastUsed > kKeepUnusedFrames; });
}

}  // namespace engine
