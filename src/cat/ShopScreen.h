#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "screens/SpawnableBehaviour.h"

class CustomisationShopScreen;
class DezOvaStand;

// The shop: its title page leads to the customisation page and the DezOva
// page; its coin page trades magic brushes for coins, 5 coins a brush. A
// trade is one step with its save: brushes and coins reach the disk together.
class ShopScreen : public SpawnableBehaviour {
public:
    static constexpr int COINS_PER_BRUSH = 5;

    engine::Ref<engine::GameObject> titleShopScreen;
    engine::Ref<CustomisationShopScreen> custoShopScreen;
    engine::Ref<engine::GameObject> buttonCusto;
    engine::Ref<engine::Button> tradeButton;
    engine::Ref<engine::Button> tradeAllButton;
    bool isDisplayingCoins = false;
    // Beyond the scene's fields: the coin page and the DezOva page objects,
    // the DezOva page's two stands, and the selection's name, price and
    // buttons, which the customisation and DezOva pages share.
    engine::Ref<engine::GameObject> coinPage;
    engine::Ref<engine::GameObject> dezOvaPage;
    engine::Ref<DezOvaStand> dezOvaStand, dezOvaStand_2;
    engine::Ref<engine::GameObject> selectionActions;

    void DisplayTitle();
    void DisplayCustoShop();
    void displayKitCatShop();
    void DisplayCoinShop();
    void UpdateTradeButton();
    void TradeAction(int pNbBrushes);
    void TradeAction() { TradeAction(1); }
    void TradeAllAction();

    bool isTitleShown() const;
    bool isCustoShown() const;
    bool isDezOvaShown() const;

protected:
    void onEnable() override;
    // Spawned objects are not handed back on disable.
    void onDisable() override {}
};
