#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "DeveloperSwitches.h"
#include "platform/core/Math.h"

// The values every subsystem shares: enumerations, star limits, a few counts,
// the game server's addresses and the developer switches of this build.
// Nothing here changes while the game runs. The compile-time values are
// constants; the server host and the ad unit ids are configuration, fixed by
// the first read of any of them (see configure).
class Constants_quilmar {
public:
    // ---- enumerations (a value's text form is its name, exactly) ----

    // Indexes PlayerInfo::paintingsData.
    enum PAINTING_GROUP : std::int32_t {
        BASIC_PAINTING = 0,
        YEARS_PAINTING = 1,
        FRESCO_PAINTING = 2,
        BRIMSEL_PAINTING = 3,  // the weekly painting
        STORY_PAINTING = 4,
    };

    // Lines x columns of a board.
    enum LEVEL_SIZE : std::int32_t {
        SIZE_5X5 = 0,    // 5 lines, 5 columns
        SIZE_5X10 = 1,   // 10 lines, 5 columns
        SIZE_10X10 = 2,  // 10 lines, 10 columns
        SIZE_15X10 = 3,  // 15 lines, 10 columns, and every other size
    };

    enum RARITY : std::int32_t {
        OWNED = 0,
        COMMON = 1,
        RARE = 2,
        EPIC = 3,
        CONSO = 4,
        BRUSH = 5,
        LEGENDARY = 6,
        MADNESS = 7,
        SEASON = 8,
        COINS = 9,
        TICKETS = 10,
    };

    enum ITEM_TYPE : std::int32_t {
        MagicBrushes = 0,
        Coins = 1,
        Food = 2,
        Cats = 3,
        Themes = 4,
        Collars = 5,
        Hats = 6,
        Animations = 7,
        Boxes = 8,
        Glasses = 9,
        Tickets = 10,
    };

    enum THEME_COLOR : std::int32_t {
        LIGHT_COLOR = 0,
        DARK_COLOR = 1,
        BUTTON_COLOR = 2,
        CATAVATAR_BACKGROUND_COLOR = 3,
        COMPLETION_COLOR = 4,
    };

    // There is no step 0.
    enum TUTO_STATE : std::int32_t {
        COLOR_SLOT = 1,
        COLOR_NUMBER = 2,
        GROUP = 3,
        UNLOCK_GALLERIE = 4,
        HYPOTHESIS = 5,
        MAGIC_BRUSH = 6,
    };

    // Names in declaration order; the parsers walk these.
    static constexpr std::array<std::string_view, 5> PAINTING_GROUP_NAMES{
        "BASIC_PAINTING", "YEARS_PAINTING", "FRESCO_PAINTING", "BRIMSEL_PAINTING", "STORY_PAINTING"};
    static constexpr std::array<std::string_view, 4> LEVEL_SIZE_NAMES{"SIZE_5X5", "SIZE_5X10", "SIZE_10X10",
                                                                      "SIZE_15X10"};
    static constexpr std::array<std::string_view, 11> RARITY_NAMES{
        "OWNED", "COMMON", "RARE", "EPIC", "CONSO", "BRUSH", "LEGENDARY", "MADNESS", "SEASON", "COINS", "TICKETS"};
    static constexpr std::array<std::string_view, 11> ITEM_TYPE_NAMES{
        "MagicBrushes", "Coins", "Food", "Cats", "Themes", "Collars", "Hats", "Animations", "Boxes", "Glasses",
        "Tickets"};
    static constexpr std::array<std::string_view, 5> THEME_COLOR_NAMES{
        "LIGHT_COLOR", "DARK_COLOR", "BUTTON_COLOR", "CATAVATAR_BACKGROUND_COLOR", "COMPLETION_COLOR"};
    static constexpr std::array<std::string_view, 6> TUTO_STATE_NAMES{
        "COLOR_SLOT", "COLOR_NUMBER", "GROUP", "UNLOCK_GALLERIE", "HYPOTHESIS", "MAGIC_BRUSH"};

    // The text form of a value; empty for a number that names no value.
    static std::string_view toString(PAINTING_GROUP value);
    static std::string_view toString(LEVEL_SIZE value);
    static std::string_view toString(RARITY value);
    static std::string_view toString(ITEM_TYPE value);
    static std::string_view toString(THEME_COLOR value);
    static std::string_view toString(TUTO_STATE value);

    // ---- star limits, in seconds, by board size ----
    static constexpr std::int16_t TIME_FOR_5X5_3 = 60;
    static constexpr std::int16_t TIME_FOR_10X5_3 = 120;
    static constexpr std::int16_t TIME_FOR_10X10_3 = 240;
    static constexpr std::int16_t TIME_FOR_15X10_3 = 360;
    static constexpr std::int16_t TIME_FOR_5X5_2 = 120;
    static constexpr std::int16_t TIME_FOR_10X5_2 = 180;
    static constexpr std::int16_t TIME_FOR_10X10_2 = 300;
    static constexpr std::int16_t TIME_FOR_15X10_2 = 600;

    // ---- counts and fixed values ----
    // The digit of an empty cell in saved cell strings.
    static constexpr std::int32_t COLOR_EMPTY_INTEGER_FOR_SAVE = 9;
    static constexpr std::int32_t NUMBER_OF_RARITIES = static_cast<std::int32_t>(RARITY_NAMES.size());
    static constexpr std::int32_t ACHIEVEMENTS_NUMBER = 20;
    // The first version's save: level id / 100 is the difficulty, 20 paintings
    // a gallery, ids from 700 on are not imported, three weekly seasons read.
    static constexpr std::int16_t NUMBER_OF_LEVEL_PER_DIFFICULTY = 100;
    static constexpr std::int16_t NUMBER_OF_PAINTING_PER_GALLERY = 20;
    static constexpr std::int32_t NUMBER_OF_LEVELS_FOR_SAVE = 700;
    static constexpr std::int32_t NUMBER_OF_BRIMSEL_SEASONS = 3;
    // Kept from earlier versions; nothing reads them.
    static constexpr std::int16_t NUMBER_OF_GALLERY_PER_DIFFICULTY = 4;
    static constexpr std::int16_t NUMBER_OF_DIFFICULTY = 7;
    static constexpr std::int16_t NUMBER_OF_STARS_PER_LEVEL = 3;
    static constexpr std::int32_t NUMBER_OF_LEVELS = 560;
    static constexpr std::int32_t NUMBER_OF_WEEKS = 52;
    static constexpr std::array<std::string_view, 7> DIFFICULTY_NAMES{"easy",   "medium", "hard",  "expert",
                                                                      "bonus1", "bonus2", "bonus3"};
    static constexpr engine::Color COLOR_OLD_SEASON{0.46f, 0.37f, 0.26f, 1.0f};
    static constexpr std::int32_t sizeOfAFriendCell = 30;
    static constexpr std::int32_t nbOfEmptyCellsWhenScrollIsDown = 0;
    static constexpr std::int32_t nbmaxOfFriendInFriendlist = 50;
    // Our own display name: the list of the maker's other games skips it.
    static constexpr std::string_view GAME_NAME = "Zarnikel";

    // ---- developer switches: build options, release values by default ----
    static constexpr bool DEBUG_STORIES_HIDDEN = developer_switches::DEBUG_STORIES_HIDDEN;
    static constexpr bool DEBUG_BRIMSELSCORE_HIDDEN = developer_switches::DEBUG_BRIMSELSCORE_HIDDEN;
    static constexpr bool DEBUG_MAGIC_BRUSH = developer_switches::DEBUG_MAGIC_BRUSH;
    static constexpr bool DEBUG_QUICK_MADNESS_TURN = developer_switches::DEBUG_QUICK_MADNESS_TURN;
    static constexpr bool DEBUG_ALL_LEVELS_VISIBLE = developer_switches::DEBUG_ALL_LEVELS_VISIBLE;
    static constexpr bool DEBUG_UNLOCK_ALL_ITEMS = developer_switches::DEBUG_UNLOCK_ALL_ITEMS;
    static constexpr bool DEBUG_FOOD = developer_switches::DEBUG_FOOD;
    static constexpr bool DEBUG_PAINTING_NUMBERS_FOR_TRANSLATORS =
        developer_switches::DEBUG_PAINTING_NUMBERS_FOR_TRANSLATORS;
    static constexpr bool DEBUG_NEW_VERSION = developer_switches::DEBUG_NEW_VERSION;
    static constexpr bool DEBUG_UPDATE_DB_TEXT = developer_switches::DEBUG_UPDATE_DB_TEXT;
    static constexpr bool DEBUG_ADMINBUILD = developer_switches::DEBUG_ADMINBUILD;
    static constexpr bool DEBUG_SECONDARY_NEWS = developer_switches::DEBUG_SECONDARY_NEWS;
    static constexpr bool DEBUG_UPDATE_BRIMSEL_LEVEL = developer_switches::DEBUG_UPDATE_BRIMSEL_LEVEL;
    static constexpr std::int32_t DEBUG_BRIMSEL_WEEK = developer_switches::DEBUG_BRIMSEL_WEEK;
    static constexpr bool DEBUG_TEST_KK = developer_switches::DEBUG_TEST_KK;
    static constexpr bool DEBUG_TEST_KK_2 = developer_switches::DEBUG_TEST_KK_2;
    static constexpr std::int32_t DEBUG_KK_NUMBER = developer_switches::DEBUG_KK_NUMBER;
    static constexpr std::int32_t DEBUG_KK_NUMBER_2 = developer_switches::DEBUG_KK_NUMBER_2;
    static constexpr bool DEBUG_ALL_GALLERIES_UNLOCKED = developer_switches::DEBUG_ALL_GALLERIES_UNLOCKED;
    static constexpr bool CONNECT_TO_DB = developer_switches::CONNECT_TO_DB;
    static constexpr bool SOCIAL_SHARE_ACTIVE = developer_switches::SOCIAL_SHARE_ACTIVE;
    static constexpr bool CLOUD_SAVE_ACTIVE = developer_switches::CLOUD_SAVE_ACTIVE;

    // ---- configuration ----
    static constexpr std::string_view DEFAULT_SERVER_HOST = "https://zarnikel.example";
    static constexpr std::string_view SERVER_HOST_VARIABLE = "ZARNIKEL_SERVER";

    struct Configuration {
        // Scheme and host (and port), no trailing slash: "https://zarnikel.example".
        std::string serverHost{DEFAULT_SERVER_HOST};
        std::string admobBannerUnitId = "zarnikel-banner-android";
        std::string admobBannerUnitIdIos = "zarnikel-banner-ios";
        std::string admobInterstitialUnitId = "zarnikel-interstitial-android";
        std::string admobInterstitialUnitIdIos = "zarnikel-interstitial-ios";

        // The defaults, with the host taken from ZARNIKEL_SERVER when it is set
        // to a usable address (a bad value is logged and the default kept).
        static Configuration fromEnvironment();
    };

    // Sets the configuration once, at start, before anything reads a server
    // address or an ad unit id; the first such read fixes it (to
    // Configuration::fromEnvironment() when nobody configured). Returns false,
    // and logs why, when it is too late or the host is neither empty (offline)
    // nor an http(s) address.
    // Call it before other threads start.
    static bool configure(const Configuration& configuration);
    static bool setServerHost(const std::string& host);

    // "http://" or "https://" followed by a host (and port, and a path prefix if
    // the services live below one); a trailing "/" is dropped.
    // Empty when the text is not such an address.
    static std::string normalisedHost(std::string_view text);

    // An empty host means no game server: every address below is empty and
    // the game runs on its built-in content.
    static const std::string& serverHost();
    static bool isOffline() { return serverHost().empty(); }

    // The paths of the game server's services, below its host.
    static constexpr std::string_view PATH_GET_BASIC_GALLERIE = "/quilmar/get_basic_gallery.php";
    static constexpr std::string_view PATH_GET_YEAR_PAINTINGS = "/quilmar/get_year_paintings.php";
    static constexpr std::string_view PATH_GET_FRESCO_PAINTING = "/quilmar/get_fresco_painting.php";
    static constexpr std::string_view PATH_GET_WEEK_PAINTING = "/quilmar/get_week_painting.php";
    static constexpr std::string_view PATH_GET_STORY_PAINTINGS = "/quilmar/get_story_paintings.php";
    static constexpr std::string_view PATH_GET_WEEK_AND_YEAR = "/getBrimselWeekAndYear.php";
    static constexpr std::string_view PATH_ONLINE_SHOP = "/quilmar/getOnlineShop.php";
    static constexpr std::string_view PATH_TEXT_DATABASE = "/quilmar/Text/QuilmarDBTexts.json";
    static constexpr std::string_view PATH_STORY_DATABASE = "/quilmar/Text/QuilmarStoriesTexts.json";

    // The game server's services: the host followed by the service's path.
    static const std::string& URL_GET_BASIC_GALLERIE();
    static const std::string& URL_GET_YEAR_PAINTINGS();
    static const std::string& URL_GET_FRESCO_PAINTING();
    static const std::string& URL_GET_WEEK_PAINTING();
    static const std::string& URL_GET_STORY_PAINTINGS();
    static const std::string& URL_GET_WEEK_AND_YEAR();
    static const std::string& URL_ONLINE_SHOP();
    static const std::string& URL_TEXT_DATABASE();
    static const std::string& URL_STORY_DATABASE();
    static const std::string& URL_NEXT_BRIMSEL();
    static const std::string& URL_BRIMSEL_GAMES_ANDROID();
    static const std::string& URL_BRIMSEL_GAMES_IOS();
    static const std::string& URL_BRIMSEL_WEEK();
    static const std::string& URL_BRIMSEL();
    static const std::string& URL_BRIMSEL_BY_WEEK();

    // Ad unit ids of the maker's ad account (nothing reads them yet).
    static const std::string& ADMOB_BANNER_UNIT_ID();
    static const std::string& ADMOB_BANNER_UNIT_ID_IOS();
    static const std::string& ADMOB_INTERSTITIAL_UNIT_ID();
    static const std::string& ADMOB_INTERSTITIAL_UNIT_ID_IOS();

    // ---- operations (pure; any thread) ----
    static LEVEL_SIZE getLevelSize(int lines, int columns);
    static std::int16_t getTimeForStar3(int lines, int columns);
    static std::int16_t getTimeForStar2(int lines, int columns);
    // The value whose name equals the text (case-sensitive); COMMON / Hats when none does.
    static RARITY getRarity(std::string_view text);
    static RARITY getRarity(const char* text);
    static ITEM_TYPE getItemType(std::string_view text);
    static ITEM_TYPE getItemType(const char* text);

    Constants_quilmar() = delete;
};
