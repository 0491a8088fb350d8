#pragma once

#include "board/GameBoardTools.h"

class Board;
class BtHypothese;
class BtMagic;

// The board's side of what the level controller asks through GameBoardTools:
// its hypothesis snapshot, magic tools and effects, the paint drops, the
// floating chest, and the magic and hypothesis buttons the level controller
// names (BoardLevelPlay::buttonMagic, buttonHypothese).
class BoardGameTools : public GameBoardTools {
public:
    explicit BoardGameTools(Board& board) : board(board) {}

    Board& board;

    void saveBoard(bool hypothesisMode) override;
    void cancelHypothese(bool isForReinit) override;
    bool takeBackHypotheseStart() override;
    bool useMagicTool(Slot& slot, bool hypothesis) override;
    void changeBannerBackgroundColor(int colorIndex, const LevelStructClass& level, bool changeTopColor) override;
    void PunchNumbers(int colorIndex) override;
    void UpdateBlindModeSlots(bool on, bool animate) override;
    void initPaintDrop(engine::GameObject& drop, engine::Color color) override;
    bool hasFloatingChest() const override;
    void countFloatingChestTouch() override;
    bool isMagicToggleOn() const override;
    void setMagicToggle(bool on) override;
    void setMagicInteractable(bool interactable) override;
    void refreshMagicButton() override;
    void setHypothesisToggleSilently(bool on) override;
    bool isHypothesisToggleInteractable() const override;

private:
    BtMagic* magic() const;
    BtHypothese* hypothese() const;
};
