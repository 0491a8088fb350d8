/*
 * Decides whether a gallery entry can be tapped and which title it shows. The download calls
 * change one counter of pending downloads, and they and onEnable end in applyLockRule, which
 * recomputes the button and title from the counter, profile and settings. Each WaitForSynchro must
 * be matched by one SynchroDone or SynchroFailed, or the entry stays waiting.
 */
#include "screens/ButtonDisplayGallery.h"

#include "data/DataContext.h"
#include "data/LocalInfo.h"
#include "data/PaintingsSO.h"
#include "data/PlayerInfo.h"

void ButtonDisplayGallery::awake() {
    if (!button) button = gameObject().getComponent<engine::Button>();
    // A key already kept by an earlier WaitForSynchro stays, since the label may by then show the
    // waiting text.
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

void ButtonDisplayGallery::applyLockRule() {
    if (pendingDownloads > 0) {
        setInteractable(false);
        showTitle("wait_for_synchro");
        return;
    }
    // With level 4 the entry is locked and with level 5 open; a missing profile or basic group
    // counts as locked.
    const DataContext& context = DataContext::current();
    bool open = true;
    std::string key = defaultTitleTxt;
    if (isLockedByLevel) {
        open = context.profile && context.profile->level > 4;
        if (!open) key = "button_locked";
    } else if (isLockedByClassicPaintings) {
        const PaintingsSO* basic = context.localInfo ? context.localInfo->basicPaintingSo.get() : nullptr;
        open = basic && basic->GetNumberOfLevelDone() == basic->GetNumberOfLevel();
        if (!open) key = "button_classicLocked";
    }
    // The week is checked last, so an entry locked for another reason keeps that reason's title.
    if (open && weekMissing()) {
        open = false;
        key = WEEK_MISSING_KEY;
    }
    setInteractable(open);
    showTitle(key);
}

void ButtonDisplayGallery::onEnable() {
    if (!isLockedByClassicPaintings && newLevelsIndicator) newLevelsIndicator->setActive(hasDoneSynchro);
    applyLockRule();
}

void ButtonDisplayGallery::WaitForSynchro() {
    ++pendingDownloads;
    if (defaultTitleTxt.empty() && title) defaultTitleTxt = title->text;
    applyLockRule();
}

void ButtonDisplayGallery::SynchroDone() {
    // Stopping at zero matters: at -1, the next start would only reach 0 and leave the entry
    // usable during its download.
    if (pendingDownloads > 0) --pendingDownloads;
    hasDoneSynchro = true;
    if (newLevelsIndicator) newLevelsIndicator->setActive(true);
    applyLockRule();
}

void ButtonDisplayGallery::SynchroFailed() {
    if (pendingDownloads > 0) --pendingDownloads;
    applyLockRule();
}
