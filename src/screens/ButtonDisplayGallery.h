#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

// A title-screen entry button of a painting group: locked below player
// level 5 or until the basic group is complete when so marked, waiting while
// its group downloads, marked when new levels arrived.
class ButtonDisplayGallery : public engine::Component {
public:
    engine::Ref<engine::GameObject> newLevelsIndicator;
    engine::Ref<engine::Label> percentage;
    engine::Ref<engine::Label> title;
    engine::Ref<engine::Button> button;
    std::string defaultTitleTxt;  // the text key the title shows normally
    bool isLockedByLevel = false;
    bool isLockedByClassicPaintings = false;
    bool hasDoneSynchro = false;

    void WaitForSynchro();
    void SynchroDone();

protected:
    void awake() override;
    void onEnable() override;

private:
    void setInteractable(bool value);
    void showTitle(const std::string& key);
};
