#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/Achievements.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/texture/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "screens/AchievementProgressionBar.h"

// One row of the achievements screen: its name and description, its
// progress in percent, and once complete its icon and its reward chest.
class achievElem : public engine::Component {
public:
    engine::Ref<engine::Label> poucentage, achievName, achievDescription;
    engine::Ref<engine::Image> achievIcon;
    engine::Ref<engine::GameObject> chest, validated, openedChest;
    engine::Ref<AchievementProgressionBar> progBar;
    engine::Ref<engine::Button> chestButton;
    // The pictures of the "Achievements" sheet, one per achievement id, for every row.
    static std::vector<std::shared_ptr<engine::Sprite>> sprites;

    void init(const Achievements& pachievement, int achievementNum);
    void openchest(int id);

    // The progress written as the row shows it: two decimals and "%".
    static std::string percentText(float percentage);
    static float percentOf(const Achievements& record);

protected:
    void awake() override;
};
