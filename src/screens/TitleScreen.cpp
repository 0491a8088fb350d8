/*
 * Chooses between the continue button and the classic buttons from the player's saved level, then
 * refreshes the week, progress and shop displays. onEnable also stores the saved level's gallery
 * in paintingSo, so LaunchContinueLevel depends on an earlier enabling. Launching hands painting
 * and level to the screen switcher before closing the title; deleting clears the save, writes it
 * out and swaps the two button groups through an animation. Player, local data and switcher are
 * fetched again in the methods that need them and may be null, which skips the step concerned.
 */
#include "screens/TitleScreen.h"

#include <algorithm>

#include "board/PaintThumbnail.h"
#include "data/ContentManager.h"
#include "data/DataContext.h"
#include "data/LocalInfo.h"
#include "data/PlayerInfo.h"
#include "online/AnalyticsManager.h"
#include "platform/ui/Image.h"
#include "platform/core/Log.h"
#include "platform/core/RandomSource.h"
#include "platform/core/Scene.h"
#include "platform/tween/Tweens.h"
#include "screens/LevelSelection.h"
#include "screens/ScreensManager.h"
#include "screens/TransformExtension.h"

namespace {
PlayerInfo* profile() { return DataContext::current().profile; }
}  // namespace

void TitleScreen::awake() {
    if (updateDezOva) updateDezOva();
}

void TitleScreen::start() {
    if (ScreensManager* screens = ScreensManager::instance) screens->ActivateTitleScreenConnectedFeatures();
}

void TitleScreen::onEnable() {
    const DataContext& context = DataContext::current();
    PlayerInfo* player = profile();
    if (player && player->continueLevelSaveData.HasAContinueLevel()) {
        const ContinueLevelSaveData& saved = player->continueLevelSaveData;
        if (continueButtonGO) continueButtonGO->setActive(true);
        if (ClassicButtonsGO) ClassicButtonsGO->setActive(false);
        // Kept in the member because LaunchContinueLevel reads the same gallery when the button is
        // pressed. It becomes null without a ContentManager, and the launch then does nothing.
        paintingSo = ContentManager::instance ? ContentManager::instance->getPaintingSO(saved.continueLevelPaintingGroup)
                                              : nullptr;
        // Painting ids start at 1 and list positions at 0, so id 3 is position 2. An id of 0 wraps
        // to a huge unsigned value, which the size test below rejects.
        const std::size_t position = static_cast<std::size_t>(saved.continuePaintingId - 1);
        if (paintingSo && position < paintingSo->listOfPainting.size() && basicContinuePainting)
            basicContinuePainting->drawTexture(paintingSo->listOfPainting[position], paintingSo, true,
                                               saved.continueLevelId, false, saved.continueLevelSlots, -1);
        if (continueButtonGO) {
            // DeleteContinuePainting leaves the button turned by 90 degrees about x. Stopping that
            // tween and turning back to 0 makes the button face the player again for a new saved
            // level.
            engine::tween::killTweensOf(continueButtonGO->transform());
            engine::tween::rotateTo(continueButtonGO->transform(), {0, 0, 0}, 0.1f);
        }
    } else {
        if (ClassicButtonsGO) ClassicButtonsGO->setActive(true);
        if (continueButtonGO) continueButtonGO->setActive(false);
        // Runs as a routine so that the 0.6 second wait does not hold up the rest of this method.
        startRoutine(showStoryButton());
    }
    // Weeks count from 1: before the first answer of the server the week is
    // unknown (0), and "Week 0" would name a week that does not exist.
    if (weekNumberText && player) {
        const int week = player->getCurrentWeek();
        weekNumberText->text = week > 0 ? context.text("week") + " " + std::to_string(week) : std::string();
    }
    if (ScreensManager* screens = ScreensManager::instance) screens->UpdateTheme();
    UpdateGlobaleProgressionSlider();
    checkIfAdChestAvailable();
    if (updateNews) updateNews();
    if (newShopCat) {
        const std::uint32_t dezova = dezovaNumber ? dezovaNumber() : 0;
        // The cat shows when the number from dezovaNumber differs from the stored
        // itemVersionNumber. 0 stands for no number, also when the callback is unset, and keeps it
        // hidden, as does missing local data.
        newShopCat->setActive(context.localInfo && dezova != 0 && dezova != context.localInfo->itemVersionNumber);
    }
    if (loadRewardedAd) loadRewardedAd();
}

engine::Routine TitleScreen::showStoryButton() {
    co_await engine::waitSeconds(0.6);
    if (StoryButtonGo) TransformExtension::setXYScale(StoryButtonGo->transform(), 1, 1);
}

// Adds the three groups into one bar, leaving out a group that is not set. Basic and fresco count
// levels while years counts whole paintings: 20 of 100 basic levels and 3 of 12 years paintings,
// without fresco, give 23 of 112.
void TitleScreen::UpdateGlobaleProgressionSlider() {
    const LocalInfo* local = DataContext::current().localInfo;
    if (!globaleProgressionSlider || !local) return;
    const PaintingsSO* basic = local->basicPaintingSo.get();
    const PaintingsSO* years = local->yearsPaintingSo.get();
    const PaintingsSO* fresco = local->frescoPaintingSo.get();
    float maximum = 0, value = 0;
    if (basic) {
        maximum += static_cast<float>(basic->GetNumberOfLevel());
        value += static_cast<float>(basic->GetNumberOfLevelDone());
    }
    if (years) {
        maximum += static_cast<float>(years->GetNumberOfPainting());
        value += static_cast<float>(years->NumberOfPaintingDone());
    }
    if (fresco) {
        maximum += static_cast<float>(fresco->GetNumberOfLevel());
        value += static_cast<float>(fresco->GetNumberOfLevelDone());
    }
    // The maximum goes first, because the slider would cut a value that lies above its old
    // maximum.
    globaleProgressionSlider->setMaxValue(maximum);
    globaleProgressionSlider->setValue(value);
}

void TitleScreen::checkIfAdChestAvailable() {
    if (adChestButton) adChestButton->setActive(false);
}

void TitleScreen::hideContinuePainting() {
    if (continueButtonGO) continueButtonGO->setActive(false);
    if (ClassicButtonsGO) ClassicButtonsGO->setActive(true);
}

void TitleScreen::DisplayBrimselMenu() {
    ScreensManager* screens = ScreensManager::instance;
    const LocalInfo* local = DataContext::current().localInfo;
    if (screens && local) screens->DisplayGallerySelection(local->brimselPaintingSo.get(), false);
}

void TitleScreen::DisplayShopScreen() {
    if (ScreensManager* screens = ScreensManager::instance) screens->DisplayShopScreen();
    // The flag tells the two shops apart in the analytics: true for this one, false for the
    // customisation shop.
    if (AnalyticsManager* analytics = AnalyticsManager::Instance()) analytics->analyseOpeningStore(true);
}

void TitleScreen::DisplayShopCustoScreen() {
    if (ScreensManager* screens = ScreensManager::instance) screens->DisplayCustoShop();
    if (AnalyticsManager* analytics = AnalyticsManager::Instance()) analytics->analyseOpeningStore(false);
}

void TitleScreen::ChangeRandomPainting() {
    PaintThumbnail* thumbnail = RandomPainting ? RandomPainting->getComponent<PaintThumbnail>() : nullptr;
    const LocalInfo* local = DataContext::current().localInfo;
    const PaintingsSO* basic = local ? local->basicPaintingSo.get() : nullptr;
    if (!thumbnail || !basic || basic->listOfPainting.empty()) return;
    // The previous picture's objects are removed before the new one is drawn into the same
    // thumbnail. The checks above come first, so a missing or empty gallery leaves the old picture
    // standing.
    thumbnail->RemoveObjects();
    // The upper bound of range is exclusive: 12 paintings give positions 0 to 11, 200 paintings
    // give 0 to 39.
    const int choices = std::min<int>(40, static_cast<int>(basic->listOfPainting.size()));
    const int position = DataContext::current().randomSource().range(0, choices);
    thumbnail->drawTexture(basic->listOfPainting[static_cast<std::size_t>(position)], basic, false, -1, false, "", -1);
    if (engine::Image* image = thumbnail->paintedImage.get()) {
        // An unfinished fade from an earlier call would go on changing the same alpha, so it is
        // stopped before the image restarts from transparent and fades in over one second.
        engine::tween::killTweensOf(*image);
        image->color = engine::Color(1, 1, 1, 0);
        engine::tween::fadeTo(*image, 1, 1);
    }
}

void TitleScreen::DisplayOption() {
    if (ScreensManager* screens = ScreensManager::instance) screens->DisplayOptionMenu();
}

// Resumes the saved level. The save, the gallery, the position and the level are all checked
// before the switcher is touched, so a failed launch leaves the title open and the switcher's
// current painting unchanged.
void TitleScreen::LaunchContinueLevel() {
    PlayerInfo* player = profile();
    ScreensManager* screens = ScreensManager::instance;
    if (!player || !screens) return;
    const ContinueLevelSaveData& saved = player->continueLevelSaveData;
    // No saved painting or no gallery ends quietly; a position past the end of the list is logged
    // below, since save and gallery then disagree.
    if (saved.continuePaintingId <= 0 || !paintingSo || paintingSo->listOfPainting.empty()) return;
    const std::size_t position = static_cast<std::size_t>(saved.continuePaintingId - 1);
    if (position >= paintingSo->listOfPainting.size()) {
        engine::Log::error("LaunchContinueLevel: the level in progress names painting " +
                           std::to_string(saved.continuePaintingId) + ", which its database does not hold");
        return;
    }
    const PaintingStructClass painting = paintingSo->listOfPainting[position];
    const LevelStructClass* level = PaintingsSO::getLevel(saved.continueLevelId, painting);
    if (!level) {
        engine::Log::error("LaunchContinueLevel: painting " + std::to_string(painting.id) + " has no level");
        return;
    }
    // The switcher receives the gallery and painting before the launch starts, so its current
    // selection already matches the level being opened.
    screens->currentPaintingSO = paintingSo;
    screens->currentPaintingStruct = painting;
    // After the level the wall shows the gallery this painting belongs to.
    if (screens->levelSelectionMenu)
        screens->levelSelectionMenu->currentFirstPaintingIndex =
            LevelSelection::galleryFirstPaintingId(*paintingSo, painting.id);
    screens->FadeBackground(0.3f);
    const LocalInfo* local = DataContext::current().localInfo;
    // On the switcher: the title's own object goes away as the title closes.
    screens->startLevelLaunch(painting, *level, player->isRandom, local && local->isStory);
    screens->closeTitleMenu();
}

void TitleScreen::DeleteContinuePainting() {
    PlayerInfo* player = profile();
    if (!player) return;
    // The save is cleared before the animation, so leaving the screen halfway cannot bring the
    // level back.
    player->resetContinueLevel();
    // The player asked for it: the deletion must survive a restart.
    DataContext::current().save();
    if (continueButtonGO) {
        engine::tween::killTweensOf(continueButtonGO->transform());
        // The button turns edge-on in 0.3 seconds, and the swap waits for that end so the turn
        // stays visible.
        engine::tween::rotateTo(continueButtonGO->transform(), {90, 0, 0}, 0.3f).onComplete([this] {
            hideContinuePainting();
        });
    }
    if (ClassicButtonsGO) {
        engine::tween::killTweensOf(ClassicButtonsGO->transform());
        // The delay of 0.4 seconds starts the punch 0.1 seconds after the swap, once the classic
        // buttons are active.
        engine::tween::punchRotation(ClassicButtonsGO->transform(), {45, 0, 0}, 0.3f, 10, 1).setDelay(0.4f);
    }
}
