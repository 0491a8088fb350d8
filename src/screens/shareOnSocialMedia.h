#pragma once

#include <filesystem>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/ui/Button.h"

namespace engine {
class RandomSource;
}

// The share button: captures the screen (or its upper four fifths) and a
// square profile picture as PNG files, then opens the capture with the
// desktop's opener, where the player shares it. The buttons are hidden while
// the screen is read, so they are not in the picture.
class shareOnSocialMedia : public engine::Component {
public:
    static constexpr const char* PROFILE_PICTURE = "myProfilePic.png";
    static constexpr const char* SHARE_FOLDER = "myQuilmarImageToShare";

    bool isTakingScreenshot = false;
    engine::Ref<engine::GameObject> shareButton;
    engine::Ref<engine::Button> OkButton;
    engine::Ref<engine::GameObject> restartButton;
    engine::Ref<engine::GameObject> rotateButton;
    bool needToShowBackRotateButton = false;
    bool needToShowBackRestartButton = false;
    bool isSpecialScene = false;

    // Where the files go: the player's pictures folder, else the game's data folder.
    std::filesystem::path folder;
    engine::RandomSource* random = nullptr;  // none: the game's random source

    // A share already under way (also one asked earlier this frame) refuses a second.
    void shareTestScreenshot();

private:
    engine::Routine TakeScreenshotAndShare();
    void hideButtons();
    void showButtonsBack();
    void tellThePlayer(const std::string& why);
};
