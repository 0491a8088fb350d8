#pragma once

#include <functional>
#include <memory>
#include <string>

#include "board/Constants_quilmar.h"
#include "platform/core/Math.h"

namespace engine {
class GameObject;
class Sprite;
}  // namespace engine

// What the cat asks of the subsystems around it. Each is answered by the
// subsystem named on it once that exists; a neighbour that is not set is
// simply not asked (a question then reads as "no").

// The screen switcher, its popups and camera (ScreensManager, PopupManager).
class CatScreensLink {
public:
    virtual ~CatScreensLink() = default;
    virtual bool isLaunchScreenShown() const = 0;
    virtual bool isPopupInfoShown() const = 0;  // PopupManager::popupInfo
    virtual bool isQuickOptionsShown() const = 0;
    virtual bool isStoryScreenShown() const = 0;
    virtual void DisplayTitleMenu(bool comeBackToStory) = 0;
    virtual void ToggleOption() = 0;
    // The quick options' customisation and theme tab toggles become usable.
    virtual void makeOptionTabsInteractable() = 0;
    // Viewport coordinates (0..1) of a world position seen by the main camera.
    virtual engine::Vec2 worldToViewportPoint(engine::Vec3 world) const = 0;
    // The whole interface takes that theme's colours; `store` also equips it.
    virtual void changeTheme(int themeId, bool store) = 0;
};

// The quick customisation panel and the shop's customisation page
// (QuickCustoCat, CustomisationShopScreen).
class CatCustomisationLink {
public:
    virtual ~CatCustomisationLink() = default;
    virtual bool isQuickCustoPanelShown() const = 0;
    virtual bool isListingRunning() const = 0;  // QuickCustoCat::routineIsWorking
    virtual void clearListingRunning() = 0;
    // Activates the quick panel and lists the player's items of that kind.
    virtual void listItemsOfKind(Constants_quilmar::ITEM_TYPE kind) = 0;
    virtual bool isShopCustoPageShown() const = 0;
    virtual void hideShopCustoPage() = 0;
};

// The level controller and its board (Game, BoardUI).
class CatLevelLink {
public:
    virtual ~CatLevelLink() = default;
    // The level controller exists and its object is active.
    virtual bool isLevelShown() const = 0;
    virtual bool isMadnessCounterShown() const = 0;  // Game::randomProCounter
    virtual void setPause(bool paused) = 0;          // Game::pause
    // The cat's place beside the board (BoardUI::catBaground); null when none.
    virtual engine::GameObject* catPlace() const = 0;
    // The cell width of the board's 5x5 grid layout (BoardUI::gridLayout).
    virtual float boardCellWidth() const = 0;
    // The free part of the board's corner, where the cat and its bubble sit
    // while a tutorial text shows over a level; null when there is none.
    virtual engine::GameObject* catTutorialPlace() const { return nullptr; }
};

// The sound effects (SoundManager).
class CatSoundLink {
public:
    // The values of SoundManager::SOUND_ID the cat plays.
    static constexpr int EXPLOSION = 15;
    static constexpr int EAT = 16;

    virtual ~CatSoundLink() = default;
    virtual void playSound(int soundId) = 0;
};

// The neighbours of one cat. The scene sets them on the main cat; copies
// take the main cat's.
struct CatNeighbours {
    CatScreensLink* screens = nullptr;
    CatCustomisationLink* customisation = nullptr;
    CatLevelLink* level = nullptr;
    CatSoundLink* sound = nullptr;
    // The picture of a catalogue sprite name (the content's pictures); none
    // draws every part without a picture.
    std::function<std::shared_ptr<engine::Sprite>(const std::string& name)> sprites;
};
