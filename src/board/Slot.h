#pragma once

#include <cstdint>
#include <deque>
#include <memory>

#include "board/BoardPictures.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/tween/Tween.h"

class Board;
class ChineseIngot;
class EasterEgg;
class FlottingChest;
class FlottingStar;
class MagicFish;
class MagicPencil;
class MagicPoint;
class MagicSnowball;
class MagicStar;
class MagicTimer;
namespace engine {
class ParticleSystem;
class Sprite;
}  // namespace engine

// One cell of the board: its solution colour, its painted colour, and the
// undo list that all cells share.
class Slot : public engine::Component {
public:
    enum States : std::int32_t { Empty = 0, Full = 1, Crossed = 2, Colored = 3 };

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
    // In hypothesis mode: every record of the full list belongs to the
    // hypothesis, so one more change would have to drop its first record.
    static bool hypothesisRecordsFull();
    // After undo dropped the last record: a hypothesis start past the end of
    // the list comes back to it (undo reached paint from before the hypothesis).
    static void undoRecordTakenBack();

    // The cell widget: its image, its colour-blind symbol and its highlight,
    // showing the board's pictures.
    static engine::Prefab makeTemplate(const BoardPictures& pictures = {});

    engine::Ref<engine::GameObject> sprite;
    engine::Color spriteColor;  // the tint of the image
    // The picture of a painted cell, white so that the tint is the paint, and
    // the tag of the first hypothesis cell, tinted the same way.
    std::shared_ptr<engine::Sprite> squareColorSprite;
    std::shared_ptr<engine::Sprite> tagSprite;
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
    // The picture the cell's image holds (shown or not).
    std::shared_ptr<engine::Sprite> shownPicture() const;

    // Heat value 1..5 of a paint made at `timeFromStart` seconds.
    static int heatMapStrengthAt(float timeFromStart);

private:
    void addRecord();
    void showSprite(bool shown);
    void setPicture(const std::shared_ptr<engine::Sprite>& picture);
    // Punch of the image's scale by (-0.4, -0.4, 1) over 0.3 s.
    void punchSprite();
    // 0.5 s for a hypothesis paint, 0.1 s for a replayed one.
    void scaleCellTo(engine::Vec3 scale);
    bool playerColorBlind() const;

    // =====================================================================
    // Bonuses dropped on the cell and the cell's animations (SlotBonuses.cpp).
    // =====================================================================
public:
    // The bonus object of each kind attached to the cell; stale while its flag is false.
    engine::Ref<engine::GameObject> magicTimer, magicPencil, magicPoint, magicSnowball, magicFish, chineseIngot,
        easterEgg, magicChest, flottingStar, magicStar;
    bool hasAMagicCoin = false;
    bool hasAChineseIngot = false;
    bool hasAMagicTimer = false;
    bool hasAMagicPencil = false;
    bool hasAMagicPoint = false;
    bool hasAMagicSnowball = false;
    bool hasAMagicFish = false;
    bool hasAMagicChest = false;
    bool hasAMagicStar = false;
    bool hasAFlottingStar = false;
    bool hasAnEasterEgg = false;
    // The coin hint sparkle over a coin cell.
    engine::Ref<engine::ParticleSystem> coinHintGFX;
    engine::Tween transformTween;
    engine::Tween spriteTween;

    bool hasAnyBonus() const;
    // A coin, an ingot or an egg (classic play).
    bool hasAClassicCoin() const { return hasAMagicCoin || hasAChineseIngot || hasAnEasterEgg; }
    // A timer, pencil, snowball, points, fish, chest, flower or star (madness).
    bool hasAMadnessObject() const;

    void AddAMagicCoin();
    void InitMagicCoinFromSave() { AddAMagicCoin(); }
    void DisplayAddingCoinFX();
    void AddAChineseIngot();
    void AddAnEasterEgg();
    void AddABonusTimer();
    void AddABonusPencil();
    void AddABonusSnowball();
    void AddABonusFish();
    void AddABonusStar();
    void AddAFloatingChest(int turn);
    engine::GameObject* AddAFlottingStar();
    void AddABonusPoint(int points);
    void AddExistingFloatingChest(FlottingChest& chest);

    void DeleteMagicCoin() { hasAMagicCoin = false; }
    void DeleteChineseIngot() { hasAChineseIngot = false; }
    void DeleteEasterEgg() { hasAnEasterEgg = false; }
    void DeleteFloatingChest() { hasAMagicChest = false; }
    void DeleteFlottingStar() { hasAFlottingStar = false; }
    void DeleteBonusFish() { hasAMagicFish = false; }
    void DeleteBonusPencil() { hasAMagicPencil = false; }
    void DeleteBonusPoint() { hasAMagicPoint = false; }
    void DeleteBonusSnowball() { hasAMagicSnowball = false; }
    void DeleteBonusStar() { hasAMagicStar = false; }
    void DeleteBonusTimer() { hasAMagicTimer = false; }

    // The attached object's component, or null when there is none.
    MagicPencil* GetMagicPencil() const;
    MagicSnowball* GetMagicSnowball() const;
    MagicFish* GetMagicFish() const;
    MagicStar* GetMagicStar() const;
    MagicPoint* GetMagicPoint() const;
    MagicTimer* GetMagicTimer() const;
    ChineseIngot* GetChineseIngot() const;
    EasterEgg* GeteasterEgg() const;
    FlottingChest* GetMagicChest() const;
    FlottingStar* GetFlottingStar() const;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    // Ends every bonus still attached from an earlier level.
    void removeBonuses();
    // Takes a bonus object from the pool and attaches it (the object's own set-up is the caller's).
    engine::GameObject* attachBonus(const engine::Prefab& prefab, engine::Ref<engine::GameObject>& field);
    void playSound(int sound) const;
};
