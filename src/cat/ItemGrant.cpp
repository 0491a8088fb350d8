/*
 * Turns a revealed item into a grant and carries that grant out on a profile. drawItemGrant
 * decides kind and amount with the random source and sees no profile; applyItemGrant draws nothing
 * and only follows the grant's kind, so what was shown and what is given agree.
 */
#include "cat/ItemGrant.h"

#include <string>

#include "data/PlayerInfo.h"
#include "platform/core/Log.h"
#include "platform/core/RandomSource.h"

namespace {

using ITEM_TYPE = Constants_quilmar::ITEM_TYPE;

// Uniform in [low, high], both included.
int between(engine::RandomSource& random, int low, int high) { return random.range(low, high + 1); }

}  // namespace

bool isWearableOrTheme(Constants_quilmar::ITEM_TYPE kind) {
    switch (kind) {
        case Constants_quilmar::Cats:
        case Constants_quilmar::Themes:
        case Constants_quilmar::Collars:
        case Constants_quilmar::Hats:
        case Constants_quilmar::Boxes:
        case Constants_quilmar::Glasses: return true;
        default: return false;
    }
}

ItemGrant drawItemGrant(const CustomisationSO::CommonItemClass& item, bool owned, engine::RandomSource& random) {
    using KIND = ItemGrant::KIND;
    // Tested before the kind, so an owned item of any kind pays coins: price 500 gives 25, and a
    // price below 20 gives 0 by integer division.
    if (owned) return {KIND::AlreadyOwned, item.price / 20};
    if (isWearableOrTheme(item.type)) return {KIND::Unlock, 0};

    KIND kind = KIND::Nothing;
    switch (item.type) {
        case Constants_quilmar::Food: kind = KIND::Food; break;
        case Constants_quilmar::Tickets: kind = KIND::Tickets; break;
        case Constants_quilmar::MagicBrushes: kind = KIND::MagicBrushes; break;
        case Constants_quilmar::Coins: kind = KIND::Coins; break;
        default: return {};
    }
    const int q = item.quantity;
    // A downloaded item may carry no quantity: its range would be empty.
    if (q < 1) {
        engine::Log::error("item '" + item.name + "' has quantity " + std::to_string(q) + ": nothing granted");
        return {};
    }
    // Integer division sets the low end: a quantity of 100 draws from 33 to 100.
    if (kind == KIND::Coins) return {kind, between(random, q / 3, q)};
    // A quantity of 1 skips the draw because 1 / 2 is 0 and could grant nothing; 5 draws from 2 to
    // 5.
    return {kind, q == 1 ? 1 : between(random, q / 2, q)};
}

void applyItemGrant(PlayerInfo& profile, const CustomisationSO::CommonItemClass& item, const ItemGrant& grant) {
    using KIND = ItemGrant::KIND;
    switch (grant.kind) {
        case KIND::AlreadyOwned:
        case KIND::Coins: profile.AddCoins(grant.amount, false); break;
        case KIND::Unlock: profile.Unlock(item); break;
        case KIND::Food: profile.AddFood(item.id, grant.amount); break;
        case KIND::Tickets: profile.addQuilmaniaTicket(grant.amount); break;
        case KIND::MagicBrushes: profile.addMagicPaintBrush(grant.amount); break;
        case KIND::Nothing: break;
    }
}
