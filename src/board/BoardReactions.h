#pragma once

// What the board's coins and hypothesis mode ask of the cat and of the
// shared popup panel.
class BoardReactions {
public:
    virtual ~BoardReactions() = default;

    // CatAvatar::beAngry and CatAvatar::BeHappyOnce.
    virtual void beAngry() = 0;
    virtual void BeHappyOnce() = 0;

    // PopupManager::closePopup and PopupManager::closePopupWithoutShowingCat.
    virtual void closePopup() = 0;
    virtual void closePopupWithoutShowingCat() = 0;
};
