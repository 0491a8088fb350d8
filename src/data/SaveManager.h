#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/LocalInfo.h"
#include "data/MadnessSave.h"
#include "data/PlayerInfo.h"
#include "data/SaveManagerHooks.h"
#include "data/SimpleStoryDataSave.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/storage/SaveFiles.h"
#include "platform/storage/SaveTypes.h"

class DataContext;

namespace engine {
class GameServices;
class KeyValueStore;
class Storage;
}  // namespace engine

// The one owner of the profile and the device settings, and of every file of
// the game: the main save, the content files, the backups and the side files.
// Its set-up loads them (or makes fresh records) before any other manager
// reads them and fills the data context the records use; afterwards the game
// changes the records in place and calls Save.
//
// Writes never leave a moment without a whole save on disk: a record goes into
// its temp twin, which is then renamed over the file. A start that finds the
// main file missing or broken beside a whole temp twin takes the twin.
class SaveManager : public engine::Component {
public:
    struct MonthYear {
        int month = 1;  // 1 to 12
        int year = 2000;
    };
    struct Services {
        engine::Storage* storage = nullptr;            // the persistent data folder; required
        engine::KeyValueStore* keyValueStore = nullptr;  // the first version's save; none: "prefs.kv" of the storage
        engine::GameServices* gameServices = nullptr;  // none: no platform reports
        std::function<MonthYear()> localMonthYear;     // none: the device's local clock
    };

    static SaveManager* Instance;

    // File names, fixed at construction.
    const std::string filename = "SavedQuilmar.txt";
    const std::string filenameText = "TextQuilmar.txt";
    const std::string filenameBasicLvl = "BasicQuilmar.txt";
    const std::string filenameFrescoLvl = "FrescoQuilmar.txt";
    const std::string filenameYearLvl = "YearQuilmar.txt";
    const std::string filenameStoryLvl = "StoryQuilmar.txt";
    const std::string backUp = "BackUp.txt";
    const std::string filenametemp = "SavedQuilmartemp.txt";
    const std::string filenameTexttemp = "TextQuilmartemp.txt";
    const std::string filenameBasicLvltemp = "BasicQuilmartemp.txt";
    const std::string filenameFrescoLvltemp = "FrescoQuilmartemp.txt";
    const std::string filenameYearLvltemp = "YearQuilmartemp.txt";
    const std::string filenameStoryLvltemp = "StoryQuilmartemp.txt";
    const std::string backUptemp = "BackUptemp.txt";
    const std::string madnessSaveName = "MadnessSave.dat";
    static constexpr const char* SAFETY_NET = "safetyNet.txt";
    static constexpr const char* SWITCHING_FILE = "switchingFile.txt";
    static constexpr const char* LEVEL_CODES_FILE = "grid_memories.dat";
    static constexpr const char* CAT_LOOKS_FILE = "cats.dat";
    static constexpr const char* STORY_FOLDER = "StoryFolder";
    static constexpr const char* HEAT_MAP_FOLDER = "BrimselHeatMap";
    // What the cat tells the player after a start that found the profile damaged.
    static constexpr const char* PROFILE_FROM_BACKUP_KEY = "save_restored_from_backup";
    static constexpr const char* PROFILE_LOST_KEY = "save_damaged_fresh_start";

    PlayerInfo playerInfo;
    LocalInfo localInfo;
    MadnessSave actualMadnessSave;
    // Saved looks by alias; none for a look whose code does not parse.
    std::map<std::string, std::optional<std::vector<std::int32_t>>> personnalCats;
    std::string logs = "SaveInitiated";
    SaveManagerHooks hooks;

    explicit SaveManager(Services services, SaveManagerHooks pHooks = {});

    // --- Main save.
    void Load();
    // Writes the profile and the settings now, in one write through the temp
    // twin. True when they reached the disk. Dropped (false, logged) while a
    // write runs, until the end of a frame in which a write failed, and once a
    // backup restore has swapped the files (the restored save must stay).
    bool Save();
    bool isAccessingSave() const;
    // While held, a save asked for (an achievement's, in the middle of a
    // purchase) is not written (false): the holder saves once when its change
    // is whole, so the disk never keeps half of it.
    void holdSaves(bool hold) { holdingSaves_ = hold; }

    // --- Content files.
    void SaveTextSO();
    void SaveBasicLevelsSO();
    void SaveFrescoLevelsSO();
    void SaveYearLevelsSO();
    void SaveStoryLevelsSO();

    // --- Backups and restore.
    void launchSaveOurBackUpFile();  // at the end of this frame
    void loadBackUp();               // swaps the backup in, then quits after 2 s
    // The support's reimport of the first version's preferences into the profile, then saved.
    void reimportFirstVersionSave();
    static std::string monthlyBackUpName(const MonthYear& when);
    void DisplayLogs();

    // --- Level codes ("grid_memories.dat"). Codes and aliases holding ":" or
    // ";" are refused (false, logged); so is a code already stored.
    bool saveMemory(const std::string& code, const std::string& alias);
    // Removes the first entry that is `text` or whose code is `text`.
    bool removeFromMemory(const std::string& text);
    std::vector<std::string> loadMemory() const;

    // --- Cat looks ("cats.dat"). Aliases holding ":" or "_" are refused.
    std::string changeCatIntoString() const;
    bool saveActualCat(const std::string& alias);
    bool saveCatMemory(const std::string& code, const std::string& alias);
    std::string getCatNameFromCatString(const std::string& code) const;
    bool removeCatFromMemory(const std::string& alias);
    void equipCat(const std::string& alias);
    void changeStringIntoCat(const std::string& entry);
    static std::optional<std::vector<std::int32_t>> getdataFromCatString(const std::string& code);
    void tryToEquipCat(const std::optional<std::vector<std::int32_t>>& parts);
    std::vector<std::string> loadCatMemory() const;
    void loadPersonnalCatList();
    std::string loadCatsMemoryIntoOneString() const;
    void replaceCatMemoryWithAllCatsString(const std::string& text);

    // --- The madness run ("MadnessSave.dat").
    void DoAMadnessSavebackUp();
    // True only for a record that passed its checks and was restored; a
    // record that fails them is deleted and nothing is offered.
    bool IsManessSaveChargeable();
    // Reads and restores the saved run; false (and the file deleted) when it
    // cannot be resumed.
    bool chargeMadnessBackup();
    void chargeMadnessSaveButton();
    void discardQuitGame();
    void removeMadnessSaveFromMemory();

    // --- Story progress ("StoryFolder/<code>.dat").
    std::optional<SimpleStoryDataSave> GetStorydata(const std::string& code);
    void saveStoryData(const std::string& code, const SimpleStoryDataSave& record);
    void removeStoryDataFromMemory(const std::string& code);

    // --- Weekly heat maps.
    void renewHeatMapFolder();

    // The text key the cat says after this start's load; "" when all was well.
    const std::string& loadNotice() const { return loadNotice_; }

    engine::Storage& storage() const { return *storage_; }
    engine::KeyValueStore& keyValueStore() const { return *keyValueStore_; }
    engine::SaveFiles& files() { return files_; }
    const engine::SaveTypes& saveTypes() const { return types_; }

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void fillDataContext();
    void releaseDataContext();
    void firstStart();
    void importFirstVersionSave();
    void putBuiltInDatabasesWhereMissing();
    void finishInterruptedRestore();
    void recoverMainFromTempTwin();
    bool mainRecordsReadable(const std::string& file);
    bool keepBrokenMainAside();
    template <class Record>
    bool loadContentFile(const std::string& file, const std::string& temp, const std::string& tag, Record& into);
    template <class Record>
    void writeContentFile(const std::string& file, const std::string& temp, const std::string& tag,
                          const Record* database);
    void writeBothRecords(const std::string& temp, const std::string& target);
    bool profileFromBackUps(bool withSettings);
    std::vector<std::string> backUpsNewestFirst() const;
    void removeStaleTempFiles();
    template <class Record>
    bool readableTag(const std::string& file, const char* tag) const;
    void padProgressToTheDatabases();
    void reportFileProblem(const std::string& text);
    MonthYear now() const;

    engine::Routine openLaunchGateLater();
    engine::Routine writeBackUpAtEndOfFrame();
    engine::Routine restoreBackUpAtEndOfFrame();

    // Side files.
    std::optional<std::string> readSideText(const char* file) const;
    bool writeSideText(const char* file, const std::string& text);
    std::optional<std::string> storyFile(const std::string& code);
    bool readMadnessSaveFile(MadnessSave& into);

    engine::Storage* storage_;
    std::unique_ptr<engine::KeyValueStore> ownKeyValueStore_;
    engine::KeyValueStore* keyValueStore_;
    engine::GameServices* gameServices_;
    std::function<MonthYear()> localMonthYear_;
    engine::SaveTypes types_;
    engine::SaveFiles files_;
    DataContext* context_ = nullptr;
    bool ownsEngineTime_ = false;

    bool writing_ = false;
    bool restoreSwapped_ = false;
    bool holdingSaves_ = false;
    std::string loadNotice_;
    std::optional<std::uint64_t> failedSaveFrame_;
};
