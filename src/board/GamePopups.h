#pragma once

// What the level controller asks of the popup manager (PopupManager implements it).
class GamePopups {
public:
    virtual ~GamePopups() = default;
    virtual void displayPause() = 0;
    // continuing: a won madness turn or training level, whose popup offers the next one.
    virtual void displayWinPopup(bool continuing) = 0;
    // Asks whether the changes made in hypothesis mode are kept.
    virtual void displayPopupHypothese() = 0;
    // The pause popup's quit: the madness menu in a madness level, else home or the story.
    virtual void QuitGame() = 0;
    virtual void closePopup() = 0;
    // Closes the popup without the cat coming back on screen (a cancelled connection).
    virtual void closePopupWithoutShowingCat() = 0;
    // The fish box given at the end of a small madness run.
    virtual void displaySardineChest() = 0;
};
