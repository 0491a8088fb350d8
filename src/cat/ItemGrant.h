#pragma once

#include "data/CustomisationSO.h"

class PlayerInfo;

namespace engine {
class RandomSource;
}

// What revealing a won item (a chest's, a story's) gives the player. The draw
// and the giving are apart so a caller that reveals several items can give
// them all and then save once.
struct ItemGrant {
    enum class KIND {
        Nothing,       // animations, unknown kinds, a consumable of quantity below 1
        AlreadyOwned,  // pays price / 20 coins instead
        Unlock,        // a wearable item or a theme becomes owned
        Food,
        Tickets,
        MagicBrushes,
        Coins,
    };
    KIND kind = KIND::Nothing;
    // Coins for AlreadyOwned and Coins; the count for Food, Tickets and MagicBrushes.
    int amount = 0;

    // The coins the reveal shows and hands back to its caller.
    int coins() const { return kind == KIND::AlreadyOwned || kind == KIND::Coins ? amount : 0; }
    // Whether the reveal shows the "x" + count line.
    bool showsQuantity() const {
        return kind == KIND::Food || kind == KIND::Tickets || kind == KIND::MagicBrushes;
    }
    bool operator==(const ItemGrant&) const = default;
};

// Cats, themes, collars, hats, boxes and glasses: the kinds a player owns
// once and wears (or, for themes, applies).
bool isWearableOrTheme(Constants_quilmar::ITEM_TYPE kind);

// The grant of one revealed item. `owned` is whether the player has it
// already. Food, tickets and brushes of quantity q give 1 when q is 1, else a
// uniform count from q / 2 to q; coins give a uniform amount from q / 3 to q.
ItemGrant drawItemGrant(const CustomisationSO::CommonItemClass& item, bool owned, engine::RandomSource& random);

// Gives the grant to the profile, in memory only: the caller saves.
void applyItemGrant(PlayerInfo& profile, const CustomisationSO::CommonItemClass& item, const ItemGrant& grant);
