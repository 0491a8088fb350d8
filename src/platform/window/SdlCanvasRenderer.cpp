#include "platform/window/SdlCanvasRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/texture/Texture2D.h"

namespace engine {

namespace {

Uint8 channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(std::isnan(v) ? 0.0f : v, 0.0f, 1.0f) * 255)); }

bool allOpaque(const Texture2D& texture) {
    const std::vector<std::uint8_t>& rgba = texture.data();
    for (std::size_t i = 3; i < rgba.size(); i += 4)
        if (rgba[i] != 255) return false;
    return !rgba.empty();
}

}  // namespace

SdlCanvasRenderer::SdlCanvasRenderer(SDL_Renderer* renderer) : renderer_(renderer), text_(renderer) {}

SdlCanvasRenderer::~SdlCanvasRenderer() {
    for (auto& [key, u] : textures_)
        if (u.texture) SDL_DestroyTexture(u.texture);
}

SDL_Texture* SdlCanvasRenderer::upload(const std::shared_ptr<Texture2D>& texture) {
    const Texture2D* key = texture.get();
    auto it = textures_.find(key);
    if (it != textures_.end() && it->second.source.lock() != texture) {
        // The address was freed and taken by another picture.
        if (it->second.texture) SDL_DestroyTexture(it->second.texture);
        textures_.erase(it);
        it = textures_.end();
    }
    if (it == textures_.end()) it = textures_.emplace(key, Uploaded{texture}).first;
    Uploaded& u = it->second;
    const bool resized = u.width != texture->width() || u.height != texture->height();
    if (u.failed && !resized) return nullptr;  // said once; tried again only at another size
    if (!u.texture || resized) {
        if (u.texture) SDL_DestroyTexture(u.texture);
        u.width = texture->width();
        u.height = texture->height();
        // RGBA bytes as the texture keeps them; its bottom row is the SDL texture's first, so
        // texture coordinates need no turning over.
        u.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, u.width, u.height);
        if (!u.texture) {
            Log::error("SdlCanvasRenderer: cannot make a " + std::to_string(u.width) + "x" + std::to_string(u.height) +
                       " texture: " + SDL_GetError());
            u.failed = true;
            return nullptr;
        }
        u.failed = false;
        SDL_SetTextureBlendMode(u.texture, SDL_BLENDMODE_BLEND);
        SDL_UpdateTexture(u.texture, nullptr, texture->data().data(), u.width * 4);
        u.revision = texture->appliedRevision();
        u.opaque = allOpaque(*texture);
        u.filter = texture->filterMode;
        SDL_SetTextureScaleMode(u.texture, u.filter == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
        return u.texture;
    }
    if (u.filter != texture->filterMode) {
        u.filter = texture->filterMode;
        SDL_SetTextureScaleMode(u.texture, u.filter == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    }
    if (u.revision != texture->appliedRevision()) {
        SDL_UpdateTexture(u.texture, nullptr, texture->data().data(), u.width * 4);
        u.revision = texture->appliedRevision();
        u.opaque = allOpaque(*texture);
    }
    return u.texture;
}

std::size_t SdlCanvasRenderer::firstVisible(const std::vector<DrawCommand>& commands, int frameHeight, float scale) {
    SDL_Rect target{};
    SDL_RenderGetViewport(renderer_, &target);
    const float h = static_cast<float>(frameHeight);
    for (std::size_t i = commands.size(); i-- > 0;) {
        const DrawCommand& cmd = commands[i];
        if (cmd.text || cmd.triangles.size() != 6 || channel(cmd.color.a) != 255) continue;
        // An upright rectangle: every corner at the extremes of x and y.
        float x0 = cmd.triangles[0].position.x, x1 = x0, y0 = cmd.triangles[0].position.y, y1 = y0;
        for (const DrawVertex& v : cmd.triangles) {
            x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
            y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
        }
        bool upright = true;
        for (const DrawVertex& v : cmd.triangles)
            upright = upright && (v.position.x == x0 || v.position.x == x1) && (v.position.y == y0 || v.position.y == y1);
        // The target's last row and column may be a part of a screen point (its size is rounded up).
        const float w = static_cast<float>(target.w) - 1, t = static_cast<float>(target.h) - 1;
        if (!upright || x0 * scale > 0 || x1 * scale < w || (h - y1) * scale > 0 || (h - y0) * scale < t) continue;
        if (cmd.clip) {
            const Rect& c = *cmd.clip;
            if (c.x > x0 || c.y > y0 || c.x + c.width < x1 || c.y + c.height < y1) continue;
        }
        if (cmd.texture) {
            if (!upload(cmd.texture)) continue;
            if (!textures_.at(cmd.texture.get()).opaque) continue;
        }
        return i;
    }
    return 0;
}

void SdlCanvasRenderer::setClip(const DrawCommand& command, int frameHeight, float scale) {
    if (!command.clip) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const Rect& c = *command.clip;
    const float h = static_cast<float>(frameHeight);
    const int x0 = static_cast<int>(std::floor(c.x * scale)), x1 = static_cast<int>(std::ceil((c.x + c.width) * scale));
    const int top = static_cast<int>(std::floor((h - (c.y + c.height)) * scale));
    const int bottom = static_cast<int>(std::ceil((h - c.y) * scale));
    const SDL_Rect r{x0, top, std::max(1, x1 - x0), std::max(1, bottom - top)};
    SDL_RenderSetClipRect(renderer_, &r);
}

void SdlCanvasRenderer::draw(const std::vector<DrawCommand>& commands, int frameHeight, float scale) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    const float h = static_cast<float>(frameHeight);
    for (std::size_t i = firstVisible(commands, frameHeight, scale); i < commands.size(); ++i) {
        const DrawCommand& cmd = commands[i];
        setClip(cmd, frameHeight, scale);
        if (cmd.text) {
            text_.draw(cmd, frameHeight, scale);
            continue;
        }
        if (cmd.triangles.empty()) continue;
        SDL_Texture* texture = nullptr;
        if (cmd.texture) {
            texture = upload(cmd.texture);
            if (!texture) continue;
        }
        const SDL_Color color{channel(cmd.color.r), channel(cmd.color.g), channel(cmd.color.b), channel(cmd.color.a)};
        vertices_.clear();
        // SDL refuses a whole shape for a texture coordinate a rounding error outside 0..1.
        for (const DrawVertex& v : cmd.triangles)
            vertices_.push_back({{v.position.x * scale, (h - v.position.y) * scale},
                                 color,
                                 {std::clamp(v.uv.x, 0.0f, 1.0f), std::clamp(v.uv.y, 0.0f, 1.0f)}});
        if (SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0) !=
                0 &&
            !geometryFailureSaid_) {
            Log::error(std::string("SdlCanvasRenderer: a shape was not drawn: ") + SDL_GetError());
            geometryFailureSaid_ = true;
        }
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    text_.endFrame();

    // Let go of the copies of pictures nobody holds any more.
    if (++frames_ % 120 == 0)
        for (auto it = textures_.begin(); it != textures_.end();) {
            if (it->second.source.expired()) {
                if (it->second.texture) SDL_DestroyTexture(it->second.texture);
                it = textures_.erase(it);
            } else {
                ++it;
            }
        }
}

}  // namespace engine
