#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"

class Slot;
struct LevelStructClass;

// What the level controller asks of the board's tools and effects: the
// hypothesis snapshot, the magic tools, the colour wave and colour-blind
// guides, the paint drops, the floating chest of madness turns and the
// magic and hypothesis buttons (BtMagic, BtHypothese). The board's display
// and tools implement it. Without it, magic stays off and hypothesis mode
// keeps no snapshot.
class GameBoardTools {
public:
    virtual ~GameBoardTools() = default;

    // ---- hypothesis snapshot ----
    virtual void saveBoard(bool hypothesisMode) = 0;
    virtual void cancelHypothese(bool isForReinit) = 0;
    // Before undo takes back its last record: true when that record began the
    // hypothesis, which then ends on the board (Board::takeBackHypotheseStart).
    virtual bool takeBackHypotheseStart() = 0;

    // ---- magic tools ----
    // The tool of the mode (the season's in madness, the magic pencil
    // otherwise) painting from the touched cell, paid from its stock; false
    // when refused (no stock, or the level is over), with nothing painted or paid.
    virtual bool useMagicTool(Slot& slot, bool hypothesis) = 0;

    // ---- board effects ----
    virtual void changeBannerBackgroundColor(int colorIndex, const LevelStructClass& level, bool changeTopColor) = 0;
    virtual void PunchNumbers(int colorIndex) = 0;
    virtual void UpdateBlindModeSlots(bool on, bool animate) = 0;
    // Starts a paint drop taken from the pool (paintdrop::init).
    virtual void initPaintDrop(engine::GameObject& drop, engine::Color color) = 0;

    // ---- madness: the floating chest ----
    virtual bool hasFloatingChest() const = 0;
    // One touch of an empty cell counted while the chest is shown (ColoredSquareCounter + 1).
    virtual void countFloatingChestTouch() = 0;

    // ---- magic toggle ----
    virtual bool isMagicToggleOn() const = 0;
    // Notifies the toggle's change (Game::HandleMagicButton) and refreshes its stock label.
    virtual void setMagicToggle(bool on) = 0;
    virtual void setMagicInteractable(bool interactable) = 0;
    // The stock of the season's tool in madness, the brush count otherwise.
    virtual void refreshMagicButton() = 0;

    // ---- hypothesis toggle ----
    virtual void setHypothesisToggleSilently(bool on) = 0;
    // A toggle set without notice is not interactable at that moment.
    virtual bool isHypothesisToggleInteractable() const = 0;
};
