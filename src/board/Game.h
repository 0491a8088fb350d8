#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/BoardGameReactions.h"
#include "board/BoardGameTools.h"
#include "board/BoardLevelController.h"
#include "board/BoardLevelPlay.h"
#include "board/BoardPlayerData.h"
#include "board/GameNeighbours.h"
#include "board/SavedBoardProfile.h"
#include "cat/CatNeighbours.h"
#include "data/LevelStructClass.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/tween/Tween.h"
#include "platform/ui/PointerEventData.h"

class Board;
class BtHypothese;
class BtMagic;
class LocalInfo;
class PaintThumbnail;
class PaintingHeatMap;
class PaintingsSO;
class PlayerInfo;
class Slot;
struct PaintingStructClass;

namespace engine {
class EventSystem;
class InputField;
class Label;
class Sprite;
class Storage;
class Texture2D;
}  // namespace engine

// The controller of the level in play: starts a level in its mode, runs the
// level timer on the fixed step, turns the pointer into cell touches, shows
// the victory and pays its rewards, keeps the level in progress and leaves
// the level for the next screen. One long-lived component of the game screen.
class Game : public engine::Component,
             public BoardLevelController,
             public BoardPlayerData,
             public BoardLevelPlay,
             public CatLevelLink {
public:
    // A 45 x 30 table of heat values, first index the row.
    using HeatTable = std::vector<std::vector<int>>;
    static constexpr int BRIMSEL_TABLE_ROWS = 45;
    static constexpr int BRIMSEL_TABLE_COLUMNS = 30;
    static constexpr const char* HEAT_MAP_FOLDER = "BrimselHeatMap";

    static Game* instance;

    Game();
    ~Game() override;

    GameNeighbours neighbours;

    // ---- scene objects (editor data; an unset one is skipped) ----
    engine::Ref<engine::GameObject> bonusTimeObject;
    engine::Ref<engine::GameObject> buttonsBg;
    engine::Ref<engine::GameObject> topUI;
    engine::Ref<Board> board;
    // The magic and hypothesis toggles beside the board (Game::buttonMagic, Game::buttonHypothese).
    engine::Ref<BtMagic> magicButton;
    engine::Ref<BtHypothese> hypotheseButton;
    // The undo button of the tool bar (bound to Undo in the scene).
    engine::Ref<engine::GameObject> btUndo;
    engine::Ref<engine::Label> timerTxt;
    engine::Ref<engine::Label> MadnessTimerTxt;
    engine::Ref<engine::Label> MadnesstimeToAddTxt;
    engine::Prefab paintDropTemplate;  // no name: no paint drops
    // The clues' digit pictures, by display value (0 to 15).
    std::vector<std::shared_ptr<engine::Sprite>> numberSprites;
    engine::Ref<engine::GameObject> randomProCounter;
    engine::Ref<engine::Label> randomProCounterText;
    engine::Ref<engine::GameObject> backgroundQuilmarMadness;
    engine::Ref<engine::GameObject> madnessReturnButton;
    engine::Ref<engine::GameObject> shadowTopBandeau;
    engine::Ref<engine::GameObject> topUIShadow;
    engine::Ref<engine::Label> winCoinsTxt;
    engine::Ref<engine::Label> randomProText;
    engine::Ref<engine::Label> randomProSeasonText;
    engine::Ref<engine::Label> randomProBestText;
    engine::Ref<engine::Label> finalTimeTxt;
    engine::Ref<engine::GameObject> levelCodeObject;
    engine::Ref<engine::InputField> levelCodeText;
    engine::Ref<engine::GameObject> victoryLabel;
    engine::Ref<engine::GameObject> madnessVictoryLabel;
    engine::Ref<engine::Label> superlatifText;
    engine::Ref<engine::Label> madnessFinalScore;
    engine::Ref<engine::GameObject> staryParticlesystem;
    engine::Ref<engine::GameObject> randomProStartButton;
    engine::Ref<engine::GameObject> randomProChargingScreenNumbers;
    engine::Ref<engine::GameObject> ReportButton;
    engine::Ref<engine::GameObject> BGButton;
    engine::Ref<engine::GameObject> madnessPaintingBackground;
    engine::Ref<engine::GameObject> madnessFakeBubble;
    engine::Ref<engine::Label> levelmadnessBonusPoint;
    // The board's top background and its madness images, shown by mode.
    engine::Ref<engine::GameObject> boardTopBackground;
    std::vector<engine::Ref<engine::GameObject>> madnessTopBackground;
    // The cat's place beside the board and the cell width of the board's
    // 5 x 5 grid (BoardUI::catBaground, BoardUI::gridLayout), set with the board's layout.
    engine::Ref<engine::GameObject> catBaground;
    // The whole free part of that corner, for the cat and its tutorial bubble.
    engine::Ref<engine::GameObject> catTutorialSeat;
    float boardGridCellWidth = 320;
    // The win screen's painting and heat-map switch.
    engine::Ref<PaintThumbnail> winPaintThumbnail;
    engine::Ref<PaintingHeatMap> winHeatMap;

    // ---- state ----
    bool touchAction = false;
    // Set while updates are skipped for the pause: the frame the level resumes
    // in takes no press or release, so the tap that resumed it (on the
    // tutorial's bubble) does not also paint the cell under it.
    bool inputHeldByPause = false;
    // The frame a madness turn was started in: a press in it is the start
    // button's own (a quick tap is pressed and released in one frame), not a
    // stroke on the cell under the button.
    std::optional<std::uint64_t> turnStartedInFrame;
    engine::Ref<Slot> currentSlot;
    engine::Ref<Slot> firstSlot;
    float idleTime = 0;
    float timeFromStartValue = 0;  // elapsed seconds; the run's remaining seconds in a madness turn
    bool gameIsOver = false;
    bool isInHypotheseModeValue = false;
    bool hasUsedMagicMode = false;
    bool firstHypotheseMode = false;
    bool isEraserTempSelected = false;
    int currentColorIndex = 0;  // -1 = eraser
    bool editorMode = false;
    bool DestroyHypothese = false;
    bool randomProReady = false;
    bool drawLinesOption = true;
    engine::Vec3 oldMousePosition{};
    bool pause = true;
    LevelStructClass currentLevelStruct;
    bool wasInit = false;
    std::vector<engine::RaycastResult> raycastTouchresults;
    bool lostRandomPro = false;
    std::int32_t bonusPoint = 0;
    std::int32_t levelPoints = 0;
    bool interactOnceWithSpecial = true;
    bool IsStory = false;
    float colorDelta = 0.07f;
    engine::Color madnessBackgroundTargetColor = engine::Color::white();
    engine::Tween buttonsBgTween;
    engine::Tween winPaintThumbnailTween;
    engine::Ref<engine::GameObject> oldToggleSelected;  // the colour toggle selected last
    engine::Ref<Slot> LineOrigin;
    engine::Ref<Slot> LineEnd;
    std::vector<engine::Ref<Slot>> temporarySlotList;
    std::vector<engine::Ref<Slot>> SlotsToRemove;
    int quantityOfBlue = 0, quantityOfGreen = 0, quantityOfYellow = 0, quantityOfOrange = 0, quantityOfRed = 0;

    // Raised with the colour index when the colour changes.
    static std::vector<std::function<void(int)>> onColorChanged;

    // ---- mode (kept in the profile so that it survives in the save) ----
    bool IsRandom() const;
    void setIsRandom(bool value);
    bool IsRandomPro() const;
    void setIsRandomPro(bool value);
    int RandomTurn() const;
    void setRandomTurn(int turn);
    int RandomProPoints() const;
    void setRandomProPoints(int points);
    bool isRandomProTraining() const;
    // A madness level that is not training: the timer counts the run down.
    bool isMadnessTurn() const;

    // ---- BoardLevelController ----
    float timeFromStart() const override { return timeFromStartValue; }
    void setTimeFromStart(float seconds) override { timeFromStartValue = seconds; }
    bool isInHypotheseMode() const override { return isInHypotheseModeValue; }
    bool getIsInHypotheseMode() const { return isInHypotheseModeValue; }
    bool isMagicButtonOn() const override;
    bool isRandomPro() const override { return IsRandomPro(); }
    void displayAngryCat() override;
    // The board's win. At most one victory runs per level.
    engine::Routine waitForVictory(float delay) override;
    void resetOldMousePosition() override { oldMousePosition = {}; }
    void SelectSlot(Slot& slot, bool isForced) override;
    std::shared_ptr<engine::Sprite> numberSpriteOf(int value) const override;

    // ---- BoardPlayerData: the profile's level in progress, as the board resumes it ----
    bool HasAContinueLevel() const override;
    ContinueLevel continueLevel() const override;
    void resetContinueLevel() override;
    std::int32_t currentLevelId() const override { return currentLevelStruct.id; }
    bool colorBlind() const override;
    std::int32_t tutoState() const override;
    std::int32_t backgroundIndex() const override;

    // ---- BoardLevelPlay ----
    bool isPaused() const override { return pause; }
    bool isGameOver() const override { return gameIsOver; }
    SeasonNames season() const override;
    bonusName seasonBonusName() const override;
    bool madnessOverlaysHidden() const override;
    void addBonusPoints(int points) override;
    void pencilSwitched(engine::GameObject& pencil) override;
    BtMagic* buttonMagic() const override { return magicButton.get(); }
    BtHypothese* buttonHypothese() const override { return hypotheseButton.get(); }

    // ---- CatLevelLink ----
    bool isLevelShown() const override { return gameObject().activeInHierarchy(); }
    bool isMadnessCounterShown() const override { return randomProCounter && randomProCounter->activeInHierarchy(); }
    engine::GameObject* catPlace() const override { return catBaground.get(); }
    engine::GameObject* catTutorialPlace() const override { return catTutorialSeat.get(); }
    float boardCellWidth() const override { return boardGridCellWidth; }

    // ---- level start, timer, pause, restart, undo ----
    void Init();
    void Init(const LevelStructClass& level, bool isRandom, bool isStory);
    void LaunchBasicLevel(const LevelStructClass& level);
    engine::Routine launchReadyAnimation();
    void startRandomProLevel();
    void activateMadnessFrenzyTime(bool on);
    void AddMadnessBonusTime(float seconds) override;
    void Pause();
    // Also the cat's tutorial bubble, while it shows.
    void setPause(bool value) override { pause = value; }
    void resume();
    void Restart();
    void reinitGame();
    void Undo();
    void ToggleBlindMode(bool value);
    void SetPointsToZero();
    void setEditorMode(bool value) { editorMode = value; }

    // ---- pointer input and tools ----
    void preDrawSlotLine();
    void drawSlotLine();
    void erasePreDraw();
    void removeSlotsToRemove();
    void createDrops(float x, float y, engine::Color color);
    void handleSlotTouch(Slot& slot);
    void changeColor(int index, bool changeTopColor) override;
    void selectCross() { currentColorIndex = -1; }
    void HandleMagicButton();
    void Hypothese(bool value);
    void changeColor(engine::Color color, int index);
    // The back key inside a level: the pause popup's quit.
    void handleBackKey();

    // ---- victory and rewards ----
    // The end of a madness run by time.
    engine::Routine waitForTimeOut(float delay);
    void displayVictory();
    engine::Routine showOffSuperlatifText(std::string text);
    void trySendmadnessScore(std::int64_t score);
    void giveMadnessReward(int points);
    void showLevelCode(bool show);
    // Whether the shown code is now among the saved ones.
    bool rememberThatlevelCode(const std::string& alias);
    // Points of a won madness turn, by turn (from 0).
    static int madnessTurnPoints(int turn, bool spring);
    // Experience of a madness run that reached `turn`.
    static int madnessExperience(int turn);
    // Whether a victory is under way in this level (its jingle has played).
    bool victoryPending() const { return victoryPending_; }

    // ---- level in progress ----
    void saveCurrentBoard();

    // ---- weekly heat maps ----
    void checkBrimselHeatMapPart(int index, const engine::Texture2D& texture, const std::string& code);
    void SaveAPartOfBrimselHeatmap(const engine::Texture2D& texture, const std::string& folder,
                                   const std::string& file, const std::string& code);
    std::vector<std::shared_ptr<engine::Texture2D>> revealFinalPieceOfHitmap();
    std::optional<HeatTable> combineAllBrimselCodes(const std::vector<std::string>& codes);
    HeatTable getBrimselCodesColorCompilation();

    // ---- leaving the level ----
    void quitGame(bool pDisplaySelectLevel, bool pDontStartNewRandom);
    void Continue();
    void hide();

protected:
    void awake() override;
    void update() override;
    void fixedUpdate() override;
    void onDestroy() override;
    // Closing the app during a level keeps the level in progress, as a pause does.
    void onApplicationQuit() override;

private:
    PlayerInfo* profile() const;
    LocalInfo* settings() const;
    PaintingsSO* currentPaintingSO() const;
    const PaintingStructClass* currentPaintingStruct() const;
    const std::vector<engine::Color>& playPalette() const;
    engine::Color selectedColor() const;
    void setShown(const engine::Ref<engine::GameObject>& object, bool shown);
    void setLabel(const engine::Ref<engine::Label>& label, const std::string& text);
    void setMagicToggleOff();
    void setSeasonToolStock(bool training);
    // Gives the board this controller, the profile, the cat and popups and
    // the shared random source, and gives this controller the board's tools,
    // wherever the scene left them unset.
    void wireBoard();

    // Input pieces.
    void readLinePointer(engine::Vec2 pointer);
    void readTapAndDragPointer(engine::Vec2 pointer);
    void releasePointer(engine::Vec2 pointer);
    std::vector<Slot*> cellsUnder(engine::Vec2 point);
    bool keepsInPreview(const Slot& slot, bool alongLine) const;
    void addToPreview(Slot* slot, bool alongLine);
    void dropBeyondEnd(bool alongLine, int end, bool walkingDown);

    // Victory pieces.
    engine::Routine victoryRoutine(float delay, bool byTimeOut);
    void resetWinScreen();
    void showWinPicture(bool madness);
    void payExperienceAndProgress(bool madness, bool runOver);
    void submitFirstBrimselCompletion(const PaintingStructClass& painting);
    void showMadnessRunEnd();
    void showMadnessTurnWon();
    void clearWonLevelInProgress(bool madness);

    // Leaving pieces.
    void abandonMadnessRun();
    void takeRandomExit(bool pDontStartNewRandom);
    void takeStoryExit();
    void takeLevelExit();
    void showMenuHeader();

    // The madness run's side file (the save manager's).
    void discardSavedMadnessRun();
    engine::Storage* heatMapStorage() const;
    void backUpMadnessRun();

    std::optional<SavedBoardProfile> boardProfile_;
    BoardGameReactions boardReactions_{*this};
    std::unique_ptr<BoardGameTools> boardTools_;

    engine::EventSystem* eventSystem = nullptr;
    engine::PointerEventData pointerEvent;
    bool pointerEventPlaced = false;
    bool victoryPending_ = false;
    bool levelLeft_ = false;
    // Set by the event that started the victory: the madness clock ran out.
    std::optional<bool> victoryByTimeOut_;
};
