/*
 * Runs one share from the tap to the desktop's opener. shareTestScreenshot raises a flag and
 * starts a routine that spans several frames: it empties the share folder, hides the buttons,
 * waits for a frame without them, reads the screen, writes the files and puts the buttons back.
 * Once the buttons are hidden, a missing screen and a failed write both still pass through
 * showButtonsBack, which also lowers the flag; a way out that missed it would leave the buttons
 * hidden and refuse later shares.
 */
#include "screens/shareOnSocialMedia.h"

#include <string>
#include <system_error>

#include "cat/CatAvatar.h"
#include "data/DataContext.h"
#include "online/AnalyticsManager.h"
#include "platform/app/Application.h"
#include "platform/app/ScreenCapture.h"
#include "platform/core/Log.h"
#include "platform/core/RandomSource.h"
#include "platform/texture/Png.h"

void shareOnSocialMedia::shareTestScreenshot() {
    if (isTakingScreenshot) return;
    // Set at once: two taps in one frame start one capture.
    isTakingScreenshot = true;
    startRoutine(TakeScreenshotAndShare());
}

void shareOnSocialMedia::hideButtons() {
    if (shareButton) shareButton->setActive(false);
    if (OkButton) OkButton->gameObject().setActive(false);
    // The state is read before the button is hidden, so one that was already hidden stays hidden
    // when showButtonsBack runs.
    needToShowBackRestartButton = restartButton && restartButton->activeSelf();
    if (needToShowBackRestartButton) restartButton->setActive(false);
    needToShowBackRotateButton = rotateButton && rotateButton->activeSelf();
    if (needToShowBackRotateButton) rotateButton->setActive(false);
}

void shareOnSocialMedia::showButtonsBack() {
    isTakingScreenshot = false;
    if (shareButton) shareButton->setActive(true);
    if (OkButton) OkButton->gameObject().setActive(true);
    if (restartButton && needToShowBackRestartButton) restartButton->setActive(true);
    if (rotateButton && needToShowBackRotateButton) rotateButton->setActive(true);
    needToShowBackRotateButton = false;
}

void shareOnSocialMedia::tellThePlayer(const std::string& why) {
    engine::Log::error("share: " + why);
    if (CatAvatar::Instance) CatAvatar::Instance->Speak(DataContext::current().text("share_failed"), 4);
}

engine::Routine shareOnSocialMedia::TakeScreenshotAndShare() {
    co_await engine::endOfFrame();
    const std::filesystem::path shareFolder = folder / SHARE_FOLDER;
    std::error_code error;
    // The folder keeps only the last capture.
    std::filesystem::remove_all(shareFolder, error);
    // The error code overloads keep a file system failure from throwing inside the routine; a
    // folder that could not be made shows up later as a failed write.
    std::filesystem::create_directories(shareFolder, error);
    hideButtons();
    // The next frame is drawn without the buttons.
    co_await engine::endOfFrame();
    co_await engine::endOfFrame();

    engine::RandomSource& rng = random ? *random : DataContext::current().randomSource();
    const std::filesystem::path capturePath = shareFolder / (std::to_string(rng.range(0, 1000)) + ".png");
    if (AnalyticsManager* analytics = AnalyticsManager::Instance())
        analytics->analyseShare(isSpecialScene ? "SpecialScene" : "InGame");

    std::optional<engine::Texture2D> screen = engine::ScreenCapture::of(scene()).captureScreen();
    if (!screen) {
        showButtonsBack();
        tellThePlayer("no screen to capture");
        co_return;
    }
    const int width = screen->width(), height = screen->height();
    // Integer arithmetic: a special scene 1080 pixels high gives 1080 * 4 / 5 = 864, and the
    // region read below starts at y 1080 - 864 = 216, which leaves out the lower fifth.
    const int captureHeight = isSpecialScene ? height * 4 / 5 : height;

    // The profile picture: a square left of the middle; a failure only costs the picture.
    if (auto square = engine::ScreenCapture::clampToScreen({35, height / 2 - 150, 300, 300}, width, height)) {
        std::string why;
        const engine::Texture2D picture = screen->region(square->x, square->y, square->width, square->height);
        if (!engine::writePngFile(picture, folder / PROFILE_PICTURE, &why)) engine::Log::warning("profile picture: " + why);
    }

    std::string why;
    const engine::Texture2D capture = screen->region(0, height - captureHeight, width, captureHeight);
    std::filesystem::create_directories(shareFolder, error);
    const bool written = engine::writePngFile(capture, capturePath, &why);
    // The buttons return and the flag falls before the result is looked at, so a failed write
    // leaves the screen usable too.
    showButtonsBack();
    // A capture that is not on disk is not offered for sharing.
    if (!written) {
        tellThePlayer("the capture was not written: " + why);
        co_return;
    }
    if (!engine::Application::openFile(std::filesystem::absolute(capturePath, error)))
        tellThePlayer("the capture could not be opened");
}
