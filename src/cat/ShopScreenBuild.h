#pragma once

#include <functional>

class ShopScreen;
class UiBuild;

namespace engine {
class GameObject;
}

// The shop as the scene lays it out, on its screen object: the title page
// (customisation, DezOva and coin buttons), the customisation page (the tile
// grid, the selection's name and price, buy, buy-more, select and the
// merchandise link) and the coin page (the brush trade). `confirmBuy` is the
// buy button's scene binding: the coin confirmation.
ShopScreen& buildShopScreen(UiBuild& ui, engine::GameObject& shopObject, std::function<void()> confirmBuy);
