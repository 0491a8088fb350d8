#include "screens/achievementlayerscript.h"

#include "data/DataContext.h"
#include "data/LocalInfo.h"
#include "data/PaintingsSO.h"
#include "online/AchievementManager.h"
#include "platform/core/Scene.h"
#include "platform/ui/LayoutRebuilder.h"
#include "screens/achievElem.h"

achievementlayerscript* achievementlayerscript::instance = nullptr;

void achievementlayerscript::awake() {
    if (instance && instance != this) {
        engine::destroy(&gameObject());
        return;
    }
    instance = this;
}

void achievementlayerscript::onDestroy() {
    if (instance == this) instance = nullptr;
}

void achievementlayerscript::onEnable() {
    // MASTER follows the basic gallery's stars until its gift is opened.
    AchievementManager& achievements = AchievementManager::instance();
    const Achievements* master = achievements.getAchievement(Achievements::MASTER);
    const LocalInfo* local = DataContext::current().localInfo;
    if (master && !master->giftWasOpened && local && local->basicPaintingSo)
        achievements.checkAndReplaceAchievement(Achievements::MASTER, local->basicPaintingSo->numberOfStars, true);
    init();
}

void achievementlayerscript::onDisable() { emptyallstuff(); }

void achievementlayerscript::init() {
    if (!achievementboard) return;
    emptyallstuff();
    AchievementManager& achievements = AchievementManager::instance();
    for (int id = 0; id < Constants_quilmar::ACHIEVEMENTS_NUMBER; ++id) {
        engine::GameObject& row = scene().instantiate(achievementPrefab);
        row.setParent(achievementboard.get(), false);
        row.transform().localScale = {1, 1, 1};
        row.setActive(true);
        const Achievements* record = achievements.getAchievement(id);
        if (achievElem* elem = row.getComponent<achievElem>(); elem && record) elem->init(*record, id);
    }
    if (scrollRect) {
        engine::LayoutRebuilder::forceRebuildLayoutImmediate(*achievementboard);
        scrollRect->setVerticalNormalizedPosition(1);
    }
}

void achievementlayerscript::emptyallstuff() {
    if (!achievementboard) return;
    const auto rows = achievementboard->children();
    for (engine::GameObject* row : rows) {
        row->setParent(nullptr, false);
        engine::destroy(row);
    }
}
