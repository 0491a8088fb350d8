#include "screens/ButtonDisplayGallery.h"

#include "data/DataContext.h"
#include "data/LocalInfo.h"
#include "data/PaintingsSO.h"
#include "data/PlayerInfo.h"

void ButtonDisplayGallery::awake() {
    if (!button) button = gameObject().getComponent<engine::Button>();
    if (title && defaultTitleTxt.empty()) defaultTitleTxt = title->text;
    showTitle(defaultTitleTxt);
}

void ButtonDisplayGallery::setInteractable(bool value) {
    if (button) button->interactable = value;
}

void ButtonDisplayGallery::showTitle(const std::string& key) {
    if (title) title->text = DataContext::current().text(key);
}

bool ButtonDisplayGallery::weekMissing() const {
    if (!isLockedByWeekDownload) return false;
    const LocalInfo* settings = DataContext::current().localInfo;
    // Week 0: no week known yet (never online); the painting held is played.
    return settings && settings->currentBrimselWeek != 0 &&
           settings->currentBrimselWeekDownloaded != settings->currentBrimselWeek;
}

void ButtonDisplayGallery::onEnable() {
    const DataContext& context = DataContext::current();
    if (!isLockedByClassicPaintings && newLevelsIndicator) newLevelsIndicator->setActive(hasDoneSynchro);
    if (isLockedByLevel) {
        const bool levelOpen = context.profile && context.profile->level > 4;
        const bool open = levelOpen && !weekMissing();
        setInteractable(open);
        showTitle(open ? defaultTitleTxt : levelOpen ? WEEK_MISSING_KEY : "button_locked");
    } else if (isLockedByClassicPaintings) {
        const PaintingsSO* basic = context.localInfo ? context.localInfo->basicPaintingSo.get() : nullptr;
        const bool open = basic && basic->GetNumberOfLevelDone() == basic->GetNumberOfLevel();
        setInteractable(open);
        showTitle(open ? defaultTitleTxt : "button_classicLocked");
    }
}

void ButtonDisplayGallery::WaitForSynchro() {
    setInteractable(false);
    if (defaultTitleTxt.empty() && title) defaultTitleTxt = title->text;
    showTitle("wait_for_synchro");
}

void ButtonDisplayGallery::SynchroDone() {
    if (weekMissing()) {
        setInteractable(false);
        showTitle(WEEK_MISSING_KEY);
        return;
    }
    setInteractable(true);
    if (!defaultTitleTxt.empty()) showTitle(defaultTitleTxt);
    if (newLevelsIndicator) newLevelsIndicator->setActive(true);
    hasDoneSynchro = true;
}
