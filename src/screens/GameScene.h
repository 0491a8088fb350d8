#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "data/GameServer.h"
#include "data/SaveManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"

class ApplyRemoteConfigSettings;
class AdManager;
class Board;
class BrimselGamesManager;
class BoardDisplay;
class CatAvatar;
class ComplexNewsManager;
class FactionManager;
class ItemManager;
class Game;
class GameLevelLink;
class GameScreensLink;
class ContentManager;
class CookieHandler;
class LaunchManager;
class LevelSelection;
class PoolManager;
class QuickCustoCat;
class SaveThisCatButton;
class PopupManager;
class RandomManager;
class ScreensGameLink;
class ScreensManager;
class SoundManager;
class TitleScreen;
class TopHeader;
class versionName;

namespace engine {
class KeyValueStore;
class RandomSource;
class Scene;
class Storage;
}  // namespace engine

// Where the game keeps and finds what it needs; every field may be left to
// its default, which is what the app does.
struct GameSceneSettings {
    engine::Storage* storage = nullptr;  // none: the app's persistent data folder
    engine::KeyValueStore* keyValueStore = nullptr;
    std::filesystem::path assetsFolder;  // the game's data files; the program gives it
    std::optional<GameServer> server;  // none: the configured game server
    std::filesystem::path builtInKits;  // the built-in kit archives; none: those packed with this build
    // The board's on-screen part (BoardUI); none: the cells are not laid out.
    BoardDisplay* boardDisplay = nullptr;
    engine::RandomSource* random = nullptr;  // none: the game's random source
    std::function<SaveManager::MonthYear()> localMonthYear;
};

// The one scene of the game as the app builds it: every manager with its
// accessor, every screen, the header, the quick options, the popup panel
// and the cat, set up in the start-up order of the game (content, then the
// saves, then everything that reads the loaded records).
class GameScene {
public:
    // The launch screen's colour, the first thing the game shows.
    static constexpr engine::Color LAUNCH_BACKGROUND{1, 0.97f, 0.94f, 1};

    static std::unique_ptr<GameScene> build(engine::Scene& scene, GameSceneSettings settings = {});
    ~GameScene();
    GameScene(const GameScene&) = delete;
    GameScene& operator=(const GameScene&) = delete;

    engine::Scene& scene;

    ContentManager* content = nullptr;
    SaveManager* saves = nullptr;
    PoolManager* pool = nullptr;
    SoundManager* sound = nullptr;
    ScreensManager* screens = nullptr;
    PopupManager* popups = nullptr;
    CatAvatar* cat = nullptr;
    TopHeader* header = nullptr;
    LaunchManager* launch = nullptr;
    TitleScreen* title = nullptr;
    LevelSelection* levelSelection = nullptr;
    Game* game = nullptr;
    Board* board = nullptr;
    QuickCustoCat* quickCustoPanel = nullptr;  // the quick options' customisation page
    SaveThisCatButton* savedLooks = nullptr;    // the quick options' photo tab
    RandomManager* madness = nullptr;  // Game::randomScreen
    FactionManager* factions = nullptr;  // set up from the loaded profile
    ItemManager* items = nullptr;
    ComplexNewsManager* news = nullptr;
    BrimselGamesManager* otherGames = nullptr;  // the title's other-games popup
    AdManager* ads = nullptr;
    CookieHandler* privacy = nullptr;  // the privacy panel, on the title

    ApplyRemoteConfigSettings* remoteConfig = nullptr;
    engine::Ref<versionName> versionLabel;  // on the title screen

    // Widgets a player uses, for drivers and tests.
    struct Widgets {
        engine::Ref<engine::Button> launchButton, skipTutoButton;
        engine::Ref<engine::Button> basicGallery, yearsGallery, frescoGallery, weeklyGallery, playButton;
        engine::Ref<engine::Button> continueButton, deleteContinueButton, optionsButton, shopButton;
        engine::Ref<engine::Button> backButton, pauseButton, undoButton, quickOptionsButton, personnalButton;
        engine::Ref<engine::Button> replayButton, redownloadButton, reimportButton;
        engine::Ref<engine::Button> supportMailButton, supportBackupButton;  // five taps on the options title show them
        engine::Ref<engine::Button> popupOk, popupNo, popupCancel, popupNext, pauseRestart, pauseQuit;
        engine::Ref<engine::Button> shareButton;
        // The sign-in's waiting circle, on the popup's sign-in panel; hidden until a sign-in shows it.
        engine::Ref<engine::GameObject> connectWaitingCircle;
    } widgets;

    // The screens' objects, by the switcher's names.
    engine::GameObject* launchMenu() const;
    engine::GameObject* titleMenu() const;

private:
    GameScene(engine::Scene& scene, GameSceneSettings settings);
    void buildAll();
    void reload();

    GameSceneSettings settings_;
    std::unique_ptr<engine::Storage> ownStorage_;
    std::unique_ptr<GameLevelLink> levelLink_;
    std::unique_ptr<GameScreensLink> screensLink_;
    engine::Ref<engine::GameObject> reloader_;
};
