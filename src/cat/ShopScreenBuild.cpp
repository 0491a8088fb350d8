/*
 * Creates the shop's object tree under one screen object and connects it to its two components,
 * ShopScreen and CustomisationShopScreen. The pages come first, all but the title inactive, and
 * then their contents. The customisation page is filled before the DezOva page is built, so the
 * component handed to the latter already has its labels and buttons. Button callbacks hold
 * references to the components, which must therefore live as long as the buttons can be pressed.
 */
#include "cat/ShopScreenBuild.h"

#include "cat/CustomisationShopScreen.h"
#include "cat/DezOvaPageBuild.h"
#include "cat/DezOvaStand.h"
#include "cat/ItemCustoShop.h"
#include "cat/ShopScreen.h"
#include "platform/core/Scene.h"
#include "platform/ui/GridLayoutGroup.h"
#include "screens/UiBuild.h"

using engine::GameObject;
using engine::Vec2;

namespace {


// The grid's rectangle follows from these: four columns make 4 * 180 + 3 * 20 = 780 wide, and
// three rows with a gap counted for each make 3 * (180 + 20) = 600 high.
constexpr float CELL = 180;
constexpr float GAP = 20;
constexpr int ROWS = 3;

// Splits its widgets between two parents: the grid, theme and merchandise button go on the page
// and hide with it, while the name, price and selection buttons go on the shared group.
void buildCustoPage(UiBuild& ui, GameObject& page, GameObject& actions, CustomisationShopScreen& custo,
                    std::function<void()> confirmBuy) {
    // Below the header and the back button, above the cat's corner.
    GameObject& grid = ui.rect(page, "Content", kTopLeft, {90, -300}, {4 * CELL + 3 * GAP, ROWS * (CELL + GAP)});
    auto& layout = grid.addComponent<engine::GridLayoutGroup>();
    layout.cellSize = {CELL, CELL};
    layout.spacing = {GAP, GAP};
    layout.constraint = engine::GridLayoutGroup::Constraint::FixedRowCount;
    layout.startAxis = engine::GridLayoutGroup::Axis::Horizontal;
    custo.content = &layout;
    custo.tilePrefab = ItemCustoShop::makePrefab();
    // One tile is placed in the grid at build time and kept as firstElement; the prefab itself
    // stays available in tilePrefab for more.
    GameObject& first = ui.scene().instantiate(custo.tilePrefab);
    first.setParent(&grid, false);
    custo.firstElement = first.getComponent<ItemCustoShop>();

    GameObject& theme = ui.rect(page, "ThemeGroup", kBottomRight, {-40, 440}, {400, 60});
    custo.themeGroup = &theme;
    custo.buttonThemeImage = &ui.image(theme, engine::Color::white(), "ui/panel");
    // The selection's name, price and buttons serve the DezOva page's stands too.
    custo.nameText = &ui.label(actions, "ItemName", "", kBottomRight, {-40, 380}, {400, 60}, 40);
    custo.priceText = &ui.label(actions, "ItemPrice", "", kBottomRight, {-40, 320}, {400, 60}, 40);
    // This button and the next two share one rectangle, so at most one of them may be active at a
    // time.
    custo.buyButton = &ui.button(actions, "BuyButton", "buy", kBottomRight, {-40, 200}, {400, 100}, std::move(confirmBuy));
    custo.buyMoreButton = &ui.button(actions, "BuyMoreButton", "buy_more", kBottomRight, {-40, 200}, {400, 100},
                                     [&custo] { custo.DisplayBuyCoins(); });
    custo.selectButton = &ui.button(actions, "SelectButton", "select", kBottomRight, {-40, 200}, {400, 100},
                                    [&custo] { custo.ValidSelectItem(); });
    // Hidden one by one although their parent starts inactive too: otherwise showing the group
    // would reveal all three on top of each other before anything is selected.
    for (auto* b : {&custo.buyButton, &custo.buyMoreButton, &custo.selectButton}) (*b)->gameObject().setActive(false);
    ui.button(page, "MerchandiseButton", "merchandise", kBottomRight, {-40, 90}, {400, 80},
              [&custo] { custo.SeeIrlShop(); });
}

}  // namespace

ShopScreen& buildShopScreen(UiBuild& ui, GameObject& shopObject, std::function<void()> confirmBuy) {
    ShopScreen& shop = shopObject.addComponent<ShopScreen>();

    GameObject& title = ui.stretch(shopObject, "TitlePage");
    shop.titleShopScreen = &title;
    GameObject& custoPage = ui.stretch(shopObject, "CustoPage");
    custoPage.setActive(false);
    CustomisationShopScreen& custo = custoPage.addComponent<CustomisationShopScreen>();
    // The two components point at each other, and both links are set before the contents that use
    // them are built.
    custo.shop = &shop;
    shop.custoShopScreen = &custo;
    GameObject& dezOva = ui.stretch(shopObject, "DezOvaPage");
    dezOva.setActive(false);
    shop.dezOvaPage = &dezOva;
    GameObject& coins = ui.stretch(shopObject, "CoinPage");
    coins.setActive(false);
    shop.coinPage = &coins;
    // A sibling of the pages, not a child: two of them use it, so hiding a page does not hide it.
    GameObject& actions = ui.stretch(shopObject, "SelectionActions");
    actions.setActive(false);
    shop.selectionActions = &actions;

    engine::Button& toCusto = ui.button(title, "CustoButton", "shop_custo", kCenter, {0, 300}, {520, 140},
                                        [&shop] { shop.DisplayCustoShop(); });
    shop.buttonCusto = &toCusto.gameObject();
    ui.button(title, "DezOvaButton", "shop_dezova", kCenter, {0, 100}, {520, 140}, [&shop] { shop.displayKitCatShop(); });
    ui.button(title, "CoinButton", "shop_coins", kCenter, {0, -100}, {520, 140}, [&shop] { shop.DisplayCoinShop(); });

    // The callback is moved along to the buy button and must not be used in this function
    // afterwards.
    buildCustoPage(ui, custoPage, actions, custo, std::move(confirmBuy));
    const DezOvaPage stands = buildDezOvaPage(ui, dezOva, custo);
    shop.dezOvaStand = stands.stand;
    shop.dezOvaStand_2 = stands.stand_2;

    // Under the coin page, so both trade buttons disappear with it. This one trades a single
    // brush, for 5 coins.
    shop.tradeButton = &ui.button(coins, "TradeButton", "trade_one", kCenter, {0, 200}, {560, 140},
                                  [&shop] { shop.TradeAction(); });
    shop.tradeAllButton = &ui.button(coins, "TradeAllButton", "trade_all", kCenter, {0, 20}, {560, 140},
                                     [&shop] { shop.TradeAllAction(); });
    return shop;
}
