#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/app/ProcessLauncher.h"

namespace engine {

// Facts about the running app and the machine, and the way out to the desktop.
// Quitting is the scene's: scene.requestQuit().
class Application {
public:
    // The build's version ("0.1.0"), from the project version.
    static std::string version();
    // The program's name as a player reads it (the window's title) and the name
    // of its folder under the data home; set by the program at its start, before
    // anything reads them. Unset: "Game" and "game".
    static void setIdentity(std::string title, std::string dataFolder);
    static std::string title();
    static std::string dataFolderName();
    // The machine's maker and model as the firmware names them, else the
    // system and processor ("Linux x86_64"). Stable from run to run.
    static std::string deviceModel();
    // "English", "French", "German", "Spanish", "Dutch", "Norwegian", ... or
    // "Unknown", from the environment's locale (LC_ALL, LC_MESSAGES, LANG).
    static std::string systemLanguage();

    // Where the game keeps its files: $XDG_DATA_HOME/zarnikel, else
    // ~/.local/share/zarnikel; created when missing. A test or a tool may point
    // it elsewhere; an empty path goes back to the default.
    static std::filesystem::path persistentDataPath();
    static void setPersistentDataPath(std::filesystem::path path);
    // The default alone, from the two variables (empty when unset).
    static std::filesystem::path defaultPersistentDataPath(std::string_view xdgDataHome, std::string_view home);

    // Kept in the persistent data folder (see DeviceIdentifier.h).
    static std::string deviceUniqueIdentifier();

    // Opens a web or mail address with the desktop's opener (xdg-open). Only
    // http, https and mailto addresses are opened; anything else, an address
    // that would read as an option and one with control characters is refused.
    // False, logged, when refused or when the opener cannot start.
    static bool openURL(const std::string& address);
    // Why an address would be refused; empty when it may be opened.
    static std::string refusalReason(std::string_view address);

    // The program starter openURL uses; tests put a recorder in its place.
    // Returns the previous one; null puts the default back.
    static std::shared_ptr<ProcessLauncher> setProcessLauncher(std::shared_ptr<ProcessLauncher> launcher);
};

}  // namespace engine
