#pragma once

#include <cstdint>
#include <deque>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"

class Board;

// One cell of the board: its solution colour, its painted colour, and the
// undo list that all cells share.
class Slot : public engine::Component {
public:
    enum States : std::int32_t { Empty = 0, Full = 1, Crossed = 2, Colored = 3 };
    // The pictures a cell's image can show.
    enum class Picture { squareColorSprite, tagSprite };

    // A cell as it was just before one change.
    struct actionQueueElement {
        States state = Empty;
        engine::Color color;
        engine::Ref<Slot> slot;
        int colorIndex = -1;
        bool isHypothese = false;
    };

    // The undo list, oldest first, shared by every cell and emptied at every
    // board build so undo never reaches into an earlier level. Main thread only.
    static std::deque<actionQueueElement> slotQueue;
    static int nbMaxOfSlotInSlotQueue;
    // The list length when hypothesis mode began; follows the list when its
    // oldest records are dropped.
    static int indexOfLastActionQueueElementBeforeHypothese;

    // The cell widget: its image, its colour-blind symbol and its highlight.
    static engine::Prefab makeTemplate();

    engine::Ref<engine::GameObject> sprite;
    engine::Color spriteColor;  // the tint of the image
    Picture spritePicture = Picture::squareColorSprite;
    int currentColorIndex = -1;  // -1 = empty
    int correctColorIndex = -1;
    States currentState = Empty;
    std::int16_t line = 0;
    std::int16_t column = 0;
    bool isFirstHypothese = false;
    bool isHypotheseSlot = false;
    int HeatMapStrength = 5;
    engine::Ref<engine::GameObject> blindSprite;
    int blindSymbol = -1;  // which colour-blind symbol is shown: the painted colour index
    engine::Ref<engine::GameObject> highlight;
    // The board the cell belongs to, set by the board when it takes the cell.
    engine::Ref<Board> board;

    void init(std::int16_t line, std::int16_t column, int solutionIndex);
    void Touch();

    void toggle(engine::Color color, int index, bool hypothesis, bool coinRoll);
    // With replay: no undo record, completion left alone, line and column re-checked.
    void toggle(engine::Color color, int index, bool hypothesis, bool replay, bool coinRoll);
    void changeToColored(engine::Color color, int index, bool hypothesis, bool coinRoll, bool replay);
    // Empties the cell (with replay: no undo record, completion left alone).
    void erase(bool replay);
    // Applies one undo record.
    void reverse(engine::Color color, States state, int index, bool wasHypothese, bool ishypothese);
    void reverseFirstHypothese(engine::Color color, States state, int index);

    void setFirstHypothese();
    void reinitToDefaultSize();
    void reinitFirstHypothese();
    void ResetHypothese();
    bool getFirstHypothese() const { return isFirstHypothese; }

    void SetHeatMapColor();
    int GetHeatMapPoint() const { return HeatMapStrength; }
    engine::Color GetHeatMapColor() const;
    void SetBlindMode(bool on);

    int getColorIndex() const { return currentColorIndex; }
    int getCorrectColorIndex() const { return correctColorIndex; }
    States getState() const { return currentState; }
    std::int16_t getLine() const { return line; }
    std::int16_t getColumn() const { return column; }
    engine::Color getColor() const { return spriteColor; }
    bool isFull() const { return currentState == Full || currentState == Colored; }
    bool isSpriteShown() const;

    // Heat value 1..5 of a paint made at `timeFromStart` seconds.
    static int heatMapStrengthAt(float timeFromStart);

private:
    void addRecord();
    void showSprite(bool shown);
    // Punch of the image's scale by (-0.4, -0.4, 1) over 0.3 s, once the tween layer lands.
    void punchSprite();
    // Animated once the tween layer lands (0.5 s for a hypothesis, 0.1 s for a replay).
    void scaleCellTo(engine::Vec3 scale);
    bool playerColorBlind() const;
};
