#pragma once

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zarnikel::testing {

// Environment variables set for a scope, then put back as they were.
class EnvironmentOverride {
public:
    // A null value unsets the variable.
    void set(const char* name, const char* value) {
        const char* old = std::getenv(name);
        saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
        if (value) ::setenv(name, value, 1);
        else ::unsetenv(name);
    }
    // What a window test needs: SDL's X11 driver on that display, no Wayland.
    void useDisplay(const std::string& display) {
        set("DISPLAY", display.c_str());
        set("WAYLAND_DISPLAY", nullptr);
        set("SDL_VIDEODRIVER", "x11");
    }
    ~EnvironmentOverride() {
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->second) ::setenv(it->first.c_str(), it->second->c_str(), 1);
            else ::unsetenv(it->first.c_str());
        }
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

}  // namespace zarnikel::testing
