#include "platform/window/SdlBackend.h"

#include <SDL.h>

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>
#endif
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/app/Application.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/window/DrawList.h"
#include "platform/window/ScreenMapping.h"
#include "platform/window/SdlAudioDevice.h"
#include "platform/window/SdlCanvasRenderer.h"
#include "platform/window/SdlLibrary.h"
#include "platform/window/TouchTracker.h"
#include "platform/window/WheelPinch.h"

namespace engine {

namespace {

using Clock = std::chrono::steady_clock;

// The window's size: the screen's shape, half its size at most, and small
// enough to fit the desktop's usable area with a margin.
void windowSizeFor(const ScreenInfo& screen, int& width, int& height) {
    const float sw = static_cast<float>(std::max(screen.width, 1)), sh = static_cast<float>(std::max(screen.height, 1));
    float scale = 0.5f;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0)
        scale = std::min({scale, 0.95f * static_cast<float>(usable.w) / sw, 0.92f * static_cast<float>(usable.h) / sh});
    width = std::max(1, static_cast<int>(std::lround(sw * scale)));
    height = std::max(1, static_cast<int>(std::lround(sh * scale)));
}

// Under the address sanitizer only: SDL unloads the GL driver on the way out,
// and the leak check then finds the driver's memory without its code to vouch
// for it. Kept loaded to the end, the driver's memory is still its own.
void keepLoadedLibrariesToTheEnd() {
#if defined(__SANITIZE_ADDRESS__)
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void*) {
            if (info->dlpi_name && *info->dlpi_name) dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
#endif
}

// The GL driver allocates and frees its large buffers every frame. With the
// allocator's defaults each free hands the top of the heap back to the system
// and the next frame faults it in again, page by page (a thousand faults a
// frame); fixed thresholds keep that memory in the process between frames.
void keepFrameMemoryBetweenFrames() {
#if defined(__GLIBC__)
    constexpr int kMmapThreshold = 32 << 20;  // the largest the allocator takes on 64 bits
    constexpr int kTrimThreshold = 256 << 20;
    mallopt(M_MMAP_THRESHOLD, kMmapThreshold);
    mallopt(M_TRIM_THRESHOLD, kTrimThreshold);
#endif
}

// The current target's pixels, `width` x `height` of them.
std::optional<Texture2D> readTarget(SDL_Renderer* renderer, int width, int height, const char* name) {
    std::vector<std::uint8_t> topDown(static_cast<std::size_t>(width) * height * 4);
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, topDown.data(), width * 4) != 0) {
        Log::error("SdlBackend: cannot read the screen: " + SdlLibrary::lastError());
        return std::nullopt;
    }
    Texture2D shot(width, height);
    std::vector<std::uint8_t>& pixels = shot.mutableData();
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    for (int y = 0; y < height; ++y)  // the target is top row first, a texture bottom row first
        std::memcpy(pixels.data() + static_cast<std::size_t>(y) * row,
                    topDown.data() + static_cast<std::size_t>(height - 1 - y) * row, row);
    shot.name = name;
    shot.apply();
    return shot;
}

}  // namespace

struct SdlBackend::Impl {
    std::shared_ptr<SdlLibrary> library;
    bool videoStarted = false;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::string rendererName;
    std::unique_ptr<SdlCanvasRenderer> canvas;

    // The scene's screen, drawn each frame at the size the window shows it
    // (never larger than the screen): drawing pixels nobody sees costs a
    // software renderer most of its frame.
    SDL_Texture* frame = nullptr;
    int frameWidth = 0, frameHeight = 0;
    int screenWidth = 1, screenHeight = 1;  // in screen points, as the scene lays out
    float frameScale = 1;                   // frame pixels per screen point
    bool framePresented = false;
    SDL_ScaleMode frameFilter = SDL_ScaleModeLinear;
    // The window's size at the last present, and whether the window system
    // has since asked for its pixels again (uncovered, restored).
    int shownWidth = 0, shownHeight = 0;
    bool windowDisturbed = true;

    std::shared_ptr<SdlAudioDevice> audio;
    bool audioTried = false;
    Scene* attached = nullptr;

    TouchTracker touches;
    WheelPinch wheelPinch;
    bool touchesSeen = false;
    int targetFrameRate = 60;
    bool screenMaySleep = true;

    FrameTimes intervals, drawTimes;
    std::optional<Clock::time_point> lastPresent;

    ~Impl() {
        if (frame) SDL_DestroyTexture(frame);
        canvas.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    ScreenMapping inputMapping() const {
        int w = 0, h = 0;
        SDL_GetWindowSize(window, &w, &h);
        return ScreenMapping::fit(screenWidth, screenHeight, w, h);
    }

    // Sizes the frame for the screen as the window now shows it.
    bool prepareFrame(const ScreenInfo& screen) {
        screenWidth = std::max(screen.width, 1);
        screenHeight = std::max(screen.height, 1);
        int outW = 0, outH = 0;
        SDL_GetRendererOutputSize(renderer, &outW, &outH);
        const Rect area = ScreenMapping::fit(screenWidth, screenHeight, outW, outH).screenAreaInWindow();
        frameScale = area.width > 0 ? std::min(1.0f, area.width / static_cast<float>(screenWidth)) : 1.0f;
        const int w = std::max(1, static_cast<int>(std::ceil(static_cast<float>(screenWidth) * frameScale)));
        const int h = std::max(1, static_cast<int>(std::ceil(static_cast<float>(screenHeight) * frameScale)));
        return ensureFrame(w, h);
    }

    // Copies the frame to the window, `area` of its `width` x `height` pixels,
    // and blacks out the rest.
    void showFrame(const Rect& area, int width, int height) {
        // Shown as large as it is drawn, the frame goes over pixel for pixel:
        // no filtering, and no clearing of what it covers.
        const bool asDrawn = std::fabs(area.width - static_cast<float>(frameWidth)) < 1 &&
                             std::fabs(area.height - static_cast<float>(frameHeight)) < 1;
        // (The filter is set only when it changes: a driver may wait for the
        // frame's drawing to end before it takes a texture's new setting.)
        const SDL_ScaleMode filter = asDrawn ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
        if (filter != frameFilter) {
            SDL_SetTextureScaleMode(frame, filter);
            frameFilter = filter;
        }
        if (!asDrawn) {
            const SDL_FRect scaled{area.x, area.y, area.width, area.height};
            SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
            SDL_RenderClear(renderer);
            SDL_RenderCopyF(renderer, frame, nullptr, &scaled);
            return;
        }
        const SDL_Rect dest{static_cast<int>(std::lround(area.x)), static_cast<int>(std::lround(area.y)), frameWidth,
                            frameHeight};
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        const int right = dest.x + dest.w, bottom = dest.y + dest.h;
        const SDL_Rect bars[4] = {{0, 0, width, dest.y},
                                  {0, bottom, width, height - bottom},
                                  {0, dest.y, dest.x, dest.h},
                                  {right, dest.y, width - right, dest.h}};
        for (const SDL_Rect& bar : bars)
            if (bar.w > 0 && bar.h > 0) SDL_RenderFillRect(renderer, &bar);
        SDL_RenderCopy(renderer, frame, nullptr, &dest);
    }

    bool ensureFrame(int width, int height) {
        if (frame && frameWidth == width && frameHeight == height) return true;
        if (frame) SDL_DestroyTexture(frame);
        frame = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
        framePresented = false;
        if (canvas) canvas->forgetTarget();
        if (!frame) {
            Log::error("SdlBackend: cannot make a " + std::to_string(width) + "x" + std::to_string(height) +
                       " frame: " + SdlLibrary::lastError());
            frameWidth = frameHeight = 0;
            return false;
        }
        SDL_SetTextureBlendMode(frame, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(frame, SDL_ScaleModeLinear);
        frameFilter = SDL_ScaleModeLinear;
        frameWidth = width;
        frameHeight = height;
        return true;
    }
};

std::unique_ptr<SdlBackend> SdlBackend::create(const ScreenInfo& screen, std::string& whyNot) {
    if (std::string reason = SdlLibrary::noDisplayReason(); !reason.empty()) {
        whyNot = reason;
        return nullptr;
    }
    keepFrameMemoryBetweenFrames();
    auto impl = std::make_unique<Impl>();
    impl->library = SdlLibrary::acquire();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        whyNot = SdlLibrary::lastError();
        return nullptr;
    }
    impl->videoStarted = true;

    int width = 0, height = 0;
    windowSizeFor(screen, width, height);
    impl->window = SDL_CreateWindow(Application::title().c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                    SDL_WINDOW_RESIZABLE);
    if (!impl->window) {
        whyNot = "cannot open a window: " + SdlLibrary::lastError();
        return nullptr;
    }
    // No vsync: the frame loop keeps the game's own frame rate (60, or 30 to save the battery).
    impl->renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!impl->renderer)
        impl->renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    if (!impl->renderer) {
        whyNot = "cannot draw in the window: " + SdlLibrary::lastError();
        return nullptr;
    }
    keepLoadedLibrariesToTheEnd();
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(impl->renderer, &info) == 0 && info.name) impl->rendererName = info.name;
    impl->canvas = std::make_unique<SdlCanvasRenderer>(impl->renderer);
    if (!impl->prepareFrame(screen)) {
        whyNot = "cannot draw the screen: " + SdlLibrary::lastError();
        return nullptr;
    }
    SDL_StartTextInput();
    SDL_EnableScreenSaver();
    Log::info("SdlBackend: " + std::to_string(width) + "x" + std::to_string(height) + " window, " +
              impl->rendererName + " renderer");
    return std::unique_ptr<SdlBackend>(new SdlBackend(std::move(impl)));
}

SdlBackend::SdlBackend(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

SdlBackend::~SdlBackend() = default;

void SdlBackend::attach(Scene& scene) {
    if (impl_->attached == &scene) return;
    impl_->attached = &scene;
    if (!impl_->audioTried) {
        impl_->audioTried = true;
        std::string error;
        impl_->audio = SdlAudioDevice::open(error);
        if (!impl_->audio) Log::warning("SdlBackend: no sound output (" + error + "); sounds are not heard");
    }
    if (impl_->audio) scene.system<AudioSystem>().setDevice(impl_->audio);
}

void SdlBackend::pollInput(Scene& scene) {
    attach(scene);
    Impl& m = *impl_;
    Input& input = scene.input();
    const ScreenMapping mapping = m.inputMapping();
    auto at = [&](float x, float y) { return mapping.windowToScreen({x, y}); };
    auto fingerAt = [&](float nx, float ny) {
        int w = 0, h = 0;
        SDL_GetWindowSize(m.window, &w, &h);
        return at(nx * static_cast<float>(w), ny * static_cast<float>(h));
    };
    auto isBack = [](SDL_Keycode key) { return key == SDLK_ESCAPE || key == SDLK_AC_BACK; };

    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                scene.requestClose();
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT)
                    input.pointerDown(at(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT)
                    input.pointerUp(at(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
                break;
            case SDL_MOUSEMOTION:
                input.pointerMove(at(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
                break;
            case SDL_FINGERDOWN:
                m.touchesSeen = true;
                m.touches.down(e.tfinger.fingerId, fingerAt(e.tfinger.x, e.tfinger.y));
                break;
            case SDL_FINGERMOTION:
                m.touches.move(e.tfinger.fingerId, fingerAt(e.tfinger.x, e.tfinger.y));
                break;
            case SDL_FINGERUP:
                m.touches.up(e.tfinger.fingerId, fingerAt(e.tfinger.x, e.tfinger.y));
                break;
            case SDL_KEYDOWN:
                if (isBack(e.key.keysym.sym)) {
                    if (!e.key.repeat) input.backDown();
                } else if (e.key.keysym.sym == SDLK_BACKSPACE) {
                    // Erases in a text field; elsewhere it takes back the last move.
                    input.typeText("\b");
                    input.undoKey();
                } else if (e.key.keysym.sym == SDLK_z && (e.key.keysym.mod & KMOD_CTRL)) {
                    input.undoKey();
                } else if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) {
                    input.typeText("\n");
                }
                break;
            case SDL_KEYUP:
                if (isBack(e.key.keysym.sym)) input.backUp();
                if (e.key.keysym.sym == SDLK_LCTRL || e.key.keysym.sym == SDLK_RCTRL) m.wheelPinch.ctrlReleased();
                break;
            case SDL_MOUSEWHEEL: {
                const float notches = static_cast<float>(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y
                                                                                                    : e.wheel.y);
                m.wheelPinch.wheel(notches, (SDL_GetModState() & KMOD_CTRL) != 0);
                break;
            }
            case SDL_TEXTINPUT:
                input.typeText(e.text.text);
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) m.touches.cancelAll();
                if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
                    e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                    m.windowDisturbed = true;
                break;
            case SDL_RENDER_TARGETS_RESET:
            case SDL_RENDER_DEVICE_RESET:
                // Some drivers lose what a target held: the next frame is drawn whole.
                if (m.canvas) m.canvas->forgetTarget();
                m.windowDisturbed = true;
                break;
            default:
                break;
        }
    }
    if ((SDL_GetModState() & KMOD_CTRL) == 0) m.wheelPinch.ctrlReleased();
    input.setWheelPinch(m.wheelPinch.scale());
    if (m.touchesSeen) {
        input.setTouches(m.touches.frame());
        m.touchesSeen = !m.touches.empty();
    }
}

void SdlBackend::present(Scene& scene) {
    Impl& m = *impl_;
    const Clock::time_point start = Clock::now();
    if (m.lastPresent) m.intervals.add(std::chrono::duration<double>(start - *m.lastPresent).count());
    m.lastPresent = start;

    if (!m.prepareFrame(scene.screen())) return;
    // What a drawn frame shows: canvases placed on the screen and layouts done
    // (the frame's own layout pass has normally done them already).
    scene.system<LayoutRebuilder>().layOutForDrawing(scene);
    // The frame keeps its pixels: only what changed since the last frame is drawn again.
    SDL_SetRenderTarget(m.renderer, m.frame);
    const bool changed = m.canvas->update(buildDrawList(scene), m.screenHeight, m.frameScale);
    SDL_SetRenderTarget(m.renderer, nullptr);

    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(m.renderer, &outW, &outH);
    // A window showing what it showed needs nothing new: its last frame stays on the screen.
    if (changed || !m.framePresented || m.windowDisturbed || outW != m.shownWidth || outH != m.shownHeight) {
        const Rect area = ScreenMapping::fit(m.screenWidth, m.screenHeight, outW, outH).screenAreaInWindow();
        m.showFrame(area, outW, outH);
        SDL_RenderPresent(m.renderer);
        m.shownWidth = outW;
        m.shownHeight = outH;
        m.windowDisturbed = false;
    }
    m.framePresented = true;
    m.drawTimes.add(std::chrono::duration<double>(Clock::now() - start).count());
}

std::optional<Texture2D> SdlBackend::captureScreen() {
    Impl& m = *impl_;
    if (!m.frame || !m.framePresented) {
        Log::warning("SdlBackend: no frame shown yet to capture");
        return std::nullopt;
    }
    // The window may show the frame smaller than the screen: a capture is the
    // last frame drawn again at the screen's full size.
    const int w = m.screenWidth, h = m.screenHeight;
    SDL_Texture* full = SDL_CreateTexture(m.renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!full) {
        Log::error("SdlBackend: cannot make a screen to capture: " + SdlLibrary::lastError());
        return std::nullopt;
    }
    SDL_SetRenderTarget(m.renderer, full);
    SDL_SetRenderDrawColor(m.renderer, 0, 0, 0, 255);
    SDL_RenderClear(m.renderer);
    m.canvas->draw(m.canvas->shown(), h, 1);
    std::optional<Texture2D> shot = readTarget(m.renderer, w, h, "screen");
    SDL_SetRenderTarget(m.renderer, nullptr);
    SDL_DestroyTexture(full);
    return shot;
}

std::optional<Texture2D> SdlBackend::shownFrame() {
    Impl& m = *impl_;
    if (!m.frame || !m.framePresented) return std::nullopt;
    SDL_SetRenderTarget(m.renderer, m.frame);
    std::optional<Texture2D> shot = readTarget(m.renderer, m.frameWidth, m.frameHeight, "frame");
    SDL_SetRenderTarget(m.renderer, nullptr);
    return shot;
}

void SdlBackend::setScreenMaySleep(bool maySleep) {
    impl_->screenMaySleep = maySleep;
    if (maySleep)
        SDL_EnableScreenSaver();
    else
        SDL_DisableScreenSaver();
}

void SdlBackend::setTargetFrameRate(int framesPerSecond) { impl_->targetFrameRate = framesPerSecond; }

int SdlBackend::targetFrameRate() const { return impl_->targetFrameRate; }
bool SdlBackend::screenMaySleep() const { return impl_->screenMaySleep; }
bool SdlBackend::hasSound() const { return impl_->audio != nullptr; }
std::string SdlBackend::rendererName() const { return impl_->rendererName; }
const FrameTimes& SdlBackend::frameIntervals() const { return impl_->intervals; }
const FrameTimes& SdlBackend::drawTimes() const { return impl_->drawTimes; }
void SdlBackend::resetFrameTimes() {
    impl_->intervals.clear();
    impl_->drawTimes.clear();
    impl_->lastPresent.reset();
}
ScreenMapping SdlBackend::screenMapping() const { return impl_->inputMapping(); }

Vec2 SdlBackend::windowPosition() const {
    int x = 0, y = 0;
    SDL_GetWindowPosition(impl_->window, &x, &y);
    return {static_cast<float>(x), static_cast<float>(y)};
}

}  // namespace engine
