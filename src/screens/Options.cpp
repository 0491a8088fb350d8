#include "screens/Options.h"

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

void Options::showOnly(const engine::Ref<engine::GameObject>& page) {
    for (auto* each : {&custoContent, &themeContent, &chestUI, &pictureContent})
        if (*each) (*each)->setActive(each->get() == page.get());
}

void Options::DisplayCustoContent(bool fromToggle) {
    showOnly(custoContent);
    if (listCustomisation && !customisationListingRunning) listCustomisation(fromToggle);
}

void Options::DisplayThemeContent() { showOnly(themeContent); }

void Options::DisplayChestContent() { showOnly(chestUI); }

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
