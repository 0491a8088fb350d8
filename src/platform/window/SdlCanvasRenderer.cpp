/*
 * Paints lists of draw commands through an SDL renderer, turning scene heights, which grow upward,
 * into target rows, which grow downward. draw() paints a list outright, while update() compares it
 * with the list kept from its previous call, gathers the rectangles that differ and repaints only
 * those. Both start at firstVisible(), take clips from clipRect(), paint through drawCommand() and
 * finish with endFrame(). upload() keeps one SDL texture per picture and numbers each change of
 * it, which is how update() notices new pixels behind an otherwise equal command. update() relies
 * on the target keeping its pixels between calls.
 */
#include "platform/window/SdlCanvasRenderer.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/core/Log.h"
#include "platform/texture/Texture2D.h"

namespace engine {

namespace {

// NaN is replaced first, since clamp would let it through and lround has no defined result for it.
// 0.5 becomes 127.5 and rounds to 128; an alpha of 0.999 already gives 255, so firstVisible()
// counts it as opaque.
Uint8 channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(std::isnan(v) ? 0.0f : v, 0.0f, 1.0f) * 255)); }

// Alpha is the fourth byte of each pixel, hence the start at 3. A picture without data is not
// opaque, so it can never hide what lies under it.
bool allOpaque(const Texture2D& texture) {
    const std::vector<std::uint8_t>& rgba = texture.data();
    for (std::size_t i = 3; i < rgba.size(); i += 4)
        if (rgba[i] != 255) return false;
    return !rgba.empty();
}

// Coordinates as whole pixels, kept well inside what an int holds.
int pixelFloor(float v) { return static_cast<int>(std::floor(std::clamp(v, -1e7f, 1e7f))); }
// Together with pixelFloor this rounds outward: a span from 10.2 to 20.1 becomes 10 to 21, so
// pixels touched only in part are counted.
int pixelCeil(float v) { return static_cast<int>(std::ceil(std::clamp(v, -1e7f, 1e7f))); }

bool empty(const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; }

// Right and bottom edges are exclusive: a part covering x 0 to 10 and one starting at x 10 do not
// overlap.
bool overlap(const SDL_Rect& a, const SDL_Rect& b) {
    return !empty(a) && !empty(b) && a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Bounds of both, with the gap between them included. An empty rectangle would still stretch the
// result, which is why addChanged() drops empty ones first.
SDL_Rect unite(const SDL_Rect& a, const SDL_Rect& b) {
    const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

// Rectangles that do not meet give a size held at 0 rather than a negative one.
SDL_Rect within(const SDL_Rect& a, const SDL_Rect& b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// The same pixels, given the same texture copy.
bool sameDrawing(const DrawCommand& a, const DrawCommand& b) {
    // Textures are compared by identity, not by pixels, so the caller must also compare texture
    // versions.
    return a.texture == b.texture && a.color == b.color && a.clip == b.clip && a.rotation == b.rotation &&
           a.triangles == b.triangles && a.text == b.text;
}

// Widened before multiplying: 50000 x 50000 is 2500000000, more than a 32-bit int holds.
long long area(const SDL_Rect& r) { return static_cast<long long>(r.w) * r.h; }

// Adds a changed part of the target. A part close to another joins it (each
// part costs a pass over the list and a draw of everything under it, which
// outweighs a few pixels drawn again); past a few parts, the two whose
// common bounds add the fewest pixels become one.
void addChanged(std::vector<SDL_Rect>& changed, SDL_Rect r) {
    constexpr std::size_t kMostParts = 24;
    constexpr long long kPixelsWorthAPart = 4096;
    if (empty(r)) return;
    for (std::size_t i = 0; i < changed.size();) {
        const SDL_Rect both = unite(changed[i], r);
        // Two 100 x 100 parts at x 0 and x 120 have bounds of 220 x 100, which adds 2000 pixels,
        // so they join. At x 150 the bounds add 5000 and the parts stay separate.
        if (area(both) - area(changed[i]) - area(r) <= kPixelsWorthAPart) {
            r = both;
            changed.erase(changed.begin() + static_cast<std::ptrdiff_t>(i));
            // The grown part may now be close to ones already passed, so the search starts over.
            // It ends because each join takes a part out of the list.
            i = 0;
        } else {
            ++i;
        }
    }
    changed.push_back(r);
    if (changed.size() <= kMostParts) return;
    std::size_t a = 0, b = 1;
    // Minus one can mark "no pair yet" because any two parts left in the list add more than
    // kPixelsWorthAPart; otherwise they would have been joined above.
    long long leastAdded = -1;
    for (std::size_t i = 0; i < changed.size(); ++i)
        for (std::size_t j = i + 1; j < changed.size(); ++j) {
            const long long added = area(unite(changed[i], changed[j])) - area(changed[i]) - area(changed[j]);
            if (leastAdded < 0 || added < leastAdded) leastAdded = added, a = i, b = j;
        }
    const SDL_Rect merged = unite(changed[a], changed[b]);
    // b is larger than a, so it goes first; erasing a first would shift b to another part.
    changed.erase(changed.begin() + static_cast<std::ptrdiff_t>(b));
    changed.erase(changed.begin() + static_cast<std::ptrdiff_t>(a));
    // Here 25 parts have become 23, so adding the merged one gives at most 24 and the nested call
    // does not merge a pair again.
    addChanged(changed, merged);  // the merged part may overlap others now
}

}  // namespace

// The renderer is borrowed and has to outlive this object, because the destructor still destroys
// textures made with it.
SdlCanvasRenderer::SdlCanvasRenderer(SDL_Renderer* renderer) : renderer_(renderer), text_(renderer) {}

SdlCanvasRenderer::~SdlCanvasRenderer() {
    for (auto& [key, u] : textures_)
        if (u.texture) SDL_DestroyTexture(u.texture);
}

// Returns the copy brought up to date with its picture, or null when it cannot be made. Size,
// filter and revision are compared with those recorded at the last upload, so repeated calls in
// one frame cost only a lookup.
SDL_Texture* SdlCanvasRenderer::upload(const std::shared_ptr<Texture2D>& texture) {
    const Texture2D* key = texture.get();
    auto it = textures_.find(key);
    if (it != textures_.end() && it->second.source.lock() != texture) {
        // The address was freed and taken by another picture.
        if (it->second.texture) SDL_DestroyTexture(it->second.texture);
        textures_.erase(it);
        it = textures_.end();
    }
    // A new entry has no SDL texture yet, so it goes through the creation branch below.
    if (it == textures_.end()) it = textures_.emplace(key, Uploaded{texture}).first;
    Uploaded& u = it->second;
    const bool resized = u.width != texture->width() || u.height != texture->height();
    if (u.failed && !resized) return nullptr;  // said once; tried again only at another size
    if (!u.texture || resized) {
        if (u.texture) SDL_DestroyTexture(u.texture);
        // Recorded before the texture is made, so that after a failure the same size is recognised
        // and not tried every frame.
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
        // The counter is raised before use, so versions start at 1 and 0 stays free to mean that
        // there is no copy.
        u.version = ++uploads_;
        return u.texture;
    }
    // The copy's pixels stay the same, but a scaled shape looks different, so update() must see a
    // new version here too.
    if (u.filter != texture->filterMode) {
        u.filter = texture->filterMode;
        SDL_SetTextureScaleMode(u.texture, u.filter == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
        u.version = ++uploads_;
    }
    if (u.revision != texture->appliedRevision()) {
        SDL_UpdateTexture(u.texture, nullptr, texture->data().data(), u.width * 4);
        u.revision = texture->appliedRevision();
        // New pixels may have gained or lost transparency, and firstVisible() decides by this flag
        // what to leave out.
        u.opaque = allOpaque(*texture);
        u.version = ++uploads_;
    }
    return u.texture;
}

// Searches from the top of the list down, so the first hit is the latest covering shape. Without
// one, or with an empty list, the answer is 0 and everything is drawn.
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
        // With a frame height of 1921 and a scale of 0.5 the screen ends at 960.5 and the target
        // has 961 rows. Reaching row 960 is enough, so a full-screen picture still counts as
        // covering.
        if (!upright || x0 * scale > 0 || x1 * scale < w || (h - y1) * scale > 0 || (h - y0) * scale < t) continue;
        // A clip that cuts into the shape would leave target pixels uncovered, so it must enclose
        // the whole shape.
        if (cmd.clip) {
            const Rect& c = *cmd.clip;
            if (c.x > x0 || c.y > y0 || c.x + c.width < x1 || c.y + c.height < y1) continue;
        }
        if (cmd.texture) {
            // A picture that cannot be uploaded is not drawn and so hides nothing. The call also
            // makes sure that the entry read next exists and that its opaque flag is current.
            if (!upload(cmd.texture)) continue;
            if (!textures_.at(cmd.texture.get()).opaque) continue;
        }
        return i;
    }
    return 0;
}

// With a frame height of 1920 and a scale of 0.5, a clip at y 100 with height 200 covers rows 810
// to 910: its upper edge, 300, gives the top row.
std::optional<SDL_Rect> SdlCanvasRenderer::clipRect(const DrawCommand& command, int frameHeight, float scale,
                                                    const SDL_Rect* region) {
    std::optional<SDL_Rect> clip;
    if (command.clip) {
        const Rect& c = *command.clip;
        const float h = static_cast<float>(frameHeight);
        const int x0 = pixelFloor(c.x * scale), x1 = pixelCeil((c.x + c.width) * scale);
        const int top = pixelFloor((h - (c.y + c.height)) * scale);
        const int bottom = pixelCeil((h - c.y) * scale);
        // Even a clip without size keeps one pixel here; only the intersection with a region can
        // make the result empty.
        clip = SDL_Rect{x0, top, std::max(1, x1 - x0), std::max(1, bottom - top)};
    }
    if (region) clip = clip ? within(*clip, *region) : *region;
    return clip;
}

// Also brings the copy up to date. 0 stands both for a command without a texture and for a failed
// upload; place() tells them apart by looking at the command.
std::uint64_t SdlCanvasRenderer::textureVersion(const DrawCommand& command) {
    if (!command.texture || !upload(command.texture)) return 0;
    return textures_.at(command.texture.get()).version;
}

// The early returns leave the bounds empty, so the command marks nothing as changed and is passed
// over when parts are repainted.
SdlCanvasRenderer::Placed SdlCanvasRenderer::place(const DrawCommand& command, std::uint64_t textureVersion,
                                                   int frameHeight, float scale, const SDL_Rect& target) {
    Placed placed;
    placed.textureVersion = textureVersion;
    if (command.texture && textureVersion == 0) return placed;  // its picture could not be uploaded
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    if (command.text) {
        const std::optional<SDL_FRect> b = text_.bounds(command, frameHeight, scale);
        if (!b) return placed;
        x0 = b->x, y0 = b->y, x1 = b->x + b->w, y1 = b->y + b->h;
    } else {
        if (command.triangles.empty()) return placed;
        const float h = static_cast<float>(frameHeight);
        x0 = x1 = command.triangles[0].position.x * scale;
        y0 = y1 = (h - command.triangles[0].position.y) * scale;
        for (const DrawVertex& v : command.triangles) {
            const float x = v.position.x * scale, y = (h - v.position.y) * scale;
            x0 = std::min(x0, x), x1 = std::max(x1, x);
            y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
    }
    SDL_Rect bounds = target;  // a shape with a corner at no number may touch anything
    if (std::isfinite(x0) && std::isfinite(x1) && std::isfinite(y0) && std::isfinite(y1)) {
        // A pixel of margin: a pixel whose centre a shape's edge passes is the rasteriser's choice.
        const int left = pixelFloor(x0) - 1, top = pixelFloor(y0) - 1;
        // A shape from x 10.2 to 20.6 gets left 9 and width 13, that is columns 9 to 21.
        bounds = {left, top, pixelCeil(x1) + 1 - left, pixelCeil(y1) + 1 - top};
    }
    // Dereferencing is allowed because clipRect() always has a value when it is given a region.
    placed.bounds = within(bounds, *clipRect(command, frameHeight, scale, &target));
    return placed;
}

// The caller sets the clip rectangle and blend mode beforehand; neither is touched here for
// shapes.
void SdlCanvasRenderer::drawCommand(const DrawCommand& cmd, int frameHeight, float scale) {
    if (cmd.text) {
        text_.draw(cmd, frameHeight, scale);
        return;
    }
    if (cmd.triangles.empty()) return;
    SDL_Texture* texture = nullptr;
    if (cmd.texture) {
        texture = upload(cmd.texture);
        if (!texture) return;
    }
    const float h = static_cast<float>(frameHeight);
    const SDL_Color color{channel(cmd.color.r), channel(cmd.color.g), channel(cmd.color.b), channel(cmd.color.a)};
    vertices_.clear();
    // SDL refuses a whole shape for a texture coordinate a rounding error outside 0..1.
    for (const DrawVertex& v : cmd.triangles)
        vertices_.push_back({{v.position.x * scale, (h - v.position.y) * scale},
                             color,
                             {std::clamp(v.uv.x, 0.0f, 1.0f), std::clamp(v.uv.y, 0.0f, 1.0f)}});
    // Without an index list, each three vertices in a row form one triangle. A failure is logged
    // once in the renderer's life, since it could otherwise repeat every frame.
    if (SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0) != 0 &&
        !geometryFailureSaid_) {
        Log::error(std::string("SdlCanvasRenderer: a shape was not drawn: ") + SDL_GetError());
        geometryFailureSaid_ = true;
    }
}

// Does not clear the target first, and leaves the record that update() compares with as it was.
void SdlCanvasRenderer::draw(const std::vector<DrawCommand>& commands, int frameHeight, float scale) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    for (std::size_t i = firstVisible(commands, frameHeight, scale); i < commands.size(); ++i) {
        const std::optional<SDL_Rect> clip = clipRect(commands[i], frameHeight, scale);
        // A command without a clip passes null, which lifts the clip left by the command before
        // it.
        SDL_RenderSetClipRect(renderer_, clip ? &*clip : nullptr);
        drawCommand(commands[i], frameHeight, scale);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    endFrame();
}

bool SdlCanvasRenderer::update(std::vector<DrawCommand> commands, int frameHeight, float scale) {
    SDL_Rect target{};
    SDL_RenderGetViewport(renderer_, &target);
    const std::size_t first = firstVisible(commands, frameHeight, scale);
    std::vector<Placed> placed;
    placed.reserve(commands.size() - first);
    // Kept bounds are in target pixels, so they are worth comparing only while height, scale and
    // viewport are all unchanged.
    const bool whole = !shownValid_ || frameHeight != shownHeight_ || scale != shownScale_ || target.x != shownTarget_.x ||
                       target.y != shownTarget_.y || target.w != shownTarget_.w || target.h != shownTarget_.h;
    std::vector<SDL_Rect> changed;
    if (whole) {
        for (std::size_t i = first; i < commands.size(); ++i)
            placed.push_back(place(commands[i], textureVersion(commands[i]), frameHeight, scale, target));
        changed.push_back(target);
    } else {
        // Commands of the last list kept as they were, in the same order: the
        // target already shows them. The rest, gone or new, mark what changed.
        std::unordered_map<const Graphic*, std::size_t> before;
        before.reserve(shownPlaced_.size());
        // emplace keeps the first entry for a graphic. When one graphic has several commands, only
        // its first can be matched later and the others are repainted.
        for (std::size_t k = 0; k < shownPlaced_.size(); ++k) before.emplace(shown_[shownFirst_ + k].graphic, k);
        std::vector<bool> kept(shownPlaced_.size(), false);
        std::size_t next = 0;  // keeping the order: a match lies after the last one
        for (std::size_t i = first; i < commands.size(); ++i) {
            const DrawCommand& cmd = commands[i];
            const std::uint64_t version = textureVersion(cmd);
            // If the last list was A B C and the new one is A C B, A and C are kept and next
            // becomes 3. B, at 1, lies before that and is repainted, because its place in the
            // stacking changed.
            if (auto it = before.find(cmd.graphic); it != before.end() && it->second >= next) {
                const std::size_t k = it->second;
                if (shownPlaced_[k].textureVersion == version && sameDrawing(shown_[shownFirst_ + k], cmd)) {
                    kept[k] = true;
                    next = k + 1;
                    placed.push_back(shownPlaced_[k]);
                    continue;
                }
            }
            placed.push_back(place(cmd, version, frameHeight, scale, target));
            addChanged(changed, placed.back().bounds);
        }
        // A moved command marked its new place above; its old place is marked here, so that what
        // lay beneath it comes back.
        for (std::size_t k = 0; k < shownPlaced_.size(); ++k)
            if (!kept[k]) addChanged(changed, shownPlaced_[k].bounds);
    }

    for (const SDL_Rect& part : changed) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        // The black fill must replace the old pixels, not blend with them. Without it translucent
        // shapes would build up: white at alpha 128 over black gives 128, and painted again about
        // 192.
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderFillRect(renderer_, &part);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        // Kept commands are painted again too where they touch the part, since the fill has just
        // erased them there.
        for (std::size_t i = first; i < commands.size(); ++i) {
            if (!overlap(placed[i - first].bounds, part)) continue;
            // Limiting each command to the part keeps it from blending a second time onto pixels
            // outside, which are already right.
            const SDL_Rect clip = *clipRect(commands[i], frameHeight, scale, &part);
            if (empty(clip)) continue;
            SDL_RenderSetClipRect(renderer_, &clip);
            drawCommand(commands[i], frameHeight, scale);
        }
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    // Runs even when nothing was painted, so unused copies are still let go while the screen
    // stands still.
    endFrame();

    // Stored only now, since the comparison needed the old list and the painting needed the new
    // one. The stored list also keeps its textures alive until another replaces it.
    shown_ = std::move(commands);
    shownPlaced_ = std::move(placed);
    shownFirst_ = first;
    shownHeight_ = frameHeight;
    shownScale_ = scale;
    shownTarget_ = target;
    shownValid_ = true;
    // A whole repaint always counts as drawn, even for an empty list, because the target itself
    // was put in as a part.
    return !changed.empty();
}

void SdlCanvasRenderer::endFrame() {
    text_.endFrame();
    // Let go of the copies of pictures nobody holds any more.
    if (++frames_ % 120 == 0)
        for (auto it = textures_.begin(); it != textures_.end();) {
            // Between these sweeps a dead entry may linger; if a new picture takes its address
            // meanwhile, upload() replaces the entry.
            if (it->second.source.expired()) {
                if (it->second.texture) SDL_DestroyTexture(it->second.texture);
                it = textures_.erase(it);
            } else {
                ++it;
            }
        }
}

}  // namespace engine
