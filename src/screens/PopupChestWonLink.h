#pragma once

#include "data/CustomisationSO.h"

// The chest-won panel inside the shared popup (ChestWon, from the chest
// code): a chest picture with its count, or a won item's tile.
class PopupChestWonLink {
public:
    virtual ~PopupChestWonLink() = default;
    virtual void Init(int chestType, int quantity) = 0;
    virtual void Init(const CustomisationSO::CommonItemClass& item) = 0;
    // A reward shown before hides the chest picture.
    virtual bool isChestImageShown() const = 0;
    // Shows the chest picture again, with the parent of the reward tile's preview cat.
    virtual void showChestImage() = 0;
};
