/*
 * Runs a panel of pages of which one shows at a time, with four tab toggles wired up in awake. A
 * tab operation puts the photo page away if it leaves it, then shows its own page through
 * showOnly. The customisation and theme tabs share one listing panel whose routineIsWorking flag
 * acts as a lock: while it is set, neither tab starts another listing. Enabling the panel chooses
 * between the menu and the level objects; disabling it resumes a level still in play and saves.
 */
#include "screens/Options.h"

#include "cat/CatAvatar.h"
#include "cat/QuickCustoCat.h"
#include "cat/SaveThisCatButton.h"
#include "data/DataContext.h"
#include "data/LocalInfo.h"
#include "data/PlayerInfo.h"
#include "platform/tween/Tweens.h"
#include "screens/LevelSelection.h"
#include "screens/ScreensManager.h"
#include "screens/SoundManager.h"

namespace {
void hideCatBubble() {
    if (CatAvatar::Instance) CatAvatar::Instance->hideBubble();
}
}  // namespace

void Options::awake() {
    if (custoToggle)
        custoToggle->onValueChanged.addPersistentListener(*this, [this](bool on) {
            // The toggle also reports being switched off. Only switching on shows a page, so the
            // tab being left does nothing.
            if (on) DisplayCustoContent(true);
        });
    if (themeToggle)
        themeToggle->onValueChanged.addPersistentListener(*this, [this](bool on) {
            if (on) DisplayThemeContent(true);
        });
    if (chestToggle)
        chestToggle->onValueChanged.addPersistentListener(*this, [this](bool on) {
            if (on) DisplayChestContent();
        });
    if (pictureToggle)
        pictureToggle->onValueChanged.addPersistentListener(*this, [this](bool on) {
            if (on) DisplayPictureContent();
        });
}

void Options::start() {
    // A toggle that changes runs its bound action, which stores the same value again.
    const DataContext& context = DataContext::current();
    if (blindToggle && context.profile) blindToggle->setIsOn(context.profile->colorBlind);
    if (const LocalInfo* local = context.localInfo) {
        if (soundToggle) soundToggle->setIsOn(local->soundOn);
        if (musicToggle) musicToggle->setIsOn(local->musicOn);
        if (recolorToggle) recolorToggle->setIsOn(local->recolorOn);
    }
}

void Options::onEnable() {
    ScreensManager* screens = ScreensManager::instance;
    // An empty menu list leaves both lists untouched, even when the level list has entries.
    if (!screens || !screens->game || listOfMenuGameObject.empty()) return;
    const bool inLevel = screens->isLevelViewShown();
    for (auto& object : listOfMenuGameObject)
        if (object) object->setActive(!inLevel);
    for (auto& object : listOfGameGameObject)
        if (object) object->setActive(inLevel);
}

void Options::onDisable() {
    // A won or lost level waits to be left: it never resumes under the panel.
    ScreensManager* screens = ScreensManager::instance;
    if (screens && screens->game && screens->isLevelViewShown() && !screens->game->isLevelOver())
        screens->game->resume();
    DataContext::current().save();
    backgroundTextImageTween.kill();
}

void Options::answerSwitch(const engine::Ref<engine::Toggle>& toggle, bool on, const char* onKey,
                           const char* offKey) {
    if (!ScreensManager::instance) return;
    // Toggles can also be set by code, as start does, and their bound actions run then too.
    // Testing that both the page and the toggle are visible keeps the click and the cat's words
    // for a switch the player can see.
    if (!optionUI || !optionUI->activeInHierarchy() || !toggle || !toggle->gameObject().activeInHierarchy()) return;
    if (SoundManager::Instance) SoundManager::Instance->playSound(SoundManager::CLIC);
    if (CatAvatar::Instance) CatAvatar::Instance->Speak(DataContext::current().text(on ? onKey : offKey), 2);
}

void Options::SetSound(bool pSoundActive) {
    if (SoundManager::Instance) SoundManager::Instance->setSoundActive(pSoundActive);
    answerSwitch(soundToggle, pSoundActive, "sound_on", "sound_off");
}

void Options::SetMusic(bool pSoundActive) {
    if (SoundManager::Instance) SoundManager::Instance->setMusicActive(pSoundActive);
    answerSwitch(musicToggle, pSoundActive, "music_on", "music_off");
}

void Options::SetRecolorOn(bool pValue) {
    if (PlayerInfo* profile = DataContext::current().profile) profile->setRecolorOn(pValue);
}

// Compares object pointers over the five pages, so the matching one goes on and the rest go off.
// An empty reference hides them all. The won-chest panel is not among the pages, so callers must
// switch it themselves.
void Options::showOnly(const engine::Ref<engine::GameObject>& page) {
    for (auto* each : {&optionUI, &custoContent, &chestUI, &feedCatUI, &pictureContent})
        if (*each) (*each)->setActive(each->get() == page.get());
}

void Options::DisplayOptionContent() {
    // This must come before showOnly: HidePictureContent returns early once the page is inactive,
    // and the cat would then stay in its photo position.
    HidePictureContent();
    if (chestWonUI) chestWonUI->setActive(false);
    showOnly(optionUI);
}

void Options::DisplayCustoContent(bool isActive) { displayListingTab(isActive, false); }

void Options::DisplayThemeContent(bool isActive) { displayListingTab(isActive, true); }

void Options::displayListingTab(bool isActive, bool themes) {
    const engine::Ref<engine::Toggle>& own = themes ? themeToggle : custoToggle;
    // All refusals are tested before anything changes, so a refused call leaves the page, the
    // message and the toggles as they were.
    if ((customizationUI && customizationUI->routineIsWorking) || !isActive || (own && !own->interactable)) return;
    // The listing makes them usable again when it ends.
    if (custoToggle) custoToggle->interactable = false;
    if (themeToggle) themeToggle->interactable = false;
    if (chestWonUI) chestWonUI->setActive(false);
    HidePictureContent();
    showOnly(custoContent);
    // Cats and themes use the same page and panel; only the kind passed here and the message
    // differ.
    if (customizationUI) customizationUI->startListing(themes ? Constants_quilmar::Themes : Constants_quilmar::Cats);
    // A panel that could not list (hidden options) must not keep the tabs locked.
    if (!customizationUI || !customizationUI->routineIsWorking) makeTabsInteractable();
    DisplayMessage(DataContext::current().text(themes ? "choose_theme" : "touch_me_for_custo"));
    hideCatBubble();
}

void Options::DisplayChestContent() {
    HidePictureContent();
    showOnly(chestUI);
    DisplayMessage("");
    // Leaving a tab in the middle of a listing could leave both toggles unusable and the flag set,
    // so the chest tab releases both.
    makeTabsInteractable();
    clearCustomisationListing();
}

// Only lowers the flag and stops nothing itself. displayListingTab refuses to start while the flag
// is up.
void Options::clearCustomisationListing() {
    if (customizationUI) customizationUI->routineIsWorking = false;
}

void Options::DisplayFeedCatContent() {
    HidePictureContent();
    if (chestWonUI) chestWonUI->setActive(false);
    showOnly(feedCatUI);
    DisplayMessage(DataContext::current().text("feed_the_cat"));
    hideCatBubble();
}

void Options::DisplayWonChest(int chestType) {
    DisplayChestContent();
    // DisplayChestContent does not touch the won-chest panel, so it is switched on here, over the
    // chest page.
    if (chestWonUI) chestWonUI->setActive(true);
    if (chestWon) chestWon->Init(chestType, 1);
}

void Options::DisplayPictureContent() {
    // Tested before showOnly activates the page, so the cat moves and the message clears only on
    // the way in, not when the tab is chosen again.
    if (pictureContent && !pictureContent->activeSelf()) {
        if (CatAvatar::Instance) CatAvatar::Instance->moveForPicture();
        DisplayMessage("");
        hideCatBubble();
    }
    // Showing the page puts the saved look the cat wears, if any, on the widget.
    if (chestWonUI) chestWonUI->setActive(false);
    showOnly(pictureContent);
    if (ScreensManager* screens = ScreensManager::instance; screens && screens->levelSelectionMenu)
        screens->levelSelectionMenu->createANewPainting();
}

// Does nothing unless the page is showing, so other tabs can call it without checking and the cat
// moves back once per visit.
void Options::HidePictureContent() {
    if (!pictureContent || !pictureContent->activeSelf()) return;
    pictureContent->setActive(false);
    if (CatAvatar::Instance) CatAvatar::Instance->MoveToCenterOption();
    if (ScreensManager* screens = ScreensManager::instance; screens && screens->levelSelectionMenu)
        screens->levelSelectionMenu->createANewPainting();
}

void Options::makeTabsInteractable() {
    if (custoToggle) custoToggle->interactable = true;
    if (themeToggle) themeToggle->interactable = true;
}

void Options::DisplayMessage(const std::string& pString) {
    if (!nameText) return;
    nameText->text = pString;
    if (!backgroundTextImage) return;
    // Stops a fade still running from an earlier message; otherwise two tweens would write the
    // same colour.
    backgroundTextImageTween.kill();
    engine::Color start = nameText->color;
    backgroundTextImage->color = start;
    // The backing holds the text's colour for 0.2 seconds, then fades for 0.3, so it is settled
    // after half a second. An empty message runs the fade too.
    backgroundTextImageTween =
        engine::tween::colorTo(*backgroundTextImage, engine::Color(0, 0, 0, 0.25f), 0.3f).setDelay(0.2f);
}
