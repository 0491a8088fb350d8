#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>
#include <memory>
#include <string>

#include "board/Constants_quilmar.h"
#include "cat/CatCharacter.h"
#include "data/ChestSO.h"
#include "data/ConstantsDataSO.h"
#include "data/ContentEvents.h"
#include "data/CustomisationSO.h"
#include "data/FactionSO.h"
#include "data/GameServer.h"
#include "data/PaintingsSO.h"
#include "data/SeasonsSO.h"
#include "data/TextDataSO.h"
#include "data/ThemesSO.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"

class DataContext;
class FactionManager;
class ItemManager;

// Several downloads followed as one: `done` runs once, when the last of them
// has ended, with whether all succeeded and the first error.
struct DownloadBatch {
    std::function<void(bool allSucceeded, const std::string& firstError)> done;
    int pending = 0;
    bool failed = false;
    std::string firstError;
    bool sealed = false;  // every download of the batch has been started

    void started() { ++pending; }
    void ended(bool succeeded, const std::string& error);
    // No more downloads will join; reports at once when none is left.
    void seal();

private:
    void reportWhenDone();
};

// The long-lived holder of the built-in content (the five painting
// databases, the item catalogue, constants, themes, seasons, chests and text
// tables, read from the assets folder when it is made) and of the content
// counts that remote configuration sets. It registers the built-in content
// with the data context current when it is made, so the profile and the
// settings find it before any object is set up.
class ContentManager : public engine::Component {
public:
    static ContentManager* instance;
    static ContentManager* Instance() { return instance; }

    std::shared_ptr<PaintingsSO> defaultBasicPaintingSO;
    std::shared_ptr<PaintingsSO> defaultYearsPaintingSO;
    std::shared_ptr<PaintingsSO> defaultFrescoPaintingSO;
    std::shared_ptr<PaintingsSO> defaultBrimselPaintingSO;
    std::shared_ptr<PaintingsSO> defaultStoryPaintingSO;
    CustomisationSO customisationSO;
    ConstantsDataSO constantsDataSO;
    ThemesSO themesSO;
    SeasonsSO seasonSO;
    ChestSO chestSO;
    FactionSO factionSO;
    CatCharacterSO catCharacterSO;  // the story cats
    // The managers of the kits and of the factions (set by the scene; none in a test without them).
    ItemManager* itemManager = nullptr;
    FactionManager* factionManager = nullptr;
    std::shared_ptr<TextDataSO> defaultTextDataSO;
    std::shared_ptr<TextDataSO> defaultStoryTextDataSO;

    int numberOfYearsGalleriesRemote = 8;
    int numberOfBasicGalleriesRemote = 35;
    int numberOfYearsDifficultiesRemote = 2;
    int numberOfFrescoRemote = 35;
    int numberOfStoryRemote = 30;

    ContentEvents events;
    // Where the downloads come from; empty host: offline, built-in content only.
    GameServer server = GameServer::configured();

    // Reads the built-in content of `assetsFolder` (problems are logged and
    // leave that asset empty) and registers it with the current data context.
    explicit ContentManager(std::filesystem::path assetsFolder);
    ~ContentManager() override;

    const std::filesystem::path& assetsFolder() const { return assetsFolder_; }

    // The database in use of the group (the settings'); the years database
    // for the years group and any value outside the enumeration. Null without
    // settings.
    PaintingsSO* getPaintingSO(Constants_quilmar::PAINTING_GROUP group) const;
    // The built-in database of the group (the years one for other values).
    PaintingsSO* getDefaultPaintingSO(Constants_quilmar::PAINTING_GROUP group) const;

    static bool isItALeapYear(int year);
    static bool isthatIndexA53year(int yearGalleryIndex);

    // Clears every level time of the basic, years, fresco and story groups
    // (done flags stay, so unlocked galleries stay unlocked), recounts, saves.
    void resetAllLevels();

    // ---- developer tools: paintings from level documents kept as text
    // resources of the assets folder ("Levels/level_3" reads
    // "<assets>/Levels/level_3.xml", or ".txt"). A resource that is missing
    // or does not read is logged and skipped.
    void CreateLevels(const std::string& resourceName, int id, int numberOfColumns, PaintingsSO& database);
    void CreateBrimselLevels(const std::string& resourceBaseName, int paintingIndex, int numberOfColumns,
                             PaintingsSO& database);
    void CreateFrescoLevels(int paintingId, int firstResource, int numberOfLevels, int numberOfColumns, int idOffset,
                            PaintingsSO& database);
    void ImportBasicLevel(int id);
    void ImportBasicLevels();
    void ImportYearsLevels();
    void ImportFrescoLevels();
    void ImportStoryLevels();
    // The text of a resource, or none.
    std::optional<std::string> loadTextResource(const std::string& name) const;

    // ---- remote counts: each setter starts the downloads of what is missing.
    int NumberOfBasicGalleriesRemote() const { return numberOfBasicGalleriesRemote; }
    void NumberOfBasicGalleriesRemote(int value);
    int NumberOfYearsGalleriesRemote() const;
    void NumberOfYearsGalleriesRemote(int value);
    int NumberOfYearsDifficultiesRemote() const { return numberOfYearsDifficultiesRemote; }
    void NumberOfYearsDifficultiesRemote(int value);
    int NumberOfFrescoRemote() const { return numberOfFrescoRemote; }
    void NumberOfFrescoRemote(int value);
    int NumberOfStoriesRemote() const { return numberOfStoryRemote; }
    void NumberOfStoriesRemote(int value);

    // ---- downloads of level documents. Each makes one call; a database
    // changes only when every document of the reply was read, and is then
    // saved as its group requires. `batch`, when given, hears how it ended.
    engine::Routine ImportBasicLevelFromWeb(int galleryId, std::shared_ptr<DownloadBatch> batch = nullptr);
    engine::Routine ImportYearLevelFromWeb(int yearId, std::shared_ptr<DownloadBatch> batch = nullptr);
    engine::Routine ImportFrescosLevelFromWeb(int frescoNumber, std::shared_ptr<DownloadBatch> batch = nullptr);
    engine::Routine ImportStoryLevelFromWeb(int storyId, std::shared_ptr<DownloadBatch> batch = nullptr);
    // The week's painting goes into a new list that replaces the weekly one
    // only when the download succeeded; a failure changes nothing but marks
    // the week as not downloaded, so the next week check tries again.
    engine::Routine UpdateBrimselPaintingFromWeb(int weekNumber, bool pDeleteSave,
                                                 std::shared_ptr<DownloadBatch> batch = nullptr);

    // The week switch's import of a week's painting, and the text download.
    // A week whose download is already running is not imported again.
    void ImportBrimselLevels(int week);
    void ForceImportBrimselLevels(int week, bool force);
    bool isWeekDownloading(int week) const { return weekInFlight_ == week; }
    // Starts the UI text download unless one is running.
    void startTextDownload();

    // The story group shows as one gallery; broken ids of its first twelve
    // paintings are renumbered 1 to 12.
    void StoryPaintingPatch();
    // Puts the built-in databases back and downloads everything beyond them
    // again; the cat says "synchro_ok" once every download succeeded, the
    // connection error otherwise.
    void RedownloadAllPaintingsSO();

    // At most this many level downloads are in flight at once; the others
    // wait their turn, however many galleries a count asks for.
    static constexpr int MAX_PARALLEL_DOWNLOADS = 4;
    int downloadsRunning() const { return downloadsRunning_; }

    // The level documents of a reply: the pieces after the first, each with
    // its declaration in front.
    static std::vector<std::string> splitDocuments(const std::string& body);
    static constexpr const char* XML_DECLARATION = "<?xml version=\"1.0\"?>";

protected:
    void start() override;
    // Routines stop with the object: no download is in flight any more.
    void onDisable() override;

private:
    void registerWith(DataContext& context);
    void unregister();

    // The level documents of a reply read with consecutive ids, or none when
    // one of them does not read.
    static std::optional<std::vector<LevelStructClass>> readLevels(const std::vector<std::string>& documents,
                                                                   std::size_t count, int firstLevelId,
                                                                   std::string& error);
    void padProgress(PaintingsSO& database);
    void speak(const std::string& key);
    void appendLog(const std::string& marker);
    // The number of remote galleries the database already holds in full.
    static int heldGalleries(const PaintingsSO& database);
    static int heldYears(const PaintingsSO& database);
    int storyGroupSize() const;
    void startStoryDownloads(int count, const std::shared_ptr<DownloadBatch>& batch);

    std::filesystem::path assetsFolder_;
    DataContext* context_ = nullptr;
    // The databases as shipped, for the full re-download.
    std::array<PaintingsSO, 5> pristine_;
    int weekInFlight_ = 0;
    int downloadsRunning_ = 0;
    bool textDownloadInFlight_ = false;

    friend class BuiltInContent;
};
