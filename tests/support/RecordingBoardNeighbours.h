/*
 * One object plays all the board's neighbours, so a test can run the board without the game around
 * it. Data flows both ways through public fields: the board's queries return what the test put
 * there, and its commands raise counters, append to lists or overwrite a last value. The board
 * gets at it through services(), and tests then read the same fields. There is no locking, so it
 * is meant for one thread.
 */
#pragma once

#include <string>
#include <vector>

#include "board/BoardServices.h"

namespace zarnikel::testing {

// Stands in for every neighbour of the board and records what the board
// asked of it. Tests set the answers through the public fields.
class RecordingBoardNeighbours : public BoardLevelController,
                                 public BoardSoundPlayer,
                                 public BoardCatAvatar,
                                 public BoardPlayerData,
                                 public BoardScreens,
                                 public BoardDisplay {
public:
    BoardServices services();

    // ---- level controller ----
    float time = 0;
    // These flags are answers the test chooses; no method here changes them, so they hold until
    // the test sets them again.
    bool hypothesis = false;
    bool magicButtonOn = false;
    bool randomPro = false;
    int angryCats = 0;
    int victoriesStarted = 0;
    int mousePositionResets = 0;
    // Raw pointers to slots owned elsewhere: read them only while those slots exist.
    std::vector<Slot*> selectedSlots;

    float timeFromStart() const override { return time; }
    // Writes the field that timeFromStart reads, so a time set by the board is also what it gets
    // back.
    void setTimeFromStart(float seconds) override { time = seconds; }
    bool isInHypotheseMode() const override { return hypothesis; }
    bool isMagicButtonOn() const override { return magicButtonOn; }
    bool isRandomPro() const override { return randomPro; }
    void displayAngryCat() override { ++angryCats; }
    engine::Routine waitForVictory(float delay) override;
    void resetOldMousePosition() override { ++mousePositionResets; }
    // Each call is appended, so a slot selected twice appears twice; the flag is not kept.
    void SelectSlot(Slot& slot, bool) override { selectedSlots.push_back(&slot); }

    // ---- sound ----
    std::vector<SOUND_ID> sounds;
    // Kept in call order with repeats, so both the sequence and, through soundCount, the number of
    // plays can be checked.
    void playSound(SOUND_ID sound) override { sounds.push_back(sound); }
    int soundCount(SOUND_ID sound) const;

    // ---- cat ----
    std::vector<std::string> catMoves;
    // Only the name of the move is kept; positions and flags are dropped.
    void MoveToLeftBottomCorner(bool) override { catMoves.push_back("LeftBottomCorner"); }
    void MoveToLeftTopCornerGame(float, float, float, bool) override { catMoves.push_back("LeftTopCornerGame"); }

    // ---- profile, settings, current level ----
    bool hasContinueLevel = false;
    ContinueLevel continueLevelRecord;
    int continueLevelResets = 0;
    int levelId = 1;
    bool colorBlindOn = false;
    int tuto = 0;
    int background = 0;

    bool HasAContinueLevel() const override { return hasContinueLevel; }
    // Hands out a copy, so the board cannot change the test's record through it.
    ContinueLevel continueLevel() const override { return continueLevelRecord; }
    void resetContinueLevel() override;
    std::int32_t currentLevelId() const override { return levelId; }
    bool colorBlind() const override { return colorBlindOn; }
    std::int32_t tutoState() const override { return tuto; }
    std::int32_t backgroundIndex() const override { return background; }

    // ---- screens ----
    int menuReloads = 0;
    std::vector<engine::Color> cameraColors;
    // Accepted and not recorded, so a test cannot tell from this object whether the board made
    // these two calls.
    void ActivateRandomProMode(bool) override {}
    void UpdateRandomProScore() override {}
    // Keeps the full history; the colour in force is the last element, and the list is empty when
    // none was set.
    void setCameraBackgroundColor(engine::Color color) override { cameraColors.push_back(color); }
    void reloadMenuScene() override { ++menuReloads; }

    // ---- display ----
    int gridsDisplayed = 0;
    // Starts as a real size, so it says something about the board only once gridsDisplayed is
    // above zero.
    Constants_quilmar::LEVEL_SIZE lastSize = Constants_quilmar::SIZE_5X5;
    bool boardUIShown = false;
    std::vector<engine::Color> pencils;
    std::string coinsPill;

    void DisplayGrid(Constants_quilmar::LEVEL_SIZE size, const NumberLists&, const NumberLists&, const SlotGrid&,
                     int, const ErrorMarkers&, const ErrorMarkers&) override;
    // Keeps the latest state only: showing and then hiding leaves false, with no trace of the
    // first call.
    void setBoardUIShown(bool shown) override { boardUIShown = shown; }
    engine::Vec3 catBagroundPosition() const override { return {}; }
    // Replaces the previous palette instead of adding to it. With clearPencils, this makes
    // `pencils` the palette now on display, unlike the growing lists above.
    void UpdatePencilButtons(const std::vector<engine::Color>& palette) override { pencils = palette; }
    void switchPencilOn(int) override {}
    void clearPencils() override { pencils.clear(); }
    void setCoinsPillText(const std::string& text) override { coinsPill = text; }
};

}  // namespace zarnikel::testing
