#pragma once

// What the board asks of the main cat: where to sit while a level is shown.
class BoardCatAvatar {
public:
    virtual ~BoardCatAvatar() = default;
    virtual void MoveToLeftBottomCorner(bool withoutHappiness) = 0;
    // The world position is the board's cat corner.
    virtual void MoveToLeftTopCornerGame(float x, float y, float z, bool withoutHappiness) = 0;
};
