#pragma once

#include <cstdint>

#include "board/BoardPictures.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/tween/Tween.h"

class Board;

// One clue of a line or a column for one palette colour: the count of its
// cells, plus 100 when they form one unbroken run (see LineClue).
class Number : public engine::Component {
public:
    // The clue widget: a digit image, a group mark and a mistake mark, each
    // filling the clue's square.
    static engine::Prefab makeTemplate(const BoardPictures& pictures = {});

    bool check = false;  // satisfied: ticked and hidden
    engine::Ref<engine::GameObject> numberImage;
    engine::Ref<engine::GameObject> groupImage;
    bool isGrouped = false;
    int MemoryOfColorIndex = 0;
    engine::Ref<engine::GameObject> numberMistake;
    std::int16_t number = 0;
    // Resting scale; the layout makes it (1.4, 1, 1) for a line, (1, 1.4, 1) for a column.
    engine::Vec3 initScale{1, 1, 1};

    // The digit picture shown (an index into the level controller's digit
    // pictures, Game::numberSprites) and its tint.
    int numberSprite = 0;
    engine::Color numberImageColor;
    // The board that owns the clue; a tap on the clue selects its pencil there.
    engine::Ref<Board> board;
    engine::Tween transformTween;       // the spin of a tick
    engine::Tween transformScaleTween;  // the shrink of a tick, the pop of an untick

    void setText(std::int16_t value);
    void checkIsAGroup();
    void setColor(engine::Color color, int index);
    // Without animation; the image is hidden only when both are true.
    void setCheckDirect(bool checked, bool isRestarting);
    void setCheck(bool checked);
    // End of the checking animation.
    void hide();

    int getDisplayValue() const;
    std::int16_t getNumber() const { return number; }
    bool isChecked() const { return check; }
    bool isAGroup() const { return isGrouped; }
    bool isMistakeShown() const;
    bool isImageShown() const;
    void Init(engine::Vec3 scale) { initScale = scale; }
    void UpdateColor();

protected:
    void onDisable() override;

private:
    void killTweens();
    // Shrinks away with a spin, then hides.
    void playCheckAnimation();
    // Pops back in to its resting scale.
    void playUncheckAnimation();
    void showImage(bool shown);
    void showGroupMark(bool shown);
};
