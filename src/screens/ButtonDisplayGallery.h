#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

// A title-screen entry button of a painting group: locked below player
// level 5 or until the basic group is complete when so marked, waiting while
// its group downloads, marked when new levels arrived; the weekly one also
// while the current week's painting is not downloaded. It can be used only
// when its lock rule passes and none of its group's downloads is pending, so
// a gallery is never opened while its database is being refilled.
class ButtonDisplayGallery : public engine::Component {
public:
    engine::Ref<engine::GameObject> newLevelsIndicator;
    engine::Ref<engine::Label> percentage;
    engine::Ref<engine::Label> title;
    engine::Ref<engine::Button> button;
    std::string defaultTitleTxt;  // the text key the title shows normally
    bool isLockedByLevel = false;
    bool isLockedByClassicPaintings = false;
    // The weekly entry: locked while the painting held is not the current
    // week's (its download failed or has not ended), so last week's painting
    // is never played as this week's.
    bool isLockedByWeekDownload = false;
    static constexpr const char* WEEK_MISSING_KEY = "button_weekNotDownloaded";
    bool hasDoneSynchro = false;
    int pendingDownloads = 0;  // started and not yet ended, well or not

    void WaitForSynchro();
    void SynchroDone();
    // A download of the group ended without new levels: the group holds what it held.
    void SynchroFailed();

protected:
    void awake() override;
    void onEnable() override;

private:
    bool weekMissing() const;
    void applyLockRule();
    void setInteractable(bool value);
    void showTitle(const std::string& key);
};
