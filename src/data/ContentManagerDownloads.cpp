// The downloads of level documents from the game server, the remote counts
// that start them, the weekly import and the full re-download.
#include <algorithm>
#include <exception>

#include "data/ContentManager.h"
#include "data/DataContext.h"
#include "data/LanguageManager.h"
#include "data/LevelsSO.h"
#include "data/LocalInfo.h"
#include "data/PaintingSaveData.h"
#include "data/PlayerInfo.h"
#include "data/YearGalleries.h"
#include "platform/core/Log.h"

using C = Constants_quilmar;

namespace {

constexpr int LEVELS_PER_FRESCO = 40;
constexpr int LEVELS_PER_WEEK = 9;

std::string idQuery(int id) { return "?id=" + std::to_string(id); }

// A failed call, or the server's "Error" answer.
bool refused(const ServerCall& call, std::string& error) {
    // Overwrites the error in both cases, so a reason found earlier has to be tested before this
    // is called.
    error = call.textRefusal();
    return !error.empty();
}

// Holds one of the content manager's download places while a download runs.
struct DownloadTurn {
    // Refers to the manager's own counter. The destructor gives the place back on every way out of
    // a download, early returns included. A copy would give the same place back twice, so copying
    // is disabled.
    int& running;
    explicit DownloadTurn(int& count) : running(count) { ++running; }
    ~DownloadTurn() { --running; }
    DownloadTurn(const DownloadTurn&) = delete;
    DownloadTurn& operator=(const DownloadTurn&) = delete;
};

// Each started() of a batch needs exactly one call here, on success or failure; without it the
// pending count never falls to zero and the batch never reports.
void finish(const std::shared_ptr<DownloadBatch>& batch, bool succeeded, const std::string& error) {
    if (batch) batch->ended(succeeded, error);
}

void logFailure(const ServerCall& call, const std::string& error) {
    engine::Log::warning("download of " + call.url() + " failed, nothing changed: " + error);
}

// Puts the level into the painting of that id, or appends a one-level painting.
void insertOrReplaceFirstLevel(PaintingsSO& database, int paintingId, LevelStructClass level) {
    // Only the first level is replaced; the painting's other fields and its place in the list stay
    // as they are.
    if (PaintingStructClass* painting = database.findPainting(paintingId)) {
        if (painting->levelsStruct.empty())
            painting->levelsStruct.push_back(std::move(level));
        else
            painting->levelsStruct.front() = std::move(level);
        return;
    }
    database.AddPainting(paintingId, {std::move(level)}, 1);
}

// Leading paintings whose ids run 1, 2, 3 ... without a gap.
int leadingPaintings(const PaintingsSO& database) {
    // Reads the list in its stored order, so it has to be sorted by id. Ids 1, 2, 3, 5 give 3:
    // what follows a gap does not count as held.
    int count = 0;
    for (const PaintingStructClass& painting : database.listOfPainting) {
        if (painting.id != count + 1) break;
        ++count;
    }
    return count;
}

}  // namespace

// ---- batches

void DownloadBatch::ended(bool succeeded, const std::string& error) {
    --pending;
    // Only the first failure is kept; later ones still lower the pending count.
    if (!succeeded && !failed) {
        failed = true;
        firstError = error;
    }
    reportWhenDone();
}

void DownloadBatch::seal() {
    // Without the seal, a batch whose first download ends before the second is started would
    // report too early.
    sealed = true;
    reportWhenDone();
}

void DownloadBatch::reportWhenDone() {
    if (!sealed || pending > 0 || !done) return;
    // The callback is moved out and cleared before it runs, so it cannot run a second time, even
    // if it comes back into this batch.
    auto report = std::move(done);
    done = nullptr;
    report(!failed, firstError);
}

// ---- helpers

std::vector<std::string> ContentManager::splitDocuments(const std::string& body) {
    // What comes before the first declaration is the server's leading piece.
    const std::string declaration = XML_DECLARATION;
    std::vector<std::string> documents;
    // With D for the declaration, the body xDaDb gives two documents, Da and Db, each with a space
    // in front; the x is dropped. A body without any declaration gives an empty list.
    std::size_t at = body.find(declaration);
    while (at != std::string::npos) {
        const std::size_t start = at + declaration.size();
        const std::size_t next = body.find(declaration, start);
        std::string piece = body.substr(start, next == std::string::npos ? std::string::npos : next - start);
        // Two declarations in a row enclose nothing. That piece is left out, so the documents
        // after it move up one position, and with them the ids they are given.
        if (!piece.empty()) documents.push_back(" " + declaration + piece);
        at = next;
    }
    return documents;
}

std::optional<std::vector<LevelStructClass>> ContentManager::readLevels(const std::vector<std::string>& documents,
                                                                        std::size_t count, int firstLevelId,
                                                                        std::string& error) {
    // Whatever the reply holds, its reading fails this download alone.
    try {
        std::vector<LevelStructClass> levels;
        // The count is an upper limit: a reply with fewer documents gives fewer levels, not an
        // error. Ids follow the position, so with a first id of 25 the third document becomes
        // level 27.
        for (std::size_t i = 0; i < count && i < documents.size(); ++i) {
            LevelsSO::Result read = LevelsSO::FillData(documents[i], firstLevelId + static_cast<int>(i), true);
            if (!read.ok()) {
                // One unreadable document discards the levels read before it. Callers change their
                // database only after a full result, so a broken reply leaves no half-filled
                // gallery.
                error = read.error;
                return std::nullopt;
            }
            levels.push_back(std::move(read.level));
        }
        return levels;
    } catch (const std::exception& e) {
        error = std::string("exception : ") + e.what();
        engine::Log::error(error);
        return std::nullopt;
    }
}

void ContentManager::padProgress(PaintingsSO& database) { database.padSavedProgress(); }

void ContentManager::speak(const std::string& key) {
    // The key is turned into text through the data context before the hook gets it; the cat shows
    // it for two seconds.
    if (events.catSpeak) events.catSpeak((context_ ? *context_ : DataContext::current()).text(key), 2.0f);
}

void ContentManager::appendLog(const std::string& marker) {
    if (events.appendLog) events.appendLog(marker);
}

int ContentManager::heldGalleries(const PaintingsSO& database) {
    // Guards the division below; without a gallery size the stored count is the only answer.
    if (database.numberOfPaintingPerGallery <= 0) return database.numberOfGalleries;
    // The division rounds down, so a gallery held in part does not count. With 12 paintings per
    // gallery, ids 1 to 30 without a gap give 2, and the third gallery is asked for again.
    return leadingPaintings(database) / database.numberOfPaintingPerGallery;
}

int ContentManager::heldYears(const PaintingsSO& database) {
    // A year counts once all paintings up to its end are held. If the first two years have 52
    // paintings each, 60 held paintings give 1 year: 52 fits, 104 does not.
    const int held = leadingPaintings(database);
    int years = 0;
    while (YearGalleries::paintingsBeforeYear(years + 1) <= held) ++years;
    return years;
}

int ContentManager::storyGroupSize() const {
    // At least 1, because the callers divide by this size and step through the stories with it.
    const PaintingsSO* story = getPaintingSO(C::STORY_PAINTING);
    return story ? std::max(1, story->numberOfPaintingPerGallery) : 1;
}

// ---- the five downloads

engine::Routine ContentManager::ImportBasicLevelFromWeb(int galleryId, std::shared_ptr<DownloadBatch> batch) {
    // Announced before the wait for a free place, so the button shows as waiting while the
    // download is still queued.
    if (events.WaitForSynchro) events.WaitForSynchro(C::BASIC_PAINTING);
    ServerCall call(server, C::PATH_GET_BASIC_GALLERIE, idQuery(galleryId));
    // The test is repeated after each wait, because another waiting routine may take the freed
    // place before this one resumes.
    while (downloadsRunning_ >= MAX_PARALLEL_DOWNLOADS)
        co_await engine::until([this] { return downloadsRunning_ < MAX_PARALLEL_DOWNLOADS; });
    // Taken directly after the test, with no suspension between them, so the limit holds. The
    // place is kept until the routine ends, through the reading of the reply and the saving.
    const DownloadTurn turn(downloadsRunning_);
    co_await call.send(scene());
    std::string error;
    // Looked up only after the reply is in: the settings may have been given another database
    // while the call was running.
    PaintingsSO* database = getPaintingSO(C::BASIC_PAINTING);
    if (!database) error = "no basic database in use";
    // The missing database is tested first, because refused() would overwrite its reason.
    if (!error.empty() || refused(call, error)) {
        logFailure(call, error);
        if (events.SynchroFailed) events.SynchroFailed(C::BASIC_PAINTING);
        finish(batch, false, error);
        co_return;
    }
    // A negative size would become a huge number in the conversion to size_t below, so it is
    // raised to 0.
    const int perGallery = std::max(0, database->numberOfPaintingPerGallery);
    const std::vector<std::string> documents = splitDocuments(call.text());
    const std::size_t count = std::min(documents.size(), static_cast<std::size_t>(perGallery));
    // Gallery numbers start at 1. With 12 paintings per gallery, gallery 3 starts at id 25. Here a
    // painting and its single level share the same number.
    const int firstId = (galleryId - 1) * perGallery + 1;
    // Everything is read before the database is touched, so a failure below this line leaves it as
    // it was.
    auto levels = readLevels(documents, count, firstId, error);
    if (!levels) {
        logFailure(call, error);
        if (events.SynchroFailed) events.SynchroFailed(C::BASIC_PAINTING);
        finish(batch, false, error);
        co_return;
    }
    for (std::size_t i = 0; i < levels->size(); ++i)
        insertOrReplaceFirstLevel(*database, firstId + static_cast<int>(i), std::move((*levels)[i]));
    // Galleries can arrive in any order, while the count of held galleries relies on rising ids.
    database->sortById();
    // This is the announced count, not the number of galleries held; after a partial failure the
    // two differ.
    database->numberOfGalleries = numberOfBasicGalleriesRemote;
    padProgress(*database);
    if (events.SaveBasicLevelsSO) events.SaveBasicLevelsSO();
    if (events.SynchroDone) events.SynchroDone(C::BASIC_PAINTING);
    finish(batch, true, {});
}

engine::Routine ContentManager::ImportYearLevelFromWeb(int yearId, std::shared_ptr<DownloadBatch> batch) {
    if (events.WaitForSynchro) events.WaitForSynchro(C::YEARS_PAINTING);
    ServerCall call(server, C::PATH_GET_YEAR_PAINTINGS, idQuery(yearId));
    while (downloadsRunning_ >= MAX_PARALLEL_DOWNLOADS)
        co_await engine::until([this] { return downloadsRunning_ < MAX_PARALLEL_DOWNLOADS; });
    const DownloadTurn turn(downloadsRunning_);
    co_await call.send(scene());
    std::string error;
    PaintingsSO* database = getPaintingSO(C::YEARS_PAINTING);
    if (!database) error = "no years database in use";
    if (!error.empty() || refused(call, error)) {
        logFailure(call, error);
        if (events.SynchroFailed) events.SynchroFailed(C::YEARS_PAINTING);
        finish(batch, false, error);
        co_return;
    }
    // Year ids start at 1, while YearGalleries counts from 0.
    const int yearIndex = yearId - 1;
    const long long before = YearGalleries::paintingsBeforeYear(yearIndex);
    const std::vector<std::string> documents = splitDocuments(call.text());
    // Only whole paintings are taken: 100 documents make 11 paintings of nine levels, and the one
    // left over is ignored. The length of the year is the upper limit.
    const std::size_t paintings =
        std::min(static_cast<std::size_t>(YearGalleries::paintingsOfYear(yearIndex)), documents.size() / LEVELS_PER_WEEK);
    // Level ids run on through all years. If 52 paintings come before this year, its first level
    // is 9 * 52 + 1 = 469 and its first painting has id 53.
    auto levels = readLevels(documents, paintings * LEVELS_PER_WEEK, static_cast<int>(LEVELS_PER_WEEK * before + 1), error);
    if (!levels) {
        logFailure(call, error);
        if (events.SynchroFailed) events.SynchroFailed(C::YEARS_PAINTING);
        finish(batch, false, error);
        co_return;
    }
    for (std::size_t i = 0; i < paintings; ++i) {
        // Moves nine levels out of the result for each painting, so the result must not be read
        // again afterwards.
        std::vector<LevelStructClass> nine(std::make_move_iterator(levels->begin() + static_cast<long>(i * LEVELS_PER_WEEK)),
                                           std::make_move_iterator(levels->begin() + static_cast<long>((i + 1) * LEVELS_PER_WEEK)));
        const int id = static_cast<int>(before + 1) + static_cast<int>(i);
        // A year downloaded twice (the count applied twice) replaces its paintings.
        if (PaintingStructClass* painting = database->findPainting(id)) {
            painting->levelsStruct = std::move(nine);
            painting->numberOfColumn = 3;
        } else {
            database->AddPainting(id, std::move(nine), 3);
        }
    }
    database->sortById();
    database->numberOfGalleries = numberOfYearsGalleriesRemote;
    padProgress(*database);
    // Saved once every announced year is in.
    if (database->GetNumberOfPainting() == YearGalleries::paintingsBeforeYear(numberOfYearsGalleriesRemote)) {
        // Until the total matches, an arrived year changes only the database in memory, and the
        // button hears nothing more from it. The batch still counts that year as a success.
        if (events.SaveYearLevelsSO) events.SaveYearLevelsSO();
        if (events.SynchroDone) events.SynchroDone(C::YEARS_PAINTING);
        (context_ ? *context_ : DataContext::current()).save();
    }
    finish(batch, true, {});
}

engine::Routine ContentManager::ImportFrescosLevelFromWeb(int frescoNumber, std::shared_ptr<DownloadBatch> batch) {
    if (events.WaitForSynchro) events.WaitForSynchro(C::FRESCO_PAINTING);
    ServerCall call(server, C::PATH_GET_FRESCO_PAINTING, idQuery(frescoNumber));
    while (downloadsRunning_ >= MAX_PARALLEL_DOWNLOADS)
        co_await engine::until([this] { return downloadsRunning_ < MAX_PARALLEL_DOWNLOADS; });
    const DownloadTurn turn(downloadsRunning_);
    co_await call.send(scene());
    std::string error;
    PaintingsSO* database = getPaintingSO(C::FRESCO_PAINTING);
    if (!database) error = "no fresco database in use";
    if (!error.empty() || refused(call, error)) {
        logFailure(call, error);
        if (events.SynchroFailed) events.SynchroFailed(C::FRESCO_PAINTING);
        finish(batch, false, error);
        co_return;
    }
    const std::vector<std::string> documents = splitDocuments(call.text());
    // Fresco 3 takes the level ids 81 to 120. Documents beyond the fortieth are ignored.
    auto levels = readLevels(documents, LEVELS_PER_FRESCO, LEVELS_PER_FRESCO * (frescoNumber - 1) + 1, error);
    if (!levels) {
        logFailure(call, error);
        if (events.SynchroFailed) events.SynchroFailed(C::FRESCO_PAINTING);
        finish(batch, false, error);
        co_return;
    }
    // A fresco that is already held is kept and the downloaded one is dropped, unlike the basic,
    // year and story imports, which replace by id.
    if (!database->isPaintingExists(frescoNumber)) database->AddPainting(frescoNumber, std::move(*levels), 10);
    database->sortById();
    padProgress(*database);
    // As with the years, saving and the done signal wait for the download that brings the group to
    // the announced count.
    if (database->GetNumberOfPainting() == numberOfFrescoRemote) {
        if (events.SaveFrescoLevelsSO) events.SaveFrescoLevelsSO();
        (context_ ? *context_ : DataContext::current()).save();
        if (events.SynchroDone) events.SynchroDone(C::FRESCO_PAINTING);
    }
    finish(batch, true, {});
}

engine::Routine ContentManager::ImportStoryLevelFromWeb(int storyId, std::shared_ptr<DownloadBatch> batch) {
    // The story group has no button of its own: it shows on the years one.
    if (events.WaitForSynchro) events.WaitForSynchro(C::YEARS_PAINTING);
    ServerCall call(server, C::PATH_GET_STORY_PAINTINGS, idQuery(storyId));
    while (downloadsRunning_ >= MAX_PARALLEL_DOWNLOADS)
        co_await engine::until([this] { return downloadsRunning_ < MAX_PARALLEL_DOWNLOADS; });
    const DownloadTurn turn(downloadsRunning_);
    co_await call.send(scene());
    std::string error;
    PaintingsSO* database = getPaintingSO(C::STORY_PAINTING);
    if (!database) error = "no story database in use";
    if (!error.empty() || refused(call, error)) {
        logFailure(call, error);
        if (events.SynchroFailed) events.SynchroFailed(C::YEARS_PAINTING);
        finish(batch, false, error);
        co_return;
    }
    const int perGallery = storyGroupSize();
    const std::vector<std::string> documents = splitDocuments(call.text());
    const std::size_t count = std::min(documents.size(), static_cast<std::size_t>(perGallery));
    // The story id names the last painting of its group, so the group is counted back from it.
    // With 12 per group, story id 24 gives index 12, which means paintings 13 to 24.
    const int firstIndex = storyId - perGallery;
    auto levels = readLevels(documents, count, firstIndex + 1, error);
    if (!levels) {
        logFailure(call, error);
        if (events.SynchroFailed) events.SynchroFailed(C::YEARS_PAINTING);
        finish(batch, false, error);
        co_return;
    }
    for (std::size_t i = 0; i < levels->size(); ++i) {
        const int index = firstIndex + static_cast<int>(i);
        // The first group can be shorter than the others. Story id 6 with 12 per group starts at
        // index -6: the first six levels of the reply are skipped and the seventh becomes painting
        // 1.
        if (index < 0) continue;
        insertOrReplaceFirstLevel(*database, index + 1, std::move((*levels)[i]));
    }
    database->sortById();
    // Needs the sorted list, because it takes ids that do not rise as broken and renumbers them.
    StoryPaintingPatch();
    padProgress(*database);
    if (events.SaveStoryLevelsSO) events.SaveStoryLevelsSO();
    if (events.SynchroDone) events.SynchroDone(C::YEARS_PAINTING);
    finish(batch, true, {});
}

engine::Routine ContentManager::UpdateBrimselPaintingFromWeb(int weekNumber, bool pDeleteSave,
                                                             std::shared_ptr<DownloadBatch> batch) {
    if (events.WaitForSynchro) events.WaitForSynchro(C::BRIMSEL_PAINTING);
    ServerCall call(server, C::PATH_GET_WEEK_PAINTING, idQuery(weekNumber));
    while (downloadsRunning_ >= MAX_PARALLEL_DOWNLOADS)
        co_await engine::until([this] { return downloadsRunning_ < MAX_PARALLEL_DOWNLOADS; });
    const DownloadTurn turn(downloadsRunning_);
    co_await call.send(scene());
    // Cleared as soon as the call has ended, whatever its outcome, so a failed week can be asked
    // for again. The comparison keeps the mark of another week whose import began in the meantime.
    if (weekInFlight_ == weekNumber) weekInFlight_ = 0;

    DataContext& context = context_ ? *context_ : DataContext::current();
    LocalInfo* settings = context.localInfo;
    PaintingsSO* database = getPaintingSO(C::BRIMSEL_PAINTING);
    std::string error;
    // Stays empty when the database is missing, the call is refused or a level does not read, so
    // the one test below covers all three failures.
    std::optional<std::vector<LevelStructClass>> levels;
    if (!settings || !database) {
        error = "no settings or weekly database in use";
    } else if (!refused(call, error)) {
        levels = readLevels(splitDocuments(call.text()), LEVELS_PER_WEEK, 1, error);
    }

    if (!levels) {
        // What the player has stays: the painting in place, its progress, the
        // current week. Only the download is marked missing, so the next week
        // check imports the week again.
        logFailure(call, error);
        // When the call itself went through, the log gets the server's answer rather than the
        // error, which shows what could not be used.
        appendLog("<v>error :" + (call.ok() ? call.text() : error) + "<v>");
        if (settings) {
            settings->currentBrimselWeekDownloaded = 0;
            context.save();
        }
        speak("error_connection_brimsel");
        if (events.SynchroFailed) events.SynchroFailed(C::BRIMSEL_PAINTING);
        finish(batch, false, error);
        co_return;
    }

    appendLog("<v>noerror" + std::to_string(levels->size()) + ":0<v>");
    // The painting is built in a separate database and only its list is moved over, so the counts
    // and the other fields of the weekly database stay.
    PaintingsSO fresh;
    fresh.AddPainting(1, std::move(*levels), 3);
    database->listOfPainting = std::move(fresh.listOfPainting);
    if (pDeleteSave) {
        // Every week uses the level ids from 1 again. Without this reset, the times of the
        // previous week would count for the new painting. The record takes its size from the new
        // list, so the list has to be replaced first.
        if (PaintingSaveData* record = database->GetPaintingSaveData())
            record->Init(database->GetNumberOfLevel(), database->GetNumberOfPainting());
    } else {
        // The same week was loaded again: what the player has done in it is kept.
        padProgress(*database);
    }
    // Set only once the painting is in place, and saved right after, so the stored week never runs
    // ahead of the content.
    settings->currentBrimselWeekDownloaded = weekNumber;
    context.save();
    if (context.profile) context.profile->checkStoryUpdateStatus();
    if (events.SynchroDone) events.SynchroDone(C::BRIMSEL_PAINTING);
    finish(batch, true, {});
}

// ---- the weekly import and the texts

void ContentManager::ImportBrimselLevels(int week) {
    if (weekInFlight_ == week) {
        engine::Log::info("week " + std::to_string(week) + " is already downloading; not imported twice");
        return;
    }
    // Marked before the routine starts, because the routine clears the mark itself; marking
    // afterwards would leave it set if the routine ended at once.
    weekInFlight_ = week;
    // The true discards the saved progress of the painting that is replaced.
    startRoutine(UpdateBrimselPaintingFromWeb(week, true));
    startTextDownload();
}

void ContentManager::ForceImportBrimselLevels(int week, bool) { ImportBrimselLevels(week); }

void ContentManager::startTextDownload() {
    if (textDownloadInFlight_) return;
    textDownloadInFlight_ = true;
    // The manager is a parameter and not a capture: captures live in the lambda object, which is
    // gone when this method returns, while the routine keeps its parameters for as long as it
    // runs.
    auto download = [](ContentManager& self) -> engine::Routine {
        co_await LanguageManager::UpdateTextDataFromWeb(self.scene(), self.server, self.events.SaveTextSO);
        // Reached when the download has ended in either way; if the routine is stopped before
        // that, onDisable clears the mark.
        self.textDownloadInFlight_ = false;
    };
    startRoutine(download(*this));
}

// ---- remote counts

void ContentManager::NumberOfBasicGalleriesRemote(int value) {
    // Stored even when no database is in use, since later downloads and the full re-download read
    // it.
    numberOfBasicGalleriesRemote = value;
    PaintingsSO* database = getPaintingSO(C::BASIC_PAINTING);
    if (!database) return;
    // Galleries held in full rather than the stored count, so a gallery whose
    // download failed is asked for again.
    int gallery = heldGalleries(*database);
    // With 33 galleries held and a value of 35, galleries 34 and 35 are started. A value below the
    // held number starts no gallery and removes none, but the texts are still downloaded.
    if (value == gallery) return;
    while (gallery < value) startRoutine(ImportBasicLevelFromWeb(++gallery));
    startTextDownload();
}

int ContentManager::NumberOfYearsGalleriesRemote() const {
    engine::Log::info("numberOfYearsGalleriesRemote" + std::to_string(numberOfYearsGalleriesRemote));
    return numberOfYearsGalleriesRemote;
}

void ContentManager::NumberOfYearsGalleriesRemote(int value) {
    numberOfYearsGalleriesRemote = value;
    PaintingsSO* database = getPaintingSO(C::YEARS_PAINTING);
    if (!database) return;
    // Counts complete years from the paintings themselves, so a year that did not arrive in full
    // is requested again.
    int year = heldYears(*database);
    if (C::DEBUG_NEW_VERSION) {
        // With this flag, the years are counted as 52 paintings each and the list is cut to whole
        // galleries. With 110 paintings and 52 per gallery, two years and 104 paintings remain.
        year = database->GetNumberOfPainting() / 52;
        const auto keep = static_cast<std::size_t>(std::max(0, year * database->numberOfPaintingPerGallery));
        if (database->listOfPainting.size() > keep) database->listOfPainting.resize(keep);
    }
    if (value == year) return;
    while (year < value) startRoutine(ImportYearLevelFromWeb(++year));
    startTextDownload();
}

void ContentManager::NumberOfYearsDifficultiesRemote(int value) {
    numberOfYearsDifficultiesRemote = value;
    // Starts no download, unlike the other count setters; it only passes the number on to the
    // years database.
    if (PaintingsSO* database = getPaintingSO(C::YEARS_PAINTING)) database->numberOfDifficulties = value;
}

void ContentManager::NumberOfFrescoRemote(int value) {
    numberOfFrescoRemote = value;
    PaintingsSO* database = getPaintingSO(C::FRESCO_PAINTING);
    if (!database) return;
    // The next fresco number follows from the count: with 33 held and 35 announced, 34 and 35 are
    // requested.
    int fresco = database->GetNumberOfPainting();
    if (fresco == value) return;
    while (fresco < value) startRoutine(ImportFrescosLevelFromWeb(++fresco));
}

void ContentManager::startStoryDownloads(int count, const std::shared_ptr<DownloadBatch>& batch) {
    const int perGallery = storyGroupSize();
    // Groups are counted back from the newest story, so a remainder falls to the first group. For
    // 30 stories in groups of 12 the ids sent are 6, 18 and 30; for 24 they are 12 and 24.
    int end = count % perGallery == 0 ? perGallery : count % perGallery;
    for (; end <= count; end += perGallery) {
        // Counted before the start, because a download that ended at once would otherwise lower
        // the count before it was raised.
        if (batch) batch->started();
        startRoutine(ImportStoryLevelFromWeb(end, batch));
    }
}

void ContentManager::NumberOfStoriesRemote(int value) {
    numberOfStoryRemote = value;
    PaintingsSO* database = getPaintingSO(C::STORY_PAINTING);
    // An equal count means nothing to do; no group is compared or fetched again.
    if (!database || database->GetNumberOfPainting() == value) return;
    if (value <= 0) {
        // The server says there are no stories.
        database->listOfPainting.clear();
        if (events.SaveStoryLevelsSO) events.SaveStoryLevelsSO();
        return;
    }
    // Paintings past the count go; every group is downloaded again and
    // replaces its paintings by id, so what is held stays until its
    // replacement arrived. Each download saves the database when it succeeded.
    if (database->listOfPainting.size() > static_cast<std::size_t>(value))
        database->listOfPainting.resize(static_cast<std::size_t>(value));
    // All groups are needed because their borders move with the count: 30 stories end their groups
    // at 6, 18 and 30, while 32 end them at 8, 20 and 32. No batch follows these downloads, so
    // only the button reports them.
    startStoryDownloads(value, nullptr);
}

void ContentManager::StoryPaintingPatch() {
    constexpr std::size_t PATCHED = 12;
    // Both entries are the same object after a full re-download; the second pass then finds rising
    // ids and changes nothing more.
    for (PaintingsSO* database : {getPaintingSO(C::STORY_PAINTING), defaultStoryPaintingSO.get()}) {
        if (!database) continue;
        database->numberOfGalleries = 1;
        // Renumbering repairs ids below 1 or given twice. Ids that already
        // rise are left alone: a group that arrived before the one in front
        // of it would otherwise be renamed over that group's ids and lost.
        auto& paintings = database->listOfPainting;
        // Ids 0, 1, 2 are broken and become 1, 2, 3. Ids 13, 14, 15 rise from a valid start and
        // stay, although the paintings before them have not arrived yet.
        bool broken = false;
        for (std::size_t p = 0; p < paintings.size() && p < PATCHED; ++p)
            broken |= paintings[p].id < 1 || (p > 0 && paintings[p].id <= paintings[p - 1].id);
        if (!broken) continue;
        for (std::size_t p = 0; p < paintings.size() && p < PATCHED; ++p) paintings[p].id = static_cast<int>(p) + 1;
    }
}

// ---- the full re-download

void ContentManager::RedownloadAllPaintingsSO() {
    DataContext& context = context_ ? *context_ : DataContext::current();
    LocalInfo* settings = context.localInfo;
    // Tested before anything is reset, so without settings the built-in databases keep their
    // content.
    if (!settings) {
        engine::Log::error("nothing re-downloaded: no settings loaded");
        return;
    }
    // The databases in use become the built-in ones, as shipped.
    *defaultBrimselPaintingSO = pristine_[C::BRIMSEL_PAINTING];
    *defaultBasicPaintingSO = pristine_[C::BASIC_PAINTING];
    *defaultYearsPaintingSO = pristine_[C::YEARS_PAINTING];
    *defaultFrescoPaintingSO = pristine_[C::FRESCO_PAINTING];
    *defaultStoryPaintingSO = pristine_[C::STORY_PAINTING];
    // From here on the settings and this object share the same databases, so downloads write into
    // the default ones. What was shipped survives only in pristine_, which must therefore never be
    // handed out or changed.
    settings->brimselPaintingSo = defaultBrimselPaintingSO;
    settings->basicPaintingSo = defaultBasicPaintingSO;
    settings->yearsPaintingSo = defaultYearsPaintingSO;
    settings->frescoPaintingSo = defaultFrescoPaintingSO;
    settings->storyPaintingSo = defaultStoryPaintingSO;

    auto batch = std::make_shared<DownloadBatch>();
    // Set before the first download starts. It captures the manager but not the batch: a batch
    // that held a pointer to itself would never be freed.
    batch->done = [this](bool allSucceeded, const std::string& firstError) {
        if (!allSucceeded) engine::Log::warning("re-download incomplete: " + firstError);
        speak(allSucceeded ? "synchro_ok" : "error_connection");
    };
    auto start = [&](engine::Routine routine) {
        // Raised before the routine runs, for the same reason as in startStoryDownloads.
        batch->started();
        startRoutine(std::move(routine));
    };

    // Counts what the shipped database holds, so only galleries beyond it are requested.
    for (int gallery = heldGalleries(*defaultBasicPaintingSO) + 1; gallery <= numberOfBasicGalleriesRemote; ++gallery)
        start(ImportBasicLevelFromWeb(gallery, batch));
    const int years = NumberOfYearsGalleriesRemote();
    for (int year = heldYears(*defaultYearsPaintingSO) + 1; year <= years; ++year)
        start(ImportYearLevelFromWeb(year, batch));

    const int perGallery = storyGroupSize();
    // Makes room for the last group: with 30 stories in groups of 12, the first 18 stay and the
    // rest are dropped. The maximum keeps a small count from turning into a huge size.
    const auto keep = static_cast<std::size_t>(std::max(0, numberOfStoryRemote - perGallery));
    if (defaultStoryPaintingSO->listOfPainting.size() > keep) defaultStoryPaintingSO->listOfPainting.resize(keep);
    if (numberOfStoryRemote > 0) startStoryDownloads(numberOfStoryRemote, batch);

    // Without a profile the week is unknown; 0 leaves the weekly painting out of the re-download.
    const int week = context.profile ? context.profile->getCurrentWeek() : 0;
    // Progress is deleted only when the stored week is not the current one; reloading the same
    // week keeps the player's times.
    if (week > 0) start(UpdateBrimselPaintingFromWeb(week, settings->currentBrimselWeekDownloaded != week, batch));

    for (int fresco = defaultFrescoPaintingSO->GetNumberOfPainting() + 1; fresco <= numberOfFrescoRemote; ++fresco)
        start(ImportFrescosLevelFromWeb(fresco, batch));
    // The texts are not part of the batch, so their outcome does not change what the cat says.
    startTextDownload();
    // Comes after the last start, so the report cannot come while downloads are still being added.
    // If there was nothing to download, it reports success at once.
    batch->seal();
}
