/*
 * Runs a profile change as one step that is either saved or undone. saveProfileStep copies the
 * profile, lets the change run while saves are held, saves once, and puts the copy back if that
 * fails. revealAndSave uses it to grant a group of tiles under a single save.
 */
#include "cat/ProfileStep.h"

#include "cat/CatAvatar.h"
#include "cat/ItemCustoShop.h"
#include "data/DataContext.h"
#include "data/PlayerInfo.h"
#include "data/SaveManager.h"
#include "platform/core/Log.h"

bool saveProfileStep(SaveManager& saves, const std::function<bool(PlayerInfo& profile)>& change) {
    const PlayerInfo before = saves.playerInfo;
    // Saves the change asks for itself (an achievement's) wait for the step's
    // own: a save in the middle would leave half the step on disk.
    bool changed = false;
    {
        struct Hold {
            SaveManager& saves;
            explicit Hold(SaveManager& s) : saves(s) { saves.holdSaves(true); }
            // The hold ends with the inner block, before the step's own Save below.
            ~Hold() { saves.holdSaves(false); }
        } hold(saves);
        changed = change(saves.playerInfo);
    }
    if (changed && saves.Save()) return true;
    // The whole copy goes back, so even a change that altered something and then returned false
    // leaves no trace in the profile.
    saves.playerInfo = before;
    if (const auto& header = DataContext::current().events.headerTextsChanged) header(true);
    if (!changed) return false;
    engine::Log::error("a purchase or grant was undone: the profile did not reach the disk");
    if (CatAvatar* cat = CatAvatar::Instance) cat->SpeakError(DataContext::current().text("save_failed"), 0);
    return false;
}

int revealAndSave(SaveManager& saves, std::span<ItemCustoShop* const> tiles) {
    int coins = 0;
    const bool saved = saveProfileStep(saves, [&](PlayerInfo&) {
        // Null tiles are skipped. Tiles showing 5 and 10 coins give 15, but the caller gets 0 if
        // the save fails.
        for (ItemCustoShop* tile : tiles)
            if (tile) coins += tile->DisplayDetailedInfo(true);
        return true;
    });
    return saved ? coins : 0;
}
