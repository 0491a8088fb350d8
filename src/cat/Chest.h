#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "data/ChestSO.h"
#include "platform/anim/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

class ChestScreen;

namespace engine {
class Sprite;
}

// One chest widget of the chest page: the closed and open pictures, the
// button that taps it, and the coins that leave it once it is open (one coin
// particle per coin won). Its animator's "Open" state shows the open chest
// and plays the coins; "Closed" shows the closed one.
class Chest : public engine::Component {
public:
    bool isOpen = false;
    engine::Ref<ChestScreen> parentChestScreen;
    engine::Ref<engine::ParticleSystem> coinParticle;
    // The coin effect's main settings as the scene made them, stored at creation.
    struct MainModule {
        float startLifetime = 1;
        float rateOverTime = 0;
    } coinMainModuleParticle;
    engine::Ref<engine::Image> closeChestImage;
    engine::Ref<engine::Image> openChestImage;
    engine::Ref<engine::Button> chestButton;
    engine::Ref<engine::Animator> animator;

    // Beyond the scene's fields: the running event (the kits' event number,
    // 11 the Chinese new year, 15 the pirates; none: plain coins) and the
    // event coin pictures, the pictures of the table's records by name.
    std::function<int()> runningEvent;
    std::vector<std::shared_ptr<engine::Sprite>> ChineseEventCoinGfx;
    std::vector<std::shared_ptr<engine::Sprite>> PirateEventCoinGfx;
    std::function<std::shared_ptr<engine::Sprite>(const std::string& name)> sprites;

    static constexpr const char* COIN_PICTURE = "board/bonus/coin";
    static constexpr const char* CHINESE_COIN_PICTURES[] = {"board/bonus/coin_chinese", "board/bonus/ingot"};
    static constexpr const char* PIRATE_COIN_PICTURES[] = {"board/bonus/coin_pirate"};
    static constexpr int CHINESE_EVENT = 11;
    static constexpr int PIRATE_EVENT = 15;

    // The record shown; null before the first InitChest.
    const ChestSO::ChestClass* ChestClass() const { return chestClass; }
    bool IsOpen() const { return isOpen; }

    void InitChest(const ChestSO::ChestClass& record);
    void AddCoins(int n);
    void Shake();
    void Open();
    void Close();
    void Touch();

    // The widget's states and triggers: "Closed" (the default) and "Open",
    // each reached from any state by its trigger ("Open", "Close").
    static std::shared_ptr<const engine::AnimatorController> animatorController();

protected:
    void start() override;
    void update() override;

private:
    // The event's coin pictures replace the effect's sheet, added from the last to the first.
    void useEventCoins();
    void showState(bool open);

    const ChestSO::ChestClass* chestClass = nullptr;
    bool coinsPlayed_ = false;
    bool shownOpen_ = false;
};
