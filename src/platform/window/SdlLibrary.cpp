#include "platform/window/SdlLibrary.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>

namespace engine {

namespace {

bool isSet(const char* variable) {
    const char* v = std::getenv(variable);
    return v && *v;
}

// Only the desktop's drivers, and only those whose display is there: left to
// itself SDL ends with its offscreen driver, which "succeeds" without a
// display, and a Wayland library asked for a missing display prints errors.
// SDL_VIDEODRIVER still picks any driver by hand (kmsdrm on a console, say).
std::string displayDrivers() {
    std::string list;
    if (isSet("DISPLAY")) list += "x11,";
    if (isSet("WAYLAND_DISPLAY")) list += "wayland,";
    if (!list.empty()) list.pop_back();
    return list;
}

// Without a sound card the system's ALSA library prints pages of errors
// before failing; try only the sound servers then.
std::string soundDrivers() {
    if (std::filesystem::exists("/dev/snd")) return {};
    return "pipewire,pulseaudio";
}

}  // namespace

std::shared_ptr<SdlLibrary> SdlLibrary::acquire() {
    static std::mutex mutex;
    static std::weak_ptr<SdlLibrary> current;
    std::lock_guard lock(mutex);
    if (auto running = current.lock()) return running;
    // Hints that must be set before the subsystems start.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");  // the game says when the screen must stay on
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");  // the back button arrives as a key
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");        // a terminal's Ctrl+C ends the process as usual
    if (!isSet("SDL_VIDEODRIVER")) {
        const std::string drivers = displayDrivers();
        SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.empty() ? "none" : drivers.c_str());  // "none": no driver at all
    }
    if (!isSet("SDL_AUDIODRIVER"))
        if (std::string sound = soundDrivers(); !sound.empty()) SDL_SetHint(SDL_HINT_AUDIODRIVER, sound.c_str());
    SDL_Init(0);
    auto library = std::shared_ptr<SdlLibrary>(new SdlLibrary());
    current = library;
    return library;
}

SdlLibrary::~SdlLibrary() { SDL_Quit(); }

std::string SdlLibrary::noDisplayReason() {
    if (isSet("SDL_VIDEODRIVER") || !displayDrivers().empty()) return {};
    return "neither DISPLAY nor WAYLAND_DISPLAY is set";
}

std::string SdlLibrary::lastError() {
    const char* e = SDL_GetError();
    return e && *e ? e : "unknown SDL error";
}

}  // namespace engine
