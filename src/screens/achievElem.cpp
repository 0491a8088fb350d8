#include "screens/achievElem.h"

#include <cstdio>

#include "data/DataContext.h"
#include "online/AchievementManager.h"
#include "platform/core/Scene.h"
#include "screens/LocalizedLabel.h"
#include "screens/UiSprites.h"

std::vector<std::shared_ptr<engine::Sprite>> achievElem::sprites;

namespace {
void showKey(const engine::Ref<engine::Label>& label, const std::string& key) {
    if (!label) return;
    LocalizedLabel* localized = label->gameObject().getComponent<LocalizedLabel>();
    if (!localized) localized = &label->gameObject().addComponent<LocalizedLabel>();
    localized->key = key;
    label->text = DataContext::current().text(key);
}
}  // namespace

void achievElem::awake() {
    // Loaded once for every row of the scene; a scene built again (or
    // another one in the same run) takes its own pictures.
    UiSprites& pictures = UiSprites::of(scene());
    if (sprites.size() != static_cast<std::size_t>(Constants_quilmar::ACHIEVEMENTS_NUMBER) ||
        sprites.front() != pictures.get("Achievements/0")) {
        sprites.clear();
        for (int id = 0; id < Constants_quilmar::ACHIEVEMENTS_NUMBER; ++id)
            sprites.push_back(pictures.get("Achievements/" + std::to_string(id)));
    }
    // An unfinished achievement has no reward to open: its chest stays hidden
    // until the row is filled as complete.
    if (chestButton) chestButton->gameObject().setActive(false);
}

float achievElem::percentOf(const Achievements& record) {
    if (record.thresholdValue <= 0) return record.isAchieved() ? 100.0f : 0.0f;
    return static_cast<float>(record.currentValue) / static_cast<float>(record.thresholdValue) * 100.0f;
}

std::string achievElem::percentText(float percentage) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f%%", static_cast<double>(percentage));
    return text;
}

void achievElem::init(const Achievements& pachievement, int achievementNum) {
    const std::string n = std::to_string(achievementNum + 1);
    const float p = percentOf(pachievement);
    showKey(achievDescription, "Achievements_description_" + n);
    showKey(achievName, "Achievements_title_" + n);
    if (progBar) progBar->updateSlider(p);
    if (p < 100.0f) {
        if (poucentage) poucentage->text = percentText(p);
        if (chestButton) chestButton->gameObject().setActive(false);
        return;
    }
    if (achievIcon) {
        if (achievementNum >= 0 && achievementNum < static_cast<int>(sprites.size()))
            achievIcon->sprite = sprites[static_cast<std::size_t>(achievementNum)];
        achievIcon->color = engine::Color::white();
    }
    if (poucentage) poucentage->gameObject().setActive(false);
    if (progBar) progBar->gameObject().setActive(false);
    if (!chestButton) return;
    chestButton->onClick.removeAllListeners();
    if (pachievement.giftWasOpened) {
        if (validated) validated->setActive(true);
        chestButton->gameObject().setActive(false);
    } else {
        chestButton->gameObject().setActive(true);
        chestButton->onClick.addListener(*this, [this, achievementNum] { openchest(achievementNum); });
    }
}

void achievElem::openchest(int id) {
    // The service gives the item or a chest, marks the gift opened and saves;
    // a gift it cannot give now stays closed.
    if (!AchievementManager::instance().openGift(id)) return;
    if (chestButton) {
        chestButton->onClick.removeAllListeners();
        chestButton->gameObject().setActive(false);
    }
    if (validated) validated->setActive(true);
}
