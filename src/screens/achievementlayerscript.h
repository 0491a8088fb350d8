#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/ui/ScrollRect.h"

// The achievements screen: one row per achievement, built when the screen
// opens and removed when it is left.
class achievementlayerscript : public engine::Component {
public:
    static achievementlayerscript* instance;

    engine::Prefab achievementPrefab;  // an achievElem row
    engine::Ref<engine::GameObject> achievementboard;
    // The rows' scroll view, shown from its first row at each opening.
    engine::Ref<engine::ScrollRect> scrollRect;

    void init();
    void emptyallstuff();

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
};
