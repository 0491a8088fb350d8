// The quick options panel, the themes and the camera colour.
#include "cat/CatAvatar.h"
#include "cat/ShopScreen.h"
#include "data/CustomisationSO.h"
#include "data/DataContext.h"
#include "data/PlayerInfo.h"
#include "platform/core/Scene.h"
#include "platform/tween/Tweens.h"
#include "screens/LevelSelection.h"
#include "screens/MainCamera.h"
#include "screens/Options.h"
#include "screens/Painting.h"
#include "screens/ScreensManager.h"
#include "screens/ThemeColorImage.h"
#include "screens/TopHeader.h"
#include "screens/UiSprites.h"

namespace {

// Gives the distance the options panel slides. Without a canvas, the screen width in pixels stands
// in for it.
float canvasWidth(const engine::Ref<engine::GameObject>& canvas, engine::Scene& scene) {
    if (canvas) return canvas->transform().rectSize().x;
    return static_cast<float>(scene.screen().width);
}

// Walks the scene from its roots; the false asks for active objects only. The pointers belong to
// the scene, so use them at once and do not keep them.
template <class T>
std::vector<T*> activeComponents(engine::Scene& scene) {
    std::vector<T*> found;
    for (engine::GameObject* root : scene.roots()) {
        auto more = root->getComponentsInChildren<T>(false);
        found.insert(found.end(), more.begin(), more.end());
    }
    return found;
}

}  // namespace

// Opens the quick options, over a level or over a menu. False heads for the customisation tab;
// DisplayChests and DisplayWonChest pass true because they pick their own content afterwards.
void ScreensManager::DisplayOption(bool isNotAimingForCusto) {
    if (!quickOptions) return;
    if (personnalScreenButton) personnalScreenButton->interactable = !isLevelViewShown();
    engine::Transform& panel = quickOptions->transform();
    // A closing slide may still be running. Left alive, it would end in HideOption and switch off
    // the panel just opened.
    engine::tween::killTweensOf(panel);
    quickOptions->gameObject().setActive(true);
    duringTransitionQuickOption = false;
    const float width = canvasWidth(canvasUI, scene());
    auto slide = engine::tween::sequence(panel);
    // The short first move puts the panel out of view, one canvas width to the left (-1920 on a
    // canvas 1920 wide), so the second one slides in from there wherever an interrupted slide had
    // left it.
    slide.append(engine::tween::localMoveXTo(panel, -width, 0.01f));
    slide.append(engine::tween::moveXTo(panel, optionXInitPosition, 0.3f));
    quickOptionsTween = slide;
    if (!isNotAimingForCusto && quickOptions->custoToggle) {
        // A toggle that is already on would not change state, so its content is asked for
        // directly.
        if (quickOptions->custoToggle->isOn())
            quickOptions->DisplayCustoContent(true);
        else
            quickOptions->custoToggle->setIsOn(true);
    }
    // CloseOption lifts this pause, provided the level is still in view and not over.
    if (game) game->setPause(true);
    if (TopUI) TopUI->DisplayMenuUI();
    CatAvatar* cat = CatAvatar::Instance;
    if (cat && !(game && game->isInHypotheseMode()) && cat->bubbleTxt) cat->bubbleTxt->Hide();
    if (cat) cat->MoveToCenterOption();
}

void ScreensManager::ToggleOption() {
    if (isQuickOptionsShown())
        CloseOption(false);
    else
        DisplayOption(false);
}

void ScreensManager::DisplayChests() {
    DisplayOption(true);
    if (quickOptions && quickOptions->chestToggle) quickOptions->chestToggle->setIsOn(true);
}

void ScreensManager::DisplayWonChest(int pIndex, const std::string& pTitle) {
    (void)pTitle;  // the panel shows the chest, not a title
    DisplayOption(true);
    if (quickOptions) quickOptions->DisplayWonChest(pIndex);
}

// Slides the panel out and puts back the cat, header and board that suit the screen beneath. With
// true, the menu state is taken even over a level, which callers about to quit it need.
void ScreensManager::CloseOption(bool pForceCatInMenu) {
    if (!quickOptions) return;
    quickOptions->HidePictureContent();
    // Stays true until the slide ends in HideOption, or until DisplayOption cuts it short.
    duringTransitionQuickOption = true;
    quickOptionsTween.kill();
    engine::tween::killTweensOf(quickOptions->transform());
    quickOptionsTween = engine::tween::localMoveXTo(quickOptions->transform(), -canvasWidth(canvasUI, scene()), 0.2f)
                            .onComplete([this] { HideOption(); });
    CatAvatar* cat = CatAvatar::Instance;
    if (!isShown(launchMenu)) {
        // The shop is open but none of its sections is, which would leave it blank, so the
        // customisation section is shown.
        if (isShown(shopScreen) && shop && !shop->isTitleShown() && !shop->isCustoShown() &&
            !shop->isDisplayingCoins && !shop->isDezOvaShown()) {
            shop->DisplayCustoShop();
        } else if (!isLevelViewShown() || pForceCatInMenu) {
            if (cat) cat->MoveToLeftBottomCorner(false);
            if (TopUI) TopUI->DisplayMenuUI();
        } else {
            if (game) game->setBoardShown(true);
            if (cat && game) cat->MoveToLeftTopCornerGame(game->boardCatCorner(), false);
            if (TopUI) TopUI->DisplayGameUI();
            // A finished level stays paused.
            if (game && !game->isLevelOver()) game->setPause(false);
        }
    }
    quickOptions->makeTabsInteractable();
    quickOptions->clearCustomisationListing();
    // Saves on each close, since the panel is where settings and customisation change.
    DataContext::current().save();
}

void ScreensManager::HideOption() {
    if (quickOptions) quickOptions->gameObject().setActive(false);
    duringTransitionQuickOption = false;
}

// Without pMustSave this is a preview: the theme is applied but the profile keeps its own index,
// so a later UpdateTheme() returns to the stored one.
void ScreensManager::changeTheme(int pThemeIndex, bool pMustSave) {
    if (pMustSave)
        if (PlayerInfo* profile = DataContext::current().profile) profile->themeIndex = pThemeIndex;
    UpdateTheme(pThemeIndex);
}

void ScreensManager::UpdateTheme(int pThemeIndex) {
    const PlayerInfo* profile = DataContext::current().profile;
    if (!profile) return;
    applyThemeStruct(profile->getTheme(pThemeIndex));
}

void ScreensManager::applyThemeStruct(const ThemesSO::ThemeStruct& theme) {
    // The launch screen keeps its own camera colour.
    if (!isShown(launchMenu)) setCameraBackgroundColor(theme.lightColor);
    if (TopUI && TopUI->background) TopUI->background->sprite = UiSprites::of(scene()).get(theme.headerSprite);
    // Reaches the images and paintings active at this moment; hidden ones are passed over.
    for (ThemeColorImage* themed : activeComponents<ThemeColorImage>(scene())) themed->UpdateColor(theme);
    for (Painting* painting : activeComponents<Painting>(scene())) painting->changeFrame(theme);
}

// Applies the stored theme, or theme 0 when its id is not in the catalogue or there is no
// catalogue. An id of 12 that is no longer listed therefore gives theme 0; the stored id is not
// overwritten.
void ScreensManager::UpdateTheme() {
    const DataContext& context = DataContext::current();
    if (!context.profile) return;
    const int id = context.profile->themeIndex;
    bool known = false;
    if (context.catalogue)
        for (const auto& item : context.catalogue->listOfThemes)
            if (item.id == id) known = true;
    UpdateTheme(known ? id : 0);
}

void ScreensManager::UpdateCameraColor() {
    const PlayerInfo* profile = DataContext::current().profile;
    if (!profile) return;
    setCameraBackgroundColor(profile->getCurrentTheme().lightColor);
}
