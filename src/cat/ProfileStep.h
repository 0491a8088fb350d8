#pragma once

#include <functional>
#include <span>

class ItemCustoShop;
class PlayerInfo;
class SaveManager;

// A change of the profile that must reach the disk whole: a purchase (an
// item, fish, a brush trade), a meal, a reveal's grant. The change runs in
// memory and the profile is saved at once; when that save does not reach the
// disk, the profile goes back to what it was before the change and the main
// cat says "save_failed" in red. So a kill never keeps a charge without its
// item, nor an item without its charge. True when the step was saved.
//
// The change returns false when it has nothing to save (e.g. coins short):
// the profile is then put back and no save is asked for.
bool saveProfileStep(SaveManager& saves, const std::function<bool(PlayerInfo& profile)>& change);
// The same step on any profile and save (a test's recording save).
bool saveProfileStep(PlayerInfo& profile, const std::function<bool()>& save,
                     const std::function<bool(PlayerInfo& profile)>& change);

// The reveal of several won items (a chest's): every tile grants its item,
// then one save for them all. Returns the coins the tiles show; 0 when the
// save failed and the grants were undone.
int revealAndSave(SaveManager& saves, std::span<ItemCustoShop* const> tiles);
