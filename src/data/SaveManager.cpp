// Set-up, the main save, the content files, the backups and the restore.
#include "data/SaveManager.h"

#include <algorithm>
#include <cctype>
#include <ctime>
#include <stdexcept>

#include "data/DataContext.h"
#include "data/PaintingsSO.h"
#include "data/SaveTypeRegistry.h"
#include "data/TextDataSO.h"
#include "online/AchievementManager.h"
#include "platform/app/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/storage/Storage.h"

// Set in awake and cleared in onDestroy, so it is null before the first and after the last.
SaveManager* SaveManager::Instance = nullptr;

namespace {

// These tags name the records inside the files, for writing and for reading alike. Changing one
// would make the record in existing files impossible to find.
const char* const PROFILE_TAG = "PlayerInfo";
const char* const SETTINGS_TAG = "LocalInfo";
const char* const TEXT_TAG = "TextDataBaseSO";
const char* const BASIC_TAG = "BasicLevelsSO";
const char* const FRESCO_TAG = "FrescoLevelsSO";
const char* const YEAR_TAG = "YearLevelsSO";
const char* const STORY_TAG = "StoryLevelsSO";

// Builds the address of one record in a file: "a.txt" with the tag "PlayerInfo" gives
// "a.txt?tag=PlayerInfo".
std::string tagOf(const std::string& file, const char* tag) { return file + "?tag=" + tag; }

// Runs inside the constructor's initializer list, so a null storage throws before the file layer
// is built on it.
engine::Storage& required(engine::Storage* storage) {
    if (!storage) throw std::invalid_argument("SaveManager needs the storage of the persistent data folder");
    return *storage;
}

// Clears a flag on every way out, a simulated kill included.
struct FlagGuard {
    // A reference, so the guarded flag must outlive the guard; Save uses it on a member.
    bool& flag;
    explicit FlagGuard(bool& f) : flag(f) { flag = true; }
    ~FlagGuard() { flag = false; }
};

}  // namespace

// The file layer is built on the storage and the type registry, both of which are members or
// pointers held by this object. Storage is required; the key-value store may be null and is then
// replaced.
SaveManager::SaveManager(Services services, SaveManagerHooks pHooks)
    : hooks(std::move(pHooks)),
      storage_(&required(services.storage)),
      keyValueStore_(services.keyValueStore),
      gameServices_(services.gameServices),
      localMonthYear_(std::move(services.localMonthYear)),
      files_(*storage_, types_) {
    // Before any file is read or written.
    SaveTypeRegistry::Register(types_);
    // Without a store from the caller, one is made on the same storage and owned here;
    // keyValueStore_ is therefore set from here on, and the first-version import can dereference
    // it unchecked.
    if (!keyValueStore_) {
        ownKeyValueStore_ = std::make_unique<engine::KeyValueStore>(*storage_);
        keyValueStore_ = ownKeyValueStore_.get();
    }
}

// --- Set-up.

void SaveManager::awake() {
    // The order matters. The context comes first, because built-in databases are taken from it.
    // Both recoveries run before the main file is looked for, or a save that only needs a rename
    // would be taken for a first start. Padding needs every database in place, and temp files go
    // last, once nothing can be recovered from them.
    logs = "SaveInitiated";
    Instance = this;
    fillDataContext();

    // This precedes the twin's recovery: a half-done restore can leave no main file, and a
    // leftover twin must not take the place that belongs to the backup.
    finishInterruptedRestore();
    recoverMainFromTempTwin();
    if (files_.fileExists(filename))
        Load();
    else
        firstStart();
    // Load fills these itself only on its fallback paths, so a normal load and a first start both
    // rely on this call.
    putBuiltInDatabasesWhereMissing();
    padProgressToTheDatabases();
    removeStaleTempFiles();

    if (hooks.loadOwnedDezOvas) hooks.loadOwnedDezOvas();
}

void SaveManager::start() { startRoutine(openLaunchGateLater()); }

void SaveManager::onDestroy() {
    releaseDataContext();
    // A newer manager may have taken the place already; its pointer is left alone.
    if (Instance == this) Instance = nullptr;
}

// Holds back the next screen for 1.25 seconds, then loads the personal cat list before opening the
// gate. A notice left by Load is spoken last.
engine::Routine SaveManager::openLaunchGateLater() {
    co_await engine::waitSeconds(1.25);
    loadPersonnalCatList();
    if (hooks.allowNextScreen) hooks.allowNextScreen();
    // The notice is a text key. It is translated through the context when there is one, and spoken
    // as the bare key otherwise.
    if (!loadNotice_.empty() && hooks.catSpeak)
        hooks.catSpeak(context_ ? context_->text(loadNotice_) : loadNotice_);
}

// Publishes the addresses of this object's own records and hooks that capture it. Other code
// reaches the profile and the settings through them, so releaseDataContext must withdraw them
// before this object dies.
void SaveManager::fillDataContext() {
    context_ = &DataContext::current();
    context_->profile = &playerInfo;
    context_->localInfo = &localInfo;
    if (gameServices_) context_->gameServices = gameServices_;
    // The battery saver sets this scene's frame rate; new profiles carry this build's version.
    if (!context_->engineTime) {
        // The clock is set only when nobody else set one, and ownsEngineTime_ remembers that, so
        // that release takes back only what was lent here.
        context_->engineTime = &scene().time();
        ownsEngineTime_ = true;
    }
    if (context_->appVersion.empty()) context_->appVersion = engine::Application::version();
    ProfileEvents& events = context_->events;
    events.save = [this] { Save(); };
    events.saveBackUp = [this] { launchSaveOurBackUpFile(); };
    events.renewHeatMapFolder = [this] { renewHeatMapFolder(); };
    events.removeStoryData = [this](const std::string& code) { removeStoryDataFromMemory(code); };
    // Comes after the pointers and hooks are filled, so the achievements connect to a context that
    // already has its profile.
    AchievementManager::instance().connect(*context_);
}

void SaveManager::releaseDataContext() {
    // A null context means it was never filled or is already released, so a second call does
    // nothing.
    if (!context_) return;
    // Each pointer is cleared only if it still points to this manager's object; one that another
    // owner has put there since stays.
    if (context_->profile == &playerInfo) context_->profile = nullptr;
    if (context_->localInfo == &localInfo) context_->localInfo = nullptr;
    if (gameServices_ && context_->gameServices == gameServices_) context_->gameServices = nullptr;
    if (ownsEngineTime_ && context_->engineTime == &scene().time()) context_->engineTime = nullptr;
    ProfileEvents& events = context_->events;
    // The hooks capture this object; left set, they would call into a destroyed manager.
    events.save = nullptr;
    events.saveBackUp = nullptr;
    events.renewHeatMapFolder = nullptr;
    events.removeStoryData = nullptr;
    context_ = nullptr;
}

// Both records are reset before the import, so nothing half-read by a failed Load survives. Load
// uses this too, when no backup holds a profile.
void SaveManager::firstStart() {
    localInfo = LocalInfo();
    playerInfo = PlayerInfo();
    importFirstVersionSave();
}

void SaveManager::importFirstVersionSave() {
    playerInfo.InitOldSave(*keyValueStore_, localInfo);
    logs += "OPF";
    // Decided after the import: a player counts as old when it brought over at least one sardine.
    playerInfo.oldPlayer = playerInfo.sardines > 0;
}

// Imports over the records in use without resetting them first, and saves at once; it does not
// touch oldPlayer itself.
void SaveManager::reimportFirstVersionSave() {
    playerInfo.InitOldSave(*keyValueStore_, localInfo);
    Save();
}

// Fills only the null databases, so it can be called again at any time without replacing a
// downloaded one. Without a context or defaults it leaves the nulls in place, which is why users
// of these pointers check them.
void SaveManager::putBuiltInDatabasesWhereMissing() {
    if (!context_ || !context_->contentDefaults) return;
    const ContentDefaults& defaults = *context_->contentDefaults;
    if (!localInfo.brimselPaintingSo) localInfo.brimselPaintingSo = defaults.defaultBrimselPaintingSO;
    if (!localInfo.textDataBaseSO) localInfo.textDataBaseSO = defaults.defaultTextDataSO;
    if (!localInfo.textStoryDataBaseSO) localInfo.textStoryDataBaseSO = defaults.defaultStoryTextDataSO;
    if (!localInfo.basicPaintingSo) localInfo.basicPaintingSo = defaults.defaultBasicPaintingSO;
    if (!localInfo.yearsPaintingSo) localInfo.yearsPaintingSo = defaults.defaultYearsPaintingSO;
    if (!localInfo.frescoPaintingSo) localInfo.frescoPaintingSo = defaults.defaultFrescoPaintingSO;
    if (!localInfo.storyPaintingSo) localInfo.storyPaintingSo = defaults.defaultStoryPaintingSO;
}

// For problems worth counting as well as logging: the text goes to the log and, when the hook is
// set, to analytics.
void SaveManager::reportFileProblem(const std::string& text) {
    engine::Log::error(text);
    if (hooks.analyseConnexionIssue) hooks.analyseConnexionIssue(text);
}

// --- Recovery of interrupted writes.

bool SaveManager::mainRecordsReadable(const std::string& file) {
    try {
        LocalInfo settings;
        files_.loadInto(tagOf(file, SETTINGS_TAG), settings);
        PlayerInfo profile;
        files_.loadInto(tagOf(file, PROFILE_TAG), profile);
        return true;
    } catch (const engine::InvalidDataError&) {
        return false;
    } catch (const engine::StorageError&) {
        return false;
    }
}

// A save stopped before its twin was renamed over the main file leaves the twin
// whole; when the main file is then missing or broken, the twin is the save.
void SaveManager::recoverMainFromTempTwin() {
    // Three outcomes leave everything as it is: no twin, a main file that reads whole, or a twin
    // that is broken itself. A readable main file wins even when a whole twin lies beside it.
    if (!storage_->isFile(filenametemp)) return;
    if (storage_->isFile(filename) && mainRecordsReadable(filename)) return;
    if (!mainRecordsReadable(filenametemp)) return;
    engine::Log::warning("the last save did not finish: " + filename + " is taken from " + filenametemp);
    try {
        // The rename below replaces the main file, so the broken one is copied aside first. A
        // failed copy is reported but does not stop the recovery.
        if (storage_->isFile(filename)) files_.copyFile(filename, SAFETY_NET);
    } catch (const engine::StorageError& e) {
        reportFileProblem(std::string("the broken save could not be copied to ") + SAFETY_NET + ": " + e.what());
    }
    try {
        files_.renameFile(filenametemp, filename);
    } catch (const engine::StorageError& e) {
        reportFileProblem("the save could not be recovered from " + filenametemp + ": " + e.what());
    }
}

// A restore stopped between its renames: the backup and the main save are
// swapped to the end, so that neither is lost.
void SaveManager::finishInterruptedRestore() {
    // The switching file exists only between the first and the last rename of a restore, so its
    // presence alone shows that one was interrupted.
    if (!storage_->isFile(SWITCHING_FILE)) return;
    engine::Log::warning("a backup restore did not finish: finishing it");
    try {
        // Stopped after the first rename, the main file is missing and the backup still has its
        // old name: it moves up here and the old save becomes the backup below. With no backup
        // either, the old save simply returns to its place.
        if (!storage_->isFile(filename)) {
            if (!storage_->isFile(backUp)) {
                files_.renameFile(SWITCHING_FILE, filename);
                return;
            }
            files_.renameFile(backUp, filename);
        }
        // Stopped after the second rename, only this last step remains. If both names are taken,
        // nothing is overwritten and the switching file stays.
        if (!storage_->isFile(backUp))
            files_.renameFile(SWITCHING_FILE, backUp);
        else
            engine::Log::warning(std::string(SWITCHING_FILE) + " is kept: the save and the backup are both there");
    } catch (const engine::StorageError& e) {
        reportFileProblem(std::string("the interrupted restore could not be finished: ") + e.what());
    }
}

// A profile saved beside smaller databases (or before a download it did not
// see) gets room for every level and painting the databases in use hold.
void SaveManager::padProgressToTheDatabases() {
    // Runs after the built-in databases are in, so groups that had none are padded too; a null one
    // is skipped.
    for (PaintingsSO* database : {localInfo.basicPaintingSo.get(), localInfo.yearsPaintingSo.get(),
                                  localInfo.frescoPaintingSo.get(), localInfo.brimselPaintingSo.get(),
                                  localInfo.storyPaintingSo.get()})
        if (database) database->padSavedProgress();
}

// Temp files of writes that were stopped: whatever could be recovered from
// them has been by now.
void SaveManager::removeStaleTempFiles() {
    // Names are gathered first and removed in one loop at the end, so no folder changes while it
    // is being listed.
    std::vector<std::string> stale;
    // A twin that is whole beside a target that is not stays: it is the only
    // copy (its recovery could not rename it), and the next start tries again.
    auto twinOfTwoRecords = [&](const std::string& twin, const std::string& target) {
        if (!storage_->isFile(twin)) return;
        // With a whole twin, a missing or broken target keeps it; a whole target, or a broken
        // twin, lets it go.
        if (mainRecordsReadable(twin) && !(storage_->isFile(target) && mainRecordsReadable(target))) return;
        stale.push_back(twin);
    };
    // The last parameter is never read: its type tells the lambda which Record to decode, and the
    // callers pass a typed null.
    auto twinOfContent = [&]<class Record>(const std::string& twin, const std::string& target, const char* tag, Record*) {
        if (!storage_->isFile(twin)) return;
        if (readableTag<Record>(twin, tag) && !readableTag<Record>(target, tag)) return;
        stale.push_back(twin);
    };
    twinOfTwoRecords(filenametemp, filename);
    twinOfTwoRecords(backUptemp, backUp);
    twinOfContent(filenameTexttemp, filenameText, TEXT_TAG, static_cast<TextDataSO*>(nullptr));
    twinOfContent(filenameBasicLvltemp, filenameBasicLvl, BASIC_TAG, static_cast<PaintingsSO*>(nullptr));
    twinOfContent(filenameFrescoLvltemp, filenameFrescoLvl, FRESCO_TAG, static_cast<PaintingsSO*>(nullptr));
    twinOfContent(filenameYearLvltemp, filenameYearLvl, YEAR_TAG, static_cast<PaintingsSO*>(nullptr));
    twinOfContent(filenameStoryLvltemp, filenameStoryLvl, STORY_TAG, static_cast<PaintingsSO*>(nullptr));
    // An atomic write's own twin is never needed: its target is whole either way.
    for (const char* folder : {"", STORY_FOLDER, HEAT_MAP_FOLDER}) {
        const std::string prefix = *folder ? std::string(folder) + "/" : std::string();
        for (const std::string& name : storage_->list(folder))
            if (name.size() > 4 && name.ends_with(".tmp") && storage_->isFile(prefix + name)) stale.push_back(prefix + name);
    }
    for (const std::string& name : stale) {
        engine::Log::info("removing " + name + ", left by a write that did not finish");
        (void)storage_->remove(name);
    }
}

// Decodes the record and throws it away, so a true answer means it can really be read, not just
// that its tag is there. A missing file answers false.
template <class Record>
bool SaveManager::readableTag(const std::string& file, const char* tag) const {
    if (!storage_->isFile(file)) return false;
    try {
        (void)files_.load<Record>(file + "?tag=" + tag);
        return true;
    } catch (const engine::InvalidDataError&) {
        return false;
    } catch (const engine::StorageError&) {
        return false;
    }
}

// --- Load.

template <class Record>
bool SaveManager::loadContentFile(const std::string& file, const std::string& temp, const std::string& tag,
                                  Record& into) {
    auto readable = [&](const std::string& name) { return readableTag<Record>(name, tag.c_str()); };
    // The twin replaces the file only when the file is missing or unreadable and the twin reads
    // whole. The cheap existence tests come first, so nothing is decoded when there is no twin.
    if (storage_->isFile(temp) && (!storage_->isFile(file) || !readable(file)) && readable(temp)) {
        engine::Log::warning("the last write of " + file + " did not finish: it is taken from " + temp);
        try {
            files_.renameFile(temp, file);
        } catch (const engine::StorageError& e) {
            engine::Log::error(file + " could not be recovered: " + e.what());
        }
    }
    // Checked again after the rename, which may have failed or supplied the file. No file is no
    // error: false tells the caller that nothing was read.
    if (!storage_->isFile(file)) return false;
    try {
        files_.loadInto(file + "?tag=" + tag, into);
        return true;
    } catch (const engine::InvalidDataError& e) {
        engine::Log::error(file + " cannot be read, the built-in content stays: " + e.what());
    } catch (const engine::StorageError& e) {
        engine::Log::error(file + " cannot be read, the built-in content stays: " + e.what());
    }
    return false;
}

void SaveManager::Load() {
    // 1. The settings.
    localInfo = LocalInfo();
    // Set by a missing record as well as by a failed read; both lead to the same fallback.
    bool settingsBroken = false;
    const std::string settingsAddress = tagOf(filename, SETTINGS_TAG);
    if (files_.tagExists(settingsAddress)) {
        try {
            files_.loadInto(settingsAddress, localInfo);
        } catch (const engine::InvalidDataError& e) {
            engine::Log::error(std::string("the settings cannot be read: ") + e.what());
            settingsBroken = true;
        } catch (const engine::StorageError& e) {
            engine::Log::error(std::string("the settings cannot be read: ") + e.what());
            settingsBroken = true;
        }
    } else {
        logs += "cannotfindtaglocalinfo";
        engine::Log::error(filename + " holds no settings");
        settingsBroken = true;
    }

    // 2. The UI text table; without one it is downloaded.
    const bool textLoaded = localInfo.textDataBaseSO &&
                            loadContentFile(filenameText, filenameTexttemp, TEXT_TAG, *localInfo.textDataBaseSO);
    // Asked for when the settings hold no text table, as well as when its file is missing or
    // unreadable.
    if (!textLoaded && hooks.downloadTextTable) hooks.downloadTextTable();

    // 3. The downloaded level databases, into the databases in use.
    if (localInfo.basicPaintingSo)
        loadContentFile(filenameBasicLvl, filenameBasicLvltemp, BASIC_TAG, *localInfo.basicPaintingSo);
    if (localInfo.frescoPaintingSo)
        loadContentFile(filenameFrescoLvl, filenameFrescoLvltemp, FRESCO_TAG, *localInfo.frescoPaintingSo);
    if (localInfo.yearsPaintingSo)
        loadContentFile(filenameYearLvl, filenameYearLvltemp, YEAR_TAG, *localInfo.yearsPaintingSo);
    if (localInfo.storyPaintingSo)
        loadContentFile(filenameStoryLvl, filenameStoryLvltemp, STORY_TAG, *localInfo.storyPaintingSo);

    // 4. The profile.
    playerInfo = PlayerInfo();
    // Stays false when the tag is missing or the read throws, and playerInfo may then be half
    // filled; the steps below replace it.
    bool profileRead = false;
    const std::string profileAddress = tagOf(filename, PROFILE_TAG);
    if (files_.tagExists(profileAddress)) {
        try {
            files_.loadInto(profileAddress, playerInfo);
            profileRead = true;
        } catch (const engine::InvalidDataError& e) {
            engine::Log::error(std::string("the profile cannot be read: ") + e.what());
        } catch (const engine::StorageError& e) {
            engine::Log::error(std::string("the profile cannot be read: ") + e.what());
        }
    } else {
        engine::Log::error(filename + " holds no profile");
    }
    // The normal way out: both records were read, and nothing is written.
    if (profileRead && !settingsBroken) return;

    // 5. The safety net.
    if (profileRead) {
        // Only the settings are lost: the profile stays, the settings start
        // afresh and the save is written whole again at once.
        engine::Log::warning("the settings start afresh; the profile is kept and the old file goes to " +
                             std::string(SAFETY_NET));
        try {
            files_.copyFile(filename, SAFETY_NET);
        } catch (const engine::StorageError& e) {
            reportFileProblem(std::string("the broken save could not be copied to ") + SAFETY_NET + ": " + e.what());
        }
        // A failed read may have filled part of the settings, so they are built anew before the
        // databases go back in and the save is written.
        localInfo = LocalInfo();
        putBuiltInDatabasesWhereMissing();
        Save();
        return;
    }
    // The profile is lost from the main file: a backup may still hold it whole.
    // Intact settings are newer than any backup's and stay.
    if (files_.fileExists(filename)) keepBrokenMainAside();
    // Only broken settings are taken from the backup; settings that were read stay beside the
    // older profile.
    if (profileFromBackUps(settingsBroken)) {
        putBuiltInDatabasesWhereMissing();
        // Spoken by openLaunchGateLater once the launch gate opens, since Load runs before
        // anything can be shown.
        loadNotice_ = PROFILE_FROM_BACKUP_KEY;
        Save();
        return;
    }
    engine::Log::warning("the save cannot be used and no backup holds a profile: the game starts afresh; the old file is in " +
                         std::string(SAFETY_NET));
    // Load itself saves nothing on this path; the fresh records reach the disk with the next Save.
    firstStart();
    putBuiltInDatabasesWhereMissing();
    loadNotice_ = PROFILE_LOST_KEY;
}

// The rolling backup, then the monthly ones from the newest month back.
std::vector<std::string> SaveManager::backUpsNewestFirst() const {
    struct Monthly {
        int year, month;
        std::string name;
    };
    std::vector<Monthly> monthly;
    for (const std::string& name : storage_->list()) {
        // "backUp" + month (1 or 2 digits) + year (4 digits) + ".txt"
        if (!name.starts_with("backUp") || !name.ends_with(".txt")) continue;
        // Six letters in front and four characters of ".txt" behind leave the digits:
        // "backUp12024.txt" gives "12024".
        const std::string digits = name.substr(6, name.size() - 10);
        // One or two month digits and four year digits make five or six; the plain rolling name or
        // a stray file fails here. It also keeps the numbers short enough for stoi.
        if (digits.size() < 5 || digits.size() > 6 ||
            !std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isdigit(c); }))
            continue;
        // The last four digits are the year, whatever the month's length: "12024" is month 1 of
        // 2024 and "122023" is month 12 of 2023.
        const int month = std::stoi(digits.substr(0, digits.size() - 4));
        if (month < 1 || month > 12) continue;
        monthly.push_back({std::stoi(digits.substr(digits.size() - 4)), month, name});
    }
    // Compares numbers, not names: January 2024 must come before December 2023, yet "12024" sorts
    // below "122023" as text.
    std::sort(monthly.begin(), monthly.end(),
              [](const Monthly& a, const Monthly& b) { return a.year != b.year ? a.year > b.year : a.month > b.month; });
    // The rolling backup is listed without a check that it exists; profileFromBackUps skips
    // missing files.
    std::vector<std::string> names{backUp};
    for (const Monthly& m : monthly) names.push_back(m.name);
    return names;
}

// Takes the profile (and with `withSettings` the settings too) from the first
// backup that holds it whole.
bool SaveManager::profileFromBackUps(bool withSettings) {
    for (const std::string& name : backUpsNewestFirst()) {
        if (!storage_->isFile(name)) continue;
        try {
            // Read into locals and moved over only when everything has decoded, so a broken backup
            // leaves the members untouched and the loop goes on to the next one.
            LocalInfo settings;
            // When the settings are wanted, a backup with unreadable settings is passed over even
            // if its profile is whole.
            if (withSettings) files_.loadInto(tagOf(name, SETTINGS_TAG), settings);
            PlayerInfo profile;
            files_.loadInto(tagOf(name, PROFILE_TAG), profile);
            if (withSettings) localInfo = std::move(settings);
            playerInfo = std::move(profile);
            engine::Log::warning("the profile is taken from the backup " + name);
            return true;
        } catch (const engine::InvalidDataError& e) {
            engine::Log::error("the backup " + name + " cannot be used either: " + e.what());
        } catch (const engine::StorageError& e) {
            engine::Log::error("the backup " + name + " cannot be used either: " + e.what());
        }
    }
    return false;
}

// The broken main file always keeps one copy: it is deleted only once the
// safety net holds it, moved there when the copy fails, and left in place
// when even that fails.
bool SaveManager::keepBrokenMainAside() {
    try {
        files_.copyFile(filename, SAFETY_NET);
    } catch (const engine::StorageError& e) {
        reportFileProblem(std::string("the broken save could not be copied to ") + SAFETY_NET + ": " + e.what());
        try {
            // A rename needs no second copy of the data, so it may work where the copy failed.
            files_.renameFile(filename, SAFETY_NET);
            return true;
        } catch (const engine::StorageError& moveError) {
            engine::Log::error("the broken save stays in " + filename + ": " + moveError.what());
            return false;
        }
    }
    try {
        files_.deleteFile(filename);
    } catch (const engine::StorageError& e) {
        engine::Log::error("the broken save could not be deleted after its copy: " + std::string(e.what()));
    }
    // Still true when the delete failed: the safety net has its copy. False means only that the
    // file could neither be copied nor moved.
    return true;
}

// --- Save.

// The whole file in one write of its twin, then one rename over the target:
// the target holds the old records or the new ones, never neither.
void SaveManager::writeBothRecords(const std::string& temp, const std::string& target) {
    // Both records are encoded before the twin is written, so a record that cannot be encoded
    // throws while the disk is untouched. Every save and backup goes through here and handles the
    // exceptions itself.
    files_.writeTwin(temp, {{PROFILE_TAG, files_.encode(playerInfo)}, {SETTINGS_TAG, files_.encode(localInfo)}});
    files_.renameFile(temp, target);
}

// True while a save is running, and for the rest of a frame in which the storage refused one.
// After a failure in frame 120, calls in frame 120 are dropped and frame 121 may try again.
bool SaveManager::isAccessingSave() const {
    return writing_ || (failedSaveFrame_ && *failedSaveFrame_ == scene().time().frameCount);
}

bool SaveManager::Save() {
    if (holdingSaves_) return false;  // the holder's own save follows
    // Lasts until the restart: the main file is now the former backup, while memory still holds
    // the old records, and a save would write them over it.
    if (restoreSwapped_) {
        engine::Log::warning("save dropped: the restored backup waits for the restart");
        return false;
    }
    if (isAccessingSave()) {
        engine::Log::warning(writing_ ? "save dropped: a save is being written"
                                      : "save dropped: a save failed earlier in this frame");
        return false;
    }
    // Past the check above, a remembered failure belongs to an earlier frame and can be forgotten.
    failedSaveFrame_.reset();
    // Taken only after the check, which would otherwise see its own flag and drop every save.
    FlagGuard guard(writing_);
    try {
        writeBothRecords(filenametemp, filename);
        return true;
    } catch (const engine::InvalidDataError& e) {
        engine::Log::error(std::string("the game could not be saved: ") + e.what());
    } catch (const engine::StorageError& e) {
        engine::Log::error(std::string("the game could not be saved: ") + e.what());
        // Only a storage error blocks the rest of the frame, so that many callers do not repeat
        // the same failing write; an encoding error does not set it.
        failedSaveFrame_ = scene().time().frameCount;
    }
    return false;
}

// --- Content files.

template <class Record>
void SaveManager::writeContentFile(const std::string& file, const std::string& temp, const std::string& tag,
                                   const Record* database) {
    if (!database) {
        // Null arrives here from the Save...SO wrappers when the settings hold no such database;
        // the file on disk is left as it was.
        engine::Log::error(file + " not written: there is no database in use");
        return;
    }
    try {
        files_.writeTwin(temp, {{tag, files_.encode(*database)}});
        files_.renameFile(temp, file);
        // Leaves here when the twin's way worked; both handlers above fall through to the direct
        // write below.
        return;
    } catch (const engine::InvalidDataError& e) {
        engine::Log::error(file + " could not be written through " + temp + ", writing it directly: " + e.what());
    } catch (const engine::StorageError& e) {
        engine::Log::error(file + " could not be written through " + temp + ", writing it directly: " + e.what());
    }
    try {
        // The last resort, used only after the twin or its rename failed. Its own failure is
        // logged and goes no further, so callers learn nothing of it.
        files_.save(file + "?tag=" + tag, *database);
    } catch (const engine::InvalidDataError& e) {
        engine::Log::error(file + " could not be written: " + e.what());
    } catch (const engine::StorageError& e) {
        engine::Log::error(file + " could not be written: " + e.what());
    }
}

// This and the four wrappers below pair one database with its file, twin and tag; Load must use
// the same pairs to read them back.
void SaveManager::SaveTextSO() {
    writeContentFile(filenameText, filenameTexttemp, TEXT_TAG, localInfo.textDataBaseSO.get());
}
void SaveManager::SaveBasicLevelsSO() {
    writeContentFile(filenameBasicLvl, filenameBasicLvltemp, BASIC_TAG, localInfo.basicPaintingSo.get());
}
void SaveManager::SaveFrescoLevelsSO() {
    writeContentFile(filenameFrescoLvl, filenameFrescoLvltemp, FRESCO_TAG, localInfo.frescoPaintingSo.get());
}
void SaveManager::SaveYearLevelsSO() {
    writeContentFile(filenameYearLvl, filenameYearLvltemp, YEAR_TAG, localInfo.yearsPaintingSo.get());
}
void SaveManager::SaveStoryLevelsSO() {
    writeContentFile(filenameStoryLvl, filenameStoryLvltemp, STORY_TAG, localInfo.storyPaintingSo.get());
}

// --- Backups and restore.

std::string SaveManager::monthlyBackUpName(const MonthYear& when) {
    // The month has no leading zero: March 2025 gives "backUp32025.txt". backUpsNewestFirst takes
    // this form apart again, so the two must change together.
    return "backUp" + std::to_string(when.month) + std::to_string(when.year) + ".txt";
}

SaveManager::MonthYear SaveManager::now() const {
    // The caller's clock wins when one was given; otherwise the device's local time is used.
    if (localMonthYear_) return localMonthYear_();
    const std::time_t seconds = std::time(nullptr);
    std::tm local{};
    localtime_r(&seconds, &local);
    // tm_mon counts from 0 and tm_year from 1900: 2 and 125 become March 2025.
    return {local.tm_mon + 1, local.tm_year + 1900};
}

// Returns at once. The records are encoded when the routine wakes at the end of the frame, so
// changes made later in this frame are in the backup too.
void SaveManager::launchSaveOurBackUpFile() { startRoutine(writeBackUpAtEndOfFrame()); }

// The first backup of a month makes that month's snapshot; every later one in
// the month renews the rolling backup.
engine::Routine SaveManager::writeBackUpAtEndOfFrame() {
    co_await engine::endOfFrame();
    const std::string monthly = monthlyBackUpName(now());
    try {
        // In March 2025 the first call finds no "backUp32025.txt" and writes it; later calls that
        // month leave it alone and renew the rolling file.
        if (storage_->isFile(monthly)) {
            writeBothRecords(backUptemp, backUp);
        } else {
            engine::Log::info("pop2 + " + (storage_->root() / monthly).string());
            // Both targets share one twin name, which is free again after each rename.
            writeBothRecords(backUptemp, monthly);
        }
    } catch (const engine::InvalidDataError& e) {
        engine::Log::error(std::string("the backup could not be written: ") + e.what());
    } catch (const engine::StorageError& e) {
        engine::Log::error(std::string("the backup could not be written: ") + e.what());
    }
}

void SaveManager::loadBackUp() { startRoutine(restoreBackUpAtEndOfFrame()); }

// The backup and the main save swap places; the next start loads the former
// backup. A restore stopped half way is finished at the next start.
engine::Routine SaveManager::restoreBackUpAtEndOfFrame() {
    co_await engine::endOfFrame();
    // The swap needs both files; without either one nothing is moved, and the game goes on without
    // quitting.
    if (!storage_->isFile(backUp) || !storage_->isFile(filename)) {
        engine::Log::info("no backup restored: " + backUp + " or " + filename + " is missing");
        co_return;
    }
    // From the first rename on no save may write the main file: it would
    // overwrite the backup being restored.
    restoreSwapped_ = true;
    try {
        files_.renameFile(filename, SWITCHING_FILE);
    } catch (const engine::StorageError& e) {
        engine::Log::error(std::string("the backup could not be restored: ") + e.what());
        // Nothing has moved yet, so saving is allowed again.
        restoreSwapped_ = false;
        co_return;
    }
    try {
        files_.renameFile(backUp, filename);
    } catch (const engine::StorageError& e) {
        engine::Log::error(std::string("the backup could not be restored: ") + e.what());
        try {
            // Puts the main save back under its name. Saves open again only if this works;
            // otherwise they stay blocked, and finishInterruptedRestore sorts out the files at the
            // next start.
            files_.renameFile(SWITCHING_FILE, filename);
            restoreSwapped_ = false;
        } catch (const engine::StorageError& back) {
            engine::Log::error(std::string("the save stays in ") + SWITCHING_FILE + " until the next start: " + back.what());
        }
        co_return;
    }
    try {
        // The backup is already in the main file's place, so a failure here does not cancel the
        // restore; only the old save's new name waits for the next start.
        files_.renameFile(SWITCHING_FILE, backUp);
    } catch (const engine::StorageError& e) {
        engine::Log::error(std::string("the old save stays in ") + SWITCHING_FILE + " until the next start: " + e.what());
    }
    co_await engine::waitSeconds(2);
    // The records in memory are still the old ones; only a restart loads the restored file.
    scene().requestQuit();
}

void SaveManager::DisplayLogs() {
    // Shows the markers gathered in logs since awake, such as "OPF" after a first-version import.
    if (hooks.displayLabelAndText) hooks.displayLabelAndText("debug", logs);
}
