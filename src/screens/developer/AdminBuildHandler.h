#pragma once

#include <functional>
#include <string>

#include "platform/core/Component.h"

class PaintingsSO;
namespace engine {
class Storage;
}

// The support staff's admin screen (admin builds only): recovers a player's
// cloud save through the game server, exports the main save as Base64 text,
// marks ranges of levels finished with their rewards, adds chests and unlocks
// a kit. Its operations are bound to the screen's buttons and fields.
class AdminBuildHandler : public engine::Component {
public:
    struct Services {
        engine::Storage* storage = nullptr;         // the persistent data folder
        std::function<void(int)> addSardine;        // the top header's; none: ScreensManager's TopUI
        // Asks the game server's recovery function for this address; the
        // answer goes to the staff member, not to the game. None: not offered.
        std::function<void(const std::string& mail)> askRecovery;
    };

    explicit AdminBuildHandler(Services services) : services_(std::move(services)) {}

    std::string debugEmail;

    void updateDebugEmail(const std::string& text) { debugEmail = text; }
    void copydatafrom();
    // "SavedQuilmar.txt" as Base64, the whole of "QuilmarOnline.txt".
    bool saveThecheatSaveIntoOneFile();

    // Level ids first up to last - 1, each finished in 60 s, with their experience
    // and last - first coins; first of 0 or less does nothing.
    void SetNormalPaintingTo3Stars(int first, int last);
    void SetYearPaintingTo3Stars(int first, int last);
    void SetFrescoPaintingTo3Stars(int first, int last);

    void OpenChest(int count);
    void UnlockKK(int index);
    void HideDebugScreen();

    static constexpr const char* MAIN_SAVE = "SavedQuilmar.txt";
    static constexpr const char* EXPORT_FILE = "QuilmarOnline.txt";

private:
    enum class Group { Basic, Years, Fresco };
    void markFinished(Group group, int first, int last);

    Services services_;
};
