/*
 * Answers the board's questions from plain public fields that a test sets beforehand, and turns
 * the board's requests into counters, sums and a list that the test reads afterwards. One object
 * serves both interfaces, so the same recorder can be the board's play side and its reactions.
 * Nothing feeds back: a recorded request does not change a later answer.
 */
#pragma once

#include <vector>

#include "board/BoardLevelPlay.h"
#include "board/BoardReactions.h"

namespace zarnikel::testing {

// Stands in for the level controller's play side, the cat's moods and the
// popup panel, and records what the board asked.
class RecordingBoardPlay : public BoardLevelPlay, public BoardReactions {
public:
    bool paused = false;
    bool gameOver = false;
    bool overlaysHidden = true;
    SeasonNames currentSeason = beta;
    bonusName tool = madPencil;
    // Seconds and points add up over the calls: bonus times of 2 and 3 leave 5 here.
    float bonusSeconds = 0;
    int bonusPoints = 0;
    std::vector<int> colorsSelected;
    int pencilNotices = 0;
    BtMagic* magic = nullptr;
    BtHypothese* hypothese = nullptr;

    int angry = 0;
    int happy = 0;
    int popupsClosed = 0;
    int popupsClosedWithoutCat = 0;

    bool isPaused() const override { return paused; }
    bool isGameOver() const override { return gameOver; }
    SeasonNames season() const override { return currentSeason; }
    bonusName seasonBonusName() const override { return tool; }
    bool madnessOverlaysHidden() const override { return overlaysHidden; }
    void AddMadnessBonusTime(float seconds) override { bonusSeconds += seconds; }
    void addBonusPoints(int points) override { bonusPoints += points; }
    // Keeps the index alone, in call order; the flag is dropped.
    void changeColor(int index, bool) override { colorsSelected.push_back(index); }
    void pencilSwitched(engine::GameObject&) override { ++pencilNotices; }
    BtMagic* buttonMagic() const override { return magic; }
    BtHypothese* buttonHypothese() const override { return hypothese; }

    void beAngry() override { ++angry; }
    void BeHappyOnce() override { ++happy; }
    void closePopup() override { ++popupsClosed; }
    void closePopupWithoutShowingCat() override { ++popupsClosedWithoutCat; }
};

}  // namespace zarnikel::testing
