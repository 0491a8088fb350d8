// The switcher's set-up, its show and hide operations, the timing routines
// and what the board and the cat ask of it.
#include "screens/ScreensManager.h"

#include <cmath>

#include "cat/SimpleStory.h"
#include "data/BrimselWeekCheck.h"
#include "data/ContentManager.h"
#include "data/DataContext.h"
#include "data/SaveManager.h"
#include "data/LocalInfo.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "screens/AppearWithBrushes.h"
#include "screens/GallerySelectionScreen.h"
#include "screens/LevelSelection.h"
#include "screens/MainCamera.h"
#include "screens/Options.h"
#include "screens/PopupManager.h"
#include "screens/TitleScreen.h"
#include "screens/TopHeader.h"

ScreensManager* ScreensManager::instance = nullptr;

using engine::Ease;

// Reads the object's own flag, not its parents', and counts an unset reference as hidden, so
// callers need no null check first.
bool ScreensManager::isShown(const engine::Ref<engine::GameObject>& screen) { return screen && screen->activeSelf(); }

bool ScreensManager::isLevelViewShown() const {
    engine::GameObject* view = game ? game->levelView() : nullptr;
    return view && view->activeSelf();
}

bool ScreensManager::isPopupInfoShown() const {
    PopupManager* popups = PopupManager::instance();
    return popups && popups->isPopupShown();
}

bool ScreensManager::isQuickOptionsShown() const { return quickOptions && quickOptions->gameObject().activeSelf(); }

TitleScreen* ScreensManager::titleScreen() const {
    return titleMenu ? titleMenu->getComponent<TitleScreen>() : nullptr;
}

// ---- set-up ----

void ScreensManager::applyCanvasScale() {
    if (!canvasUI) return;
    auto* scaler = canvasUI->getComponent<engine::CanvasScaler>();
    if (!scaler) scaler = &canvasUI->addComponent<engine::CanvasScaler>();
    const engine::ScreenInfo& screen = scene().screen();
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ConstantPixelSize;
    // The scale follows the height alone: 947 pixels give 0.7, 1894 give 1.4.
    scaler->scaleFactor = static_cast<float>(screen.height) * 0.7f / 947.0f;
    // Tall screens fit their width, squat ones their height.
    const double ratio = screen.width > 0 ? static_cast<double>(screen.height) / screen.width : 0;
    // 1080 x 1920 has a ratio of 1.78 and gets 0; 768 x 1024 has 1.33 and gets 1. A zero width
    // yields ratio 0, hence 1.
    scaler->matchWidthOrHeight = ratio <= 1.6 ? 1.0f : 0.0f;
    if (auto* canvas = canvasUI->getComponent<engine::Canvas>()) canvas->arrange();
}

void ScreensManager::awake() {
    // The first switcher to wake keeps the role. A later one returns before any set-up, so it
    // touches neither the canvas nor the instance.
    if (instance && instance != this) {
        engine::Log::warning("ScreensManager: a second screen switcher removes itself");
        engine::destroy(&gameObject());
        return;
    }
    instance = this;
    scene().system<BackKeyDispatcher>();
    applyCanvasScale();
    // Taken after applyCanvasScale, because a world position depends on the canvas scale.
    if (quickOptions) optionXInitPosition = quickOptions->transform().position().x;
    if (fadeBackground) {
        // The overlay stays active but transparent, and must not be a raycast target or it would
        // swallow the touches meant for the screens below.
        fadeBackground->color = engine::Color::clear();
        fadeBackground->raycastTarget = false;
        fadeBackground->gameObject().setActive(true);
    }
    if (inputMask) inputMask->setActive(false);
    engine::Canvas::forceUpdateCanvases(scene());
}

void ScreensManager::start() { DisplayLaunchMenu(); }

void ScreensManager::onDestroy() {
    // The duplicate removed in awake comes through here too; the test keeps it from clearing the
    // instance of the switcher that stays.
    if (instance == this) instance = nullptr;
}

void BackKeyDispatcher::earlyUpdate(engine::Scene& scene) {
    engine::Input& input = scene.input();
    const bool released = input.backKeyUp();
    if (!input.backKeyDown() && !released) return;
    // Whatever answers the key, nothing else gets it in this frame: the
    // press and the release belong to this dispatcher alone.
    input.consumeBackKey();
    ScreensManager* screens = ScreensManager::instance;
    // The press is taken without effect and only the release steps back, so holding the key does
    // nothing more. With no switcher, or a disabled one, the release is dropped.
    if (released && screens && screens->isActiveAndEnabled()) screens->Back();
}

// ---- show and hide ----

void ScreensManager::CloseScreen(engine::GameObject* screen, bool pDirectly) {
    // A screen carrying AppearWithBrushes is only told to hide and is not deactivated here, so
    // isShown can still be true right after this call. Closing it again while it slides does not
    // restart the slide. Without that component, or with pDirectly, it goes inactive at once.
    if (!screen || !screen->activeSelf()) return;
    auto* slide = screen->getComponent<AppearWithBrushes>();
    if (slide && !pDirectly) {
        if (!slide->isHiding()) slide->Hide();
        return;
    }
    screen->setActive(false);
}

// Leaves the launch menu, the bottom bar and the header object itself as they are; of the header
// only the story part is hidden. Screens with a slide may still be on their way out when this
// returns.
void ScreensManager::CloseAllScreen() {
    if (TopUI) TopUI->HideStoryHeader();
    if (connexionButton) connexionButton->setActive(false);
    if (game) game->hide();
    if (galleryMenu && isShown(engine::Ref<engine::GameObject>(&galleryMenu->gameObject())))
        CloseScreen(&galleryMenu->gameObject());
    if (levelSelectionMenu) CloseScreen(&levelSelectionMenu->gameObject());
    if (rotateButton) rotateButton->gameObject().setActive(false);
    if (quickOptions) quickOptions->gameObject().setActive(false);
    closeTitleMenu();
    for (auto* screen : {&scoreMenu, &optionsMenu, &shopScreen, &statScreen, &achievScreen, &playMenu, &madnessMenu})
        if (isShown(*screen)) CloseScreen(screen->get());
    if (isShown(storyMenu)) {
        // The story is closed while its object is still active, and deactivated only afterwards.
        if (auto* story = storyMenu->getComponent<SimpleStory>()) story->Close();
        storyMenu->setActive(false);
    }
    if (isShown(personnalScreen)) closePersonnalScreen();
}

void ScreensManager::closeTitleMenu() {
    if (connexionButton) connexionButton->setActive(false);
    // Runs even when the title is already hidden, so each call brings the back button back, except
    // while the launch menu is shown.
    if (backButton && !isShown(launchMenu)) backButton->setActive(true);
    CloseScreen(titleMenu.get());
}

void ScreensManager::closePersonnalScreen() {
    CloseScreen(personnalScreen.get());
    if (TopUI) TopUI->setPersonnalButtonImage(true);
}

void ScreensManager::ExpandTopHeader() {
    if (!TopUI) return;
    // The header's three movements share TopUITween; killing the running one first keeps two
    // tweens from driving the same y.
    TopUITween.kill();
    TopUITween = engine::tween::anchoredMoveYTo(TopUI->transform(), 0, 0.3f).setEase(Ease::OutSine);
}

void ScreensManager::HideTopHeader() {
    if (!TopUI) return;
    TopUITween.kill();
    // y 150 lies above the resting place at 0. The header stays active there, so topHeaderIn would
    // return early and ExpandTopHeader is the way to bring it down.
    TopUITween = engine::tween::anchoredMoveYTo(TopUI->transform(), 150, 0.3f).setEase(Ease::OutSine);
}

void ScreensManager::topHeaderIn() {
    // An active header is left where it is; the entrance from y 100 plays only for one that was
    // deactivated.
    if (!TopUI || TopUI->gameObject().activeSelf()) return;
    TopUI->gameObject().setActive(true);
    TopUITween.kill();
    engine::Transform& t = TopUI->transform();
    t.setAnchoredPosition({t.anchoredPosition().x, 100});
    TopUITween = engine::tween::anchoredMoveYTo(t, 0, 0.5f).setEase(Ease::OutSine);
}

void ScreensManager::bottomBarIn() {
    // Same rule as for the header, mirrored: the bar enters from y -100, below its resting place.
    if (!bottomUI || bottomUI->activeSelf()) return;
    bottomUI->setActive(true);
    bottomUITween.kill();
    engine::Transform& t = bottomUI->transform();
    t.setAnchoredPosition({t.anchoredPosition().x, -100});
    bottomUITween = engine::tween::anchoredMoveYTo(t, 0, 0.5f).setEase(Ease::OutCirc);
}

void ScreensManager::FadeBackground(float pTime) {
    if (!fadeBackground) return;
    fadeBackground->gameObject().setActive(true);
    engine::Image& image = *fadeBackground;
    // A fade still running is dropped first, so a second call starts from the alpha reached so
    // far. With pTime 1 the image turns opaque in 0.5 s, holds for 0.5 s and clears in another 0.5
    // s, one and a half times pTime in all.
    engine::tween::killTweensOf(image);
    auto fade = engine::tween::sequence(image);
    fade.append(engine::tween::fadeTo(image, 1.0f, pTime / 2));
    fade.append(engine::tween::fadeTo(image, 0.0f, pTime / 2).setDelay(pTime / 2));
}

// ---- timing routines ----

engine::Routine ScreensManager::makeUiResponsiveAgain() {
    co_await engine::waitSeconds(0.5);
    canUIRespond = true;
}

engine::Routine ScreensManager::waitAndCloseAllScreen(float pDelay) {
    co_await engine::waitSeconds(pDelay);
    CloseAllScreen();
}

engine::Routine ScreensManager::waitAndActive(engine::Ref<engine::GameObject> object, bool pValue, float pDelay) {
    co_await engine::waitSeconds(pDelay);
    // Tested after the wait rather than before it, since the object may be gone by then.
    if (object) object->setActive(pValue);
}

// ---- remote madness season ----

void ScreensManager::RemoteMadnessSeason(const std::string& value) {
    // Only a season the server really names may replace the stored one (and
    // so reset its score): an empty answer or "no_season" leaves it alone.
    if (value.empty()) return;
    LocalInfo* settings = DataContext::current().localInfo;
    if (settings && value != "no_season" && value != settings->currentSeason) {
        settings->currentSeason = value;
        settings->currentMadnessScore = 0;
    }
    // Kept for "no_season" as well, so this answer can differ from the season in the local
    // settings. Without local settings it is the only thing updated.
    remoteMadnessSeason = value;
}

void ScreensManager::RedownloadAllLevels() {
    if (!ContentManager::instance || !SaveManager::Instance) {
        engine::Log::error("nothing re-downloaded: the content or the save manager is missing");
        return;
    }
    BrimselWeekCheck::RedownloadAllLevels(SaveManager::Instance->storage(), *ContentManager::instance);
}

// ---- what the board asks ----

void ScreensManager::ActivateRandomProMode(bool isRandomPro) {
    if (TopUI) TopUI->ActivateRandomProMode(isRandomPro);
}

void ScreensManager::UpdateRandomProScore() {
    if (TopUI) TopUI->UpdateRandomProScore();
}

void ScreensManager::setCameraBackgroundColor(engine::Color color) {
    if (mainCamera) mainCamera->backgroundColor = color;
}

void ScreensManager::reloadMenuScene() {
    // The switcher cannot rebuild its own scene; the reload is a callback set from outside, and
    // without one the request is only logged.
    if (onReloadScene)
        onReloadScene();
    else
        engine::Log::error("ScreensManager: the scene cannot be reloaded here");
}

// ---- what the cat asks ----

void ScreensManager::makeOptionTabsInteractable() {
    if (quickOptions) quickOptions->makeTabsInteractable();
}

engine::Vec2 ScreensManager::worldToViewportPoint(engine::Vec3 world) const {
    if (mainCamera) return mainCamera->worldToViewportPoint(world);
    // Without a camera the world position is read as pixels: x 540 on a 1080 wide screen gives
    // 0.5. A zero screen size divides by 1 instead.
    const engine::ScreenInfo& screen = scene().screen();
    return {world.x / static_cast<float>(screen.width > 0 ? screen.width : 1),
            world.y / static_cast<float>(screen.height > 0 ? screen.height : 1)};
}
