#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/BoardScreens.h"
#include "board/GameScreens.h"
#include "cat/CatNeighbours.h"
#include "data/LevelStructClass.h"
#include "data/PaintingStructClass.h"
#include "data/PaintingsSO.h"
#include "data/ThemesSO.h"
#include "platform/core/Component.h"
#include "platform/core/FrameSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/texture/Sprite.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "screens/ScreensGameLink.h"

class ButtonDisplayGallery;
class ShopScreen;
class GallerySelectionScreen;
class LaunchManager;
class LevelSelection;
class MainCamera;
class Options;
class QuilmarStoryHandler;
class TitleScreen;
class TopHeader;

// The one reader of the back key: at the start of every frame, before any
// component runs, it takes the key's press and release away from everyone
// else and hands the release to the screen switcher's Back.
class BackKeyDispatcher : public engine::FrameSystem {
public:
    void earlyUpdate(engine::Scene& scene) override;
};

// The screen switcher: every screen is an object of the one scene, shown
// and hidden by activation. There is no stack of screens: each operation
// switches the objects it names, and the back key looks at what is shown,
// in a fixed order of priority. It also launches levels and holds the
// painting database, painting and level of the level being played.
//
// The back key has one owner: this switcher reads it once per frame (on its
// release) and the first open thing of the priority list consumes it.
class ScreensManager : public engine::Component, public BoardScreens, public CatScreensLink {
public:
    static ScreensManager* instance;
    static ScreensManager* Instance() { return instance; }

    bool comeFromPersonnalSpace = false;
    engine::Ref<LaunchManager> launchManager;
    engine::Ref<engine::GameObject> SkipTutoButton;
    engine::Ref<engine::GameObject> titleMenu;  // carries TitleScreen
    engine::Ref<engine::GameObject> launchMenu;
    engine::Ref<Options> quickOptions;
    engine::Ref<GallerySelectionScreen> galleryMenu;
    engine::Ref<engine::GameObject> scoreMenu;
    engine::Ref<TopHeader> TopUI;
    engine::Ref<engine::GameObject> bottomUI;
    engine::Ref<LevelSelection> levelSelectionMenu;
    engine::Ref<engine::GameObject> shopScreen;
    engine::Ref<ShopScreen> shop;  // the shop screen's pages, on shopScreen
    engine::Ref<engine::GameObject> achievScreen;
    engine::Ref<engine::GameObject> statScreen;
    engine::Ref<engine::GameObject> personnalScreen;
    engine::Ref<engine::GameObject> statDetails;
    engine::Ref<engine::Button> personnalScreenButton;
    engine::Ref<MainCamera> mainCamera;
    engine::Ref<engine::GameObject> LaunchScreenButton;
    engine::Ref<engine::GameObject> playMenu;
    engine::Ref<engine::GameObject> madnessMenu;
    engine::Ref<engine::GameObject> storyMenu;
    engine::Ref<engine::GameObject> canvasUI;
    LevelStructClass currentLevel;
    PaintingsSO* currentPaintingSO = nullptr;  // none for a madness level
    PaintingStructClass currentPaintingStruct;
    ScreensGameLink* game = nullptr;
    float optionXInitPosition = 0;
    engine::Ref<engine::Image> fadeBackground;
    engine::Ref<engine::GameObject> optionsMenu;
    engine::Ref<ButtonDisplayGallery> brimselPaintingsButton;
    engine::Ref<ButtonDisplayGallery> basicPaintingsButton;
    engine::Ref<ButtonDisplayGallery> yearPaintingsButton;
    engine::Ref<ButtonDisplayGallery> frescoPaintingsButton;
    engine::Ref<engine::GameObject> backButton;
    engine::Ref<engine::GameObject> analyseBrimselButton;
    engine::Ref<engine::Label> brimselTitle;
    engine::Ref<engine::GameObject> brimselTime;
    engine::Ref<engine::Button> rotateButton;
    engine::Ref<engine::GameObject> connexionButton;
    std::vector<std::shared_ptr<engine::Sprite>> ListOfTextures;
    std::vector<LevelStructClass> ListOfTexturesStruct;
    bool canUIRespond = true;
    std::string remoteMadnessSeason = "no_season";
    engine::Tween bottomUITween;
    engine::Tween TopUITween;
    engine::Tween quickOptionsTween;
    bool cameFromGame = false;
    engine::Ref<engine::GameObject> inputMask;
    bool duringTransitionQuickOption = false;

    // Beyond the scene's fields: what a reload of the scene does (the app
    // rebuilds every object), what quitting does, and the madness menu's
    // season score (MadnessScreen::UpdateSeasonScore).
    std::function<void()> onReloadScene;
    std::function<void()> onUpdateSeasonScore;
    // The story code's set-up of the story screen (SimpleStory::Init).
    std::function<void(bool comeFromGame)> onStoryMenuShown;
    engine::Ref<QuilmarStoryHandler> quilmarStoryHandler;

    // --- Show and hide.
    void CloseScreen(engine::GameObject* screen, bool pDirectly = false);
    void CloseAllScreen();
    void closeTitleMenu();
    void closePersonnalScreen();
    void ExpandTopHeader();
    void HideTopHeader();
    void FadeBackground(float pTime);
    void topHeaderIn();
    void bottomBarIn();
    static bool isShown(const engine::Ref<engine::GameObject>& screen);
    bool isLevelViewShown() const;
    bool isTitleShown() const { return isShown(titleMenu); }

    // --- Levels.
    engine::Routine LaunchLevel(PaintingStructClass pPainting, LevelStructClass pLevel, float pDelay, bool pIsRandom,
                                bool pIsStory);
    // Starts LaunchLevel on this switcher, unless a launch already waits for
    // the end of the frame (a second tap in the same frame plays nothing more).
    void startLevelLaunch(const PaintingStructClass& painting, const LevelStructClass& level, bool isRandom,
                          bool isStory);
    void GiveUp();
    void DisplayHome(bool pIsStory);
    // Game::quitGame, at most once for each launched level.
    void quitLevel(bool isVictory, bool dontStartNewRandom);
    bool levelWasLeft() const { return levelLeft_; }

    // --- The back key.
    void Back();

    // --- Timing routines.
    engine::Routine makeUiResponsiveAgain();
    engine::Routine waitAndCloseAllScreen(float pDelay);
    engine::Routine waitAndActive(engine::Ref<engine::GameObject> object, bool pValue, float pDelay);

    // --- Remote madness season.
    const std::string& RemoteMadnessSeason() const { return remoteMadnessSeason; }
    void RemoteMadnessSeason(const std::string& value);

    // --- The re-download button: the story folder goes, then every
    // downloaded level is thrown away and downloaded again.
    void RedownloadAllLevels();

    bool ShouldUseTopCutoutMask() const { return false; }
    float DisplayScreenTransition() const { return 0.01f; }

    // --- Launch and title.
    void DisplayLaunchMenu();
    void ActivateLaunch();
    engine::Routine ActivateLaunchButtons();
    void DisplayTitleMenuFromLaunch();
    void skipFirstTuto();
    void DisplayTitleMenu(bool pComeBackToStory) override;
    void setBrimselDone();
    void undoBrimselDone();
    engine::Routine DisplayOldPlayerPopup();
    void displayFirstTuto();
    void ActivateTitleScreenConnectedFeatures();
    engine::Routine waitForTitleScreen();
    // The weekly week check (asks the game server, then the week's shop list).
    std::function<void()> checkBrimselWeek;

    // --- Menu screens.
    void DisplayPlayMenu();
    void DisplayMadnessMenu(bool pDontStartNewRandom);
    void DisplayGallerySelection(PaintingsSO* pPaintingSO, bool pBack);
    void DisplayBasicGallerySelection();
    void DisplayYearsGallerySelection();
    void DisplayFrescoGallerySelection();
    void DisplayStoriesGallerySelection();
    void DisplayStoriesSelection(PaintingsSO* pPaintingSO, bool pBack) { DisplayGallerySelection(pPaintingSO, pBack); }
    void DisplayLevelSelection(PaintingsSO* pPaintingSO, int pFirstPaintingIndex, bool pSnapToFirstPaintingNotFinished,
                               int pLevelIdToReveal, bool isA53Year);
    void DisplayLevelSelection(PaintingsSO* pPaintingSO, const PaintingStructClass& pPaintingStructFinished,
                               int pLevelIdToReveal);
    void DisplayOptionMenu();
    void displayStatMenu();
    void quitstatMenu();
    void displayAchievements();
    void quitachievMenu();
    // The leaderboards, only for a signed-in player (the notification otherwise).
    void DisplayScoreMenu();
    void DisplayMadnessScoreMenu();
    void quitScoreMenu(bool isFromMadness);
    void DisplayPersonnalScreen();
    void DisplayShopScreen();
    // The shop opened on its customisation page.
    void DisplayCustoShop();
    // The shop opened on its coin page, unless that page is shown already.
    void DisplayShopCoin();
    void CloseShop();
    // The quick options' shop button: a level in play is left first.
    void DisplayShopFromQuickMenu();
    void displayStoryMenu(bool pComeFromGame);
    // Lays the story chat out again (SimpleStory::ResetChatBackGround on the story screen).
    void ResetChatBackground();
    // The news opt-out of the options screen: stored and saved.
    void setNews(bool noNews);
    // The developer buttons of an admin build.
    void TestImportSaveV1();
    void displayEditorLevel(LevelStructClass pLevelStruct);
    // The play menu's random classic puzzle: a level of the basic galleries.
    void playRandomClassicLevel();

    // --- Quick options.
    void DisplayOption(bool isNotAimingForCusto);
    void ToggleOption() override;
    void DisplayChests();
    void DisplayWonChest(int pIndex, const std::string& pTitle);
    void CloseOption(bool pForceCatInMenu);
    void CloseOption() { CloseOption(false); }
    void HideOption();

    // --- Themes and the camera.
    void changeTheme(int pThemeIndex, bool pMustSave) override;
    void UpdateTheme(int pThemeIndex);
    // A theme's colours and pictures on screen, whether the catalogue has it or not (a kit's on try-on).
    void applyThemeStruct(const ThemesSO::ThemeStruct& theme);
    void UpdateTheme();
    void UpdateCameraColor();

    // --- What the board asks (BoardScreens).
    void ActivateRandomProMode(bool isRandomPro) override;
    void UpdateRandomProScore() override;
    void setCameraBackgroundColor(engine::Color color) override;
    void reloadMenuScene() override;

    // --- What the cat asks (CatScreensLink).
    bool isLaunchScreenShown() const override { return isShown(launchMenu); }
    bool isPopupInfoShown() const override;
    bool isQuickOptionsShown() const override;
    bool isStoryScreenShown() const override { return isShown(storyMenu); }
    void makeOptionTabsInteractable() override;
    engine::Vec2 worldToViewportPoint(engine::Vec3 world) const override;

    TitleScreen* titleScreen() const;
    // The level controller's view of this switcher (set with the scene).
    GameScreens* gameScreens() const { return gameScreens_; }
    void setGameScreens(GameScreens* link) { gameScreens_ = link; }

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void backOutsideOptionsScreen();
    // What the achievements and the leaderboards do before they show.
    void leaveForBoardScreen();
    void applyCanvasScale();

    // The wall's gallery as it was opened, so that the way back from a level
    // shows the same paintings (the 53-week flag of a years wall included).
    struct WallContext {
        const PaintingsSO* database = nullptr;
        int firstIndex = 1;  // 1-based
        int count = 0;
        bool isA53Year = false;
    };
    WallContext wall_;
    WallContext wallOfPainting(PaintingsSO& database, int paintingId) const;

    GameScreens* gameScreens_ = nullptr;
    bool levelLeft_ = true;
    bool launchPending_ = false;
    std::uint64_t launchCount_ = 0;
};
