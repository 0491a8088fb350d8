#include "screens/Options.h"

#include "cat/CatAvatar.h"
#include "cat/ChestWon.h"
#include "data/DataContext.h"
#include "data/LocalInfo.h"
#include "data/PlayerInfo.h"
#include "platform/tween/Tweens.h"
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
            if (on) DisplayCustoContent(true);
        });
    if (themeToggle)
        themeToggle->onValueChanged.addPersistentListener(*this, [this](bool on) {
            if (on) DisplayThemeContent();
        });
    if (chestToggle)
        chestToggle->onValueChanged.addPersistentListener(*this, [this](bool on) {
            if (on) DisplayChestContent();
        });
    if (pictureToggle)
        pictureToggle->onValueChanged.addPersistentListener(*this, [this](bool on) {
            if (on) showOnly(pictureContent);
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

void Options::showOnly(const engine::Ref<engine::GameObject>& page) {
    for (auto* each : {&optionUI, &custoContent, &themeContent, &chestUI, &feedCatUI, &pictureContent})
        if (*each) (*each)->setActive(each->get() == page.get());
}

void Options::DisplayOptionContent() {
    HidePictureContent();
    if (chestWonUI) chestWonUI->setActive(false);
    showOnly(optionUI);
}

void Options::DisplayCustoContent(bool fromToggle) {
    if (chestWonUI) chestWonUI->setActive(false);
    showOnly(custoContent);
    if (listCustomisation && !customisationListingRunning) listCustomisation(fromToggle);
}

void Options::DisplayThemeContent() {
    if (chestWonUI) chestWonUI->setActive(false);
    showOnly(themeContent);
}

void Options::DisplayChestContent() {
    HidePictureContent();
    if (chestWonUI) chestWonUI->setActive(false);
    showOnly(chestUI);
    DisplayMessage("");
    makeTabsInteractable();
    customisationListingRunning = false;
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
    if (chestWonUI) chestWonUI->setActive(true);
    if (chestWon) chestWon->Init(chestType, 1);
}

void Options::HidePictureContent() {
    if (pictureContent && pictureContent->activeSelf()) pictureContent->setActive(false);
}

void Options::makeTabsInteractable() {
    if (custoToggle) custoToggle->interactable = true;
    if (themeToggle) themeToggle->interactable = true;
}

void Options::DisplayMessage(const std::string& pString) {
    if (!nameText) return;
    nameText->text = pString;
    if (!backgroundTextImage) return;
    backgroundTextImageTween.kill();
    engine::Color start = nameText->color;
    backgroundTextImage->color = start;
    backgroundTextImageTween =
        engine::tween::colorTo(*backgroundTextImage, engine::Color(0, 0, 0, 0.25f), 0.3f).setDelay(0.2f);
}
