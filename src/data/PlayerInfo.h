#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "board/Constants_quilmar.h"
#include "data/Achievements.h"
#include "data/ContinueLevelSaveData.h"
#include "data/CustomisationSO.h"
#include "data/PaintingSaveData.h"
#include "data/ThemesSO.h"

class LocalInfo;
class PaintingDatabaseView;
namespace engine {
class KeyValueStore;
}

// The player's profile: experience and level, currencies, owned and equipped
// items, achievement records, painting progress, the level in progress, the
// madness run's counters, statistics and the tutorial step. Operations change
// it in place; apart from those that say so, the caller saves.
class PlayerInfo {
public:
    static constexpr int ITEM_SLOTS = 999;  // owned flags per item kind, index = catalogue id
    static constexpr int FOOD_SLOTS = 9;
    static constexpr int CHEST_SLOTS = 9;

    std::int32_t previousWeek = 0;
    std::int32_t currentfaction = 0;
    std::int32_t currentFactionScore = 0;
    bool playerGotInformedAboutTheConnexion = false;
    ContinueLevelSaveData continueLevelSaveData;
    std::int32_t lastAdTimer = 0;  // run time only
    std::int32_t playTime = 0;
    bool hasShownTutoMagic = false;
    bool hasShownTutoHelp = false;
    std::int32_t sardineToAddTmp = 0;  // run time only
    std::int32_t themeIndex = 0;
    bool colorBlind = false;
    bool isRandom = false;
    bool isRandomPro = false;
    bool isRandomProTraining = false;  // run time only
    bool continueTraining = false;     // run time only
    std::int32_t randomBestPoints = 0;
    std::int32_t randomPoints = 0;
    std::int32_t randomTurn = 0;
    std::vector<Achievements> achievementsArray;  // index = achievement id
    std::int32_t sardines = 0;                     // experience
    std::int32_t magicPaintBrushNumber = 0;
    std::int32_t quilmaniaTickets = 0;
    std::int32_t coins = 0;
    std::int32_t level = 1;                          // run time only: follows sardines, never falls
    std::int32_t numberOfBrimselLevelCompleted = 0;  // run time only
    std::int16_t tutoState = Constants_quilmar::COLOR_SLOT;
    std::int32_t catCustoIndex = 1;
    std::int32_t hatCustoIndex = 1;
    std::int32_t collarCustoIndex = 1;
    std::int32_t boxCustoIndex = 0;
    std::int32_t animationCustoIndex = 0;
    std::int32_t glassesCustoIndex = 0;
    bool gotStoryReward = false;
    std::vector<bool> catCustoOwned;
    std::vector<bool> hatCustoOwned;
    std::vector<bool> glassesCustoOwned;
    std::vector<bool> collarCustoOwned;
    std::vector<bool> themeOwned;
    std::vector<bool> dezovaOwned;  // index = the kit's asset number
    std::vector<std::int32_t> foodOwned;
    std::vector<std::int32_t> chestOwned;  // index = chest type
    std::int32_t eatenFish = 0;
    std::int32_t coinsCollected = 0;
    std::int32_t coinsEarnedSinceBegining = 0;
    std::int32_t goldenTilesHit = 0;
    std::string versionNumber;
    std::vector<bool> boxCustoOwned;
    std::vector<PaintingSaveData> paintingsData;  // index = painting group
    bool oldPlayer = false;                       // run time only
    std::int32_t currentYear = 5;                 // run time only

    PlayerInfo();

    // --- Plain accessors the callers use by name.
    int getSardines() const { return sardines; }
    int getTutorialState() const { return tutoState; }
    int getPreviousWeek() const { return previousWeek; }
    void setPreviousWeek(int week) { previousWeek = week; }
    int getPlayTime() const { return playTime; }
    int randomProPoints() const { return randomPoints; }
    void setRandomProPoints(int points);

    // --- Experience and level.
    std::int64_t getXPcapForLevel(int pLevel) const;
    std::int64_t getMinXpForLevel(int pLevel) const { return getXPcapForLevel(pLevel - 1); }
    std::int64_t getMaxXpForLevel(int pLevel) const { return getXPcapForLevel(pLevel); }
    bool NewUpdateLevel();
    int getLevelForXp(std::int64_t xp, int start) const;
    void addSardines(int amount);
    void checkIfIGetChest();

    // --- Coins and prices. Coins, brushes and tickets never go below 0: an
    // amount that would take them there is refused and logged.
    void AddCoins(int amount, bool light);
    void AddCoinsEarnedSinceBegining(int amount, bool light);
    bool CanBuy(int price) const { return coins >= price; }
    bool Buy(int price);
    static int getPriceWIthRefund(int price) { return price - price / 10; }

    // --- Magic brushes and madness tickets.
    void addMagicPaintBrush(int count);
    int getMagicPaintBrushNumber() const;
    void useOneMagicPaintBrushNumber();
    bool UseATicket();
    void TopQuilmaniaTicket();
    void addQuilmaniaTicket(int count);

    // --- Food and chests.
    void AddFood(const CustomisationSO::CommonItemClass& item, int quantity) { AddFood(item.id, quantity); }
    void AddFood(int foodId, int quantity);
    int getFoodQty(int foodId) const;
    void AddChest(int type, int quantity);
    void AddChest(int type, int quantity, const std::string& title);

    // --- Catalogue items.
    void Unlock(const CustomisationSO::CommonItemClass& item);
    void UnlockCat(const CustomisationSO::CommonItemClass& item);
    void UnlockTheme(const CustomisationSO::CommonItemClass& item);
    void UnlockCollar(const CustomisationSO::CommonItemClass& item);
    void UnlockHat(const CustomisationSO::CommonItemClass& item);
    void UnlockBox(const CustomisationSO::CommonItemClass& item);
    void UnlockGlasses(const CustomisationSO::CommonItemClass& item);
    bool isCatUnlocked(const CustomisationSO::CommonItemClass& cat) const;
    bool isHatUnlocked(const CustomisationSO::CommonItemClass& item) const;
    bool isThemeUnlocked(const CustomisationSO::CommonItemClass& item) const;
    bool isCollarUnlocked(const CustomisationSO::CommonItemClass& item) const;
    bool isBoxUnlocked(const CustomisationSO::CommonItemClass& item) const;
    bool isGlassesUnlocked(const CustomisationSO::CommonItemClass& item) const;
    bool IsTheItemUnlocked(const CustomisationSO::CommonItemClass* item) const;
    bool IsTheItemSelected(const CustomisationSO::CommonItemClass& item) const;
    void unlockMadnessUltimateItem();
    void UnlockDezOva(int assetNumber);
    bool isDezOvaUnlocked(int assetNumber) const;

    // --- Level in progress.
    void setContinueLevel(int levelId, int paintingId, const std::string& cells, int seconds,
                          Constants_quilmar::PAINTING_GROUP group, int pCoins);
    void resetContinueLevel();

    // --- Tutorial.
    std::string getTutorialStateStringAndIncrement();
    std::array<std::string, 3> getAllTutorialString() const;
    void incrementeTutorialState();
    bool mustShowTutoHelp();
    bool mustShowTutoMagic();

    // --- Settings kept in LocalInfo for the profile's callers.
    void setMusicOn(bool on);
    void setSoundOn(bool on);
    void setRecolorOn(bool on);
    void setAuthProvider(int kind);
    // Keeps the address only: no password is stored anywhere.
    void setMailPassword(const std::string& pMail, const std::string& password);
    std::string getMail() const;
    std::string getPassword() const { return std::string(); }
    void updateLastStringDisplayed(const std::string& text);
    bool isLastStringAndNewStringEqual(const std::string& text) const;

    // --- Playing time.
    void addPlayingTime(int seconds);

    // --- Themes.
    ThemesSO::ThemeStruct getTheme(int themeId) const;
    ThemesSO::ThemeStruct getCurrentTheme() const { return getTheme(themeIndex); }

    // --- Painting progress, weeks and the story of the week.
    static PaintingSaveData generatePaintingSaveData(const PaintingDatabaseView& database);
    void UpdatePaintingDataIfStoryIsMissing();
    bool isPaintingFinished(const PaintingDatabaseView& database, int paintingIndex) const;
    void RestartPainting(const PaintingDatabaseView& database, int paintingIndex);
    void UpdateScoreAndStars();
    int getStars() const;
    int getCurrentWeek() const;
    void updateNumberOfBrimselLevelCompleted();
    void setCurrentWeek(int week);
    void checkStoryUpdateStatus();
    void getStoryFromWeb(int week);
    static constexpr int WEEKS_PER_SEASON = 52;
    static constexpr int LEVELS_PER_WEEK = 9;
    static std::array<bool, WEEKS_PER_SEASON * LEVELS_PER_WEEK> getSeasonLevelsForYear(
        short year, const std::vector<std::string>& seasons);

    // --- First-version save import.
    // Brings the first version's progress, kept in the key-value store, into
    // this profile and the settings. Only reads the store; does not save.
    void InitOldSave(const engine::KeyValueStore& oldSave, LocalInfo& settings);
    // The default look, by catalogue name.
    void InitOldCatavar();

    // --- Achievement records.
    // Raises one of this profile's achievement records through the achievement service.
    void feedAchievement(int id, int value, bool light);
    // The record's current value; 0 for an id without a record.
    int achievementValue(int id) const;

private:
    std::vector<bool>* ownedFlagsOf(Constants_quilmar::ITEM_TYPE kind);
    const std::vector<bool>* ownedFlagsOf(Constants_quilmar::ITEM_TYPE kind) const;
    void setOwned(std::vector<bool>& flags, int id, const char* what);
};
