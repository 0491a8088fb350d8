/*
 * Answers where the game keeps its data and what device it runs on, and opens web and mail
 * addresses with xdg-open. The settings live in one process-wide State behind a mutex that is not
 * recursive, so a function that needs another locking one calls it outside its own lock. The data
 * path is worked out anew on each call, from the override or else the environment and the folder
 * name, so changing these can move later calls to another folder.
 */
#include "platform/app/Application.h"

#include <sys/utsname.h>
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <system_error>

#include "platform/app/DeviceIdentifier.h"
#include "platform/app/SystemLanguage.h"
#include "platform/core/Log.h"

#ifndef ZARNIKEL_VERSION
#error "ZARNIKEL_VERSION must be set by the build"
#endif

namespace engine {

namespace {

struct State {
    std::mutex mutex;
    std::string title = "Game";
    std::string dataFolder = "game";
    std::filesystem::path dataPathOverride;
    std::filesystem::path idFolder;
    std::string id;
    std::shared_ptr<ProcessLauncher> launcher;
};

State& state() {
    static State s;
    return s;
}

std::string trimmed(std::string s) {
    // Control characters turn into spaces first, so a tab or line end at either edge is trimmed as
    // well. The cast keeps bytes above 0x7F, as in UTF-8, from comparing as negative where char is
    // signed.
    for (char& c : s)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
    const auto begin = s.find_first_not_of(' ');
    if (begin == std::string::npos) return {};
    return s.substr(begin, s.find_last_not_of(' ') - begin + 1);
}

std::string firstLineOf(const char* file) {
    std::ifstream in(file);
    std::string line;
    if (in) std::getline(in, line);
    return trimmed(line);
}

std::string homeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* user = getpwuid(getuid()); user && user->pw_dir) return user->pw_dir;
    return {};
}

bool isSchemeChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
}

}  // namespace

std::string Application::version() { return ZARNIKEL_VERSION; }

void Application::setIdentity(std::string title, std::string dataFolder) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.title = std::move(title);
    // One plain folder name: never a path that reaches out of the data home.
    const std::filesystem::path folder(dataFolder);
    // A plain name equals its own filename(): "a/b" yields "b" and "a/" yields nothing, so both
    // are refused. "." and ".." would pass that test and are named apart. The title is already
    // changed even when the folder is refused.
    if (!dataFolder.empty() && folder.filename() == folder && dataFolder != "." && dataFolder != "..")
        s.dataFolder = std::move(dataFolder);
    else
        Log::error("Application: \"" + dataFolder + "\" is not a folder name; the data folder stays \"" +
                   s.dataFolder + "\"");
}

std::string Application::title() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    return s.title;
}

std::string Application::dataFolderName() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    return s.dataFolder;
}

std::string Application::deviceModel() {
    const std::string vendor = firstLineOf("/sys/devices/virtual/dmi/id/sys_vendor");
    const std::string product = firstLineOf("/sys/devices/virtual/dmi/id/product_name");
    // A product name that already starts with the vendor is used alone, so the vendor is not said
    // twice.
    if (!product.empty()) return vendor.empty() || product.starts_with(vendor) ? product : vendor + " " + product;
    utsname names{};
    if (uname(&names) == 0) return trimmed(std::string(names.sysname) + " " + names.machine);
    return "Unknown";
}

std::string Application::systemLanguage() {
    return languageFromEnvironment([](const char* name) { return std::getenv(name); });
}

// Takes the mutex through dataFolderName, so the caller must not hold it. With only home "/home/u"
// and folder "game" it gives "/home/u/.local/share/game"; with no usable path at all, ".game" in
// the working folder.
std::filesystem::path Application::defaultPersistentDataPath(std::string_view xdgDataHome, std::string_view home) {
    // The XDG rules ignore a relative XDG_DATA_HOME.
    if (!xdgDataHome.empty() && std::filesystem::path(xdgDataHome).is_absolute())
        return std::filesystem::path(xdgDataHome) / dataFolderName();
    if (!home.empty()) return std::filesystem::path(home) / ".local" / "share" / dataFolderName();
    return std::filesystem::current_path() / ("." + dataFolderName());
}

std::filesystem::path Application::persistentDataPath() {
    std::filesystem::path path;
    {
        // Released before defaultPersistentDataPath, which locks the same mutex again.
        std::lock_guard lock(state().mutex);
        path = state().dataPathOverride;
    }
    if (path.empty()) {
        const char* xdg = std::getenv("XDG_DATA_HOME");
        path = defaultPersistentDataPath(xdg ? xdg : "", homeFolder());
    }
    std::error_code ec;
    // Failure is logged, not thrown, and the path is returned all the same, so a caller may get a
    // folder that does not exist.
    std::filesystem::create_directories(path, ec);
    if (ec) Log::error("cannot create the data folder " + path.string() + ": " + ec.message());
    return path;
}

void Application::setPersistentDataPath(std::filesystem::path path) {
    std::lock_guard lock(state().mutex);
    state().dataPathOverride = std::move(path);
}

std::string Application::deviceUniqueIdentifier() {
    const std::filesystem::path folder = persistentDataPath();
    // Held while the id is loaded or created, so two threads cannot create different ones for the
    // same folder.
    std::lock_guard lock(state().mutex);
    // Read once per folder, so an id that could not be stored still holds for the run.
    if (state().id.empty() || state().idFolder != folder) {
        state().id = loadOrCreateDeviceId(folder);
        state().idFolder = folder;
    }
    return state().id;
}

// An empty result means the address may be opened.
std::string Application::refusalReason(std::string_view address) {
    if (address.empty()) return "empty address";
    // xdg-open would read it as an option.
    if (address.front() == '-') return "address starts with '-'";
    if (std::any_of(address.begin(), address.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }))
        return "address holds control characters";
    const std::size_t colon = address.find(':');
    if (colon == std::string_view::npos || colon == 0 || !std::isalpha(static_cast<unsigned char>(address[0])) ||
        !std::all_of(address.begin(), address.begin() + static_cast<std::ptrdiff_t>(colon), isSchemeChar))
        return "address has no scheme";
    std::string scheme(address.substr(0, colon));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const std::string_view rest = address.substr(colon + 1);
    if (scheme == "http" || scheme == "https") {
        if (!rest.starts_with("//") || rest.size() < 3 || rest[2] == '/' || rest[2] == '?' || rest[2] == '#')
            return scheme + " address has no host";
        return {};
    }
    if (scheme == "mailto") return rest.empty() ? "mailto address has no recipient" : std::string{};
    return "scheme \"" + scheme + "\" is not opened";
}

bool Application::openURL(const std::string& address) {
    // The address is not logged: some carry keys in their query.
    if (std::string why = refusalReason(address); !why.empty()) {
        Log::error("Application.openURL refused: " + why);
        return false;
    }
    std::shared_ptr<ProcessLauncher> launcher;
    {
        std::lock_guard lock(state().mutex);
        if (!state().launcher) state().launcher = std::make_shared<SpawnProcessLauncher>();
        // The copy lets launch run without the lock and keeps the launcher alive if
        // setProcessLauncher swaps it meanwhile.
        launcher = state().launcher;
    }
    std::string error;
    if (!launcher->launch({"xdg-open", address}, error)) {
        Log::error("Application.openURL: " + error);
        return false;
    }
    return true;
}

// Returns null if none was set and openURL has not made one; setting null makes the next accepted
// openURL create the default again.
std::shared_ptr<ProcessLauncher> Application::setProcessLauncher(std::shared_ptr<ProcessLauncher> launcher) {
    std::lock_guard lock(state().mutex);
    std::shared_ptr<ProcessLauncher> previous = std::move(state().launcher);
    state().launcher = std::move(launcher);
    return previous;
}

}  // namespace engine
