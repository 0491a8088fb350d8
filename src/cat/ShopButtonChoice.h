#pragma once

// The one button the shop's customisation page offers for a selection:
// buy when the player can pay the rule price, buy more coins when not, select
// for an owned item that is not worn, none for the one worn.
enum class SHOP_BUTTON { None, Buy, BuyMore, Select };

inline SHOP_BUTTON chooseShopButton(bool owned, bool equipped, int coins, int rulePrice) {
    if (!owned) return coins >= rulePrice ? SHOP_BUTTON::Buy : SHOP_BUTTON::BuyMore;
    return equipped ? SHOP_BUTTON::None : SHOP_BUTTON::Select;
}
