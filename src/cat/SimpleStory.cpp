// The story's data side: which bundle is current, its loading from the story
// folder or the game server, the progress record and the launch of the next
// story painting.
#include "cat/SimpleStory.h"

#include <algorithm>

#include "cat/CatAvatar.h"
#include "cat/QuilmarStoryHandler.h"
#include "cat/simpleStoryButton.h"
#include "data/BrimselWeekCheck.h"
#include "data/DataContext.h"
#include "data/GameServerPaths.h"
#include "data/LanguageManager.h"
#include "data/LocalInfo.h"
#include "data/PaintingsSO.h"
#include "data/PlayerInfo.h"
#include "data/SaveManager.h"
#include "data/StoryMode.h"
#include "online/AnalyticsManager.h"
#include "platform/assets/ContentArchive.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/net/WebRequest.h"
#include "platform/storage/Storage.h"
#include "screens/LevelSelection.h"
#include "screens/ScreensManager.h"

namespace {

void logStory(int n, const std::string& what) { engine::Log::error("story " + std::to_string(n) + ": " + what); }

void reportBundleIssue(const std::string& text) {
    if (AnalyticsManager* analytics = AnalyticsManager::Instance()) analytics->analyseBundleIssue(text);
}

// The check, the load, the download and the removal all build the name here, so they agree on the
// file. Story 12 in folder "StoryDataFolder" gives "StoryDataFolder/" followed by the bundle name
// of 12.
std::string bundleFile(const std::string& folder, int n) { return folder + "/" + SimpleStoryData::bundleName(n); }

}  // namespace

// The key under which the progress record is read and saved. It follows the stored number at the
// moment of the call: 12 gives "story12", and missing settings give "story0".
std::string SimpleStory::currentStoryCode() {
    const LocalInfo* settings = DataContext::current().localInfo;
    return "story" + std::to_string(settings ? settings->simpleStoryNumber : 0);
}

// Sets storyLocalPath as a side effect, even when the answer is false.
bool SimpleStory::DoesStoryPathExist() {
    storyLocalPath = BrimselWeekCheck::STORY_DATA_FOLDER;
    // The stored story's own bundle, not just any file of the folder: a
    // missing or removed "story<n>" must be fetched again.
    const LocalInfo* settings = DataContext::current().localInfo;
    SaveManager* saves = SaveManager::Instance;
    if (!settings || !saves) return false;
    return saves->storage().isFile(bundleFile(storyLocalPath, settings->simpleStoryNumber));
}

void SimpleStory::LaunchLoadStoryFromFile(int n) {
    // The story screen is hidden while the week's story loads: the loads run
    // on the story handler, which is always active.
    ScreensManager* screens = ScreensManager::instance;
    // The casts give both branches the same base type. Without a handler this component runs the
    // routines itself.
    engine::Component& owner = screens && screens->quilmarStoryHandler
                                   ? static_cast<engine::Component&>(*screens->quilmarStoryHandler)
                                   : static_cast<engine::Component&>(*this);
    // Two independent routines: the bundle and the story texts load side by side, and neither
    // waits for the other.
    owner.startRoutine(LoadStoryFromFile(n));
    owner.startRoutine(LanguageManager::UpdateStoryTextDataFromWeb(scene(), server));
}

namespace {

void showTitleButton(SimpleStory& story, bool shown) {
    if (story.SimpleStoryTitleButton) story.SimpleStoryTitleButton->setActive(shown);
}

// Null when the button is unset and also when its object lacks the component, so callers test the
// result once.
simpleStoryButton* titleButtonOf(SimpleStory& story) {
    return story.SimpleStoryTitleButton ? story.SimpleStoryTitleButton->getComponent<simpleStoryButton>() : nullptr;
}

// The description becomes the story shown, its cat on the title button.
void makeCurrent(SimpleStory& story, const SimpleStoryData& description) {
    story.currentStoryData = description;
    showTitleButton(story, true);
    if (simpleStoryButton* button = titleButtonOf(story)) button->UpdateStoryButtonCatSkin();
}

}  // namespace

// Looks for the story in three places in turn: the bundles loaded this run, the stored file, then
// the web through the profile. The stored story number is not changed here, only read bundles are
// added to the map.
engine::Routine SimpleStory::LoadStoryFromFile(int n) {
    if (StoryMode::hidden()) {
        showTitleButton(*this, false);
        co_return;
    }
    storyLocalPath = BrimselWeekCheck::STORY_DATA_FOLDER;
    co_await engine::endOfFrame();

    std::optional<SimpleStoryData> description;
    if (auto known = bundles.find(n); known != bundles.end()) {
        description = known->second;
    } else if (SaveManager* saves = SaveManager::Instance) {
        const std::string file = bundleFile(storyLocalPath, n);
        const std::optional<std::filesystem::path> path = saves->storage().resolve(file);
        std::string error;
        // A name that cannot be resolved sends no request. It sets an error and joins the read and
        // parse failures in the refusal step below.
        if (path) {
            // The local file is read through a request on a file URL, so the routine awaits it
            // like a download and the same size limit applies.
            engine::WebRequest request = engine::WebRequest::get(engine::WebRequest::fileUrl(*path));
            request.setMaxBytes(engine::ContentArchiveLimits{}.maxArchiveBytes);
            co_await request.send(scene());
            if (request.result() == engine::WebResult::Success) {
                engine::Log::info("success story");
                std::optional<engine::ContentArchive> archive = engine::ContentArchive::fromBytes(request.data(), error);
                if (archive) {
                    description = SimpleStoryData::fromArchive(*archive, n, error);
                    if (description) {
                        // Kept for the rest of the run, so a later load of this number skips the
                        // disk. A refused bundle does not get in.
                        bundles[n] = *description;
                    } else {
                        engine::Log::error("e " + error);
                        reportBundleIssue("itemFromFile" + error);
                    }
                    if (simpleStoryButton* button = titleButtonOf(*this)) button->CheckExclamationMark();
                } else {
                    engine::Log::error("bundle was null " + error);
                }
            } else {
                error = request.error();
                engine::Log::error(error);
            }
        } else {
            error = "the story folder's file cannot be named";
        }
        if (!description) {
            // A broken bundle is never tried again: its file goes, so the
            // fallback below finds the story missing and downloads it.
            logStory(n, "the stored bundle is refused (" + error + "): it is removed and fetched again");
            // Removed only if the name could be resolved, as otherwise there is no file to name.
            if (path) (void)saves->storage().remove(file);
            alreadyFetchedBundle = false;
            // The button stays hidden until a story is made current again, which shows it.
            showTitleButton(*this, false);
        }
    }

    if (description) {
        makeCurrent(*this, *description);
    } else {
        // Also reached without a save manager, when nothing could be read from disk. Without a
        // profile no download is asked for.
        alreadyFetchedBundle = false;
        if (PlayerInfo* profile = DataContext::current().profile) profile->getStoryFromWeb(n);
    }
}

// Downloads, checks and stores a bundle before making it the current story. A number already in
// the bundles map is shown from memory, with no download and no change to the stored number,
// record or file.
engine::Routine SimpleStory::LoadStoryFromWeb(int n) {
    if (StoryMode::hidden()) {
        showTitleButton(*this, false);
        co_return;
    }
    storyLocalPath = BrimselWeekCheck::STORY_DATA_FOLDER;
    SaveManager* saves = SaveManager::Instance;
    if (saves) saves->logs += "story" + std::to_string(n);
    co_await engine::endOfFrame();

    std::optional<SimpleStoryData> description;
    if (auto known = bundles.find(n); known != bundles.end()) {
        description = known->second;
    } else {
        std::string error;
        std::vector<std::uint8_t> bytes;
        // Offline, the error is set without sending a request and then handled like a failed
        // transfer.
        if (server.offline()) {
            error = GameServer::OFFLINE_ERROR;
        } else {
            // archiveUri + "Android/SimpleStory/story<n>", from the server's path table.
            engine::WebRequest request = server.get(GameServerPaths::story(n));
            // Larger than an archive may be: refused by the transfer.
            request.setMaxBytes(engine::ContentArchiveLimits{}.maxArchiveBytes);
            co_await request.send(scene());
            // The body is copied out because the request ends with this block, while the bytes are
            // parsed and written after it.
            if (request.result() == engine::WebResult::Success)
                bytes.assign(request.data().begin(), request.data().end());
            else
                error = request.error().empty() ? "the download failed" : request.error();
        }
        // An empty error text means success here, which is why a failed transfer without a text of
        // its own is given one above.
        if (!error.empty()) {
            if (saves) saves->logs += "<s>error:" + error + "<s>";
            logStory(n, "the download failed: " + error);
        } else {
            // Checked before anything is kept: a bundle without its story (or
            // with a story the chat cannot play) leaves the stored story, its
            // number, its progress and its file as they were.
            std::optional<engine::ContentArchive> archive = engine::ContentArchive::fromBytes(bytes, error);
            std::optional<SimpleStoryData> story;
            // If the archive itself is unreadable this is skipped, and the error from opening it
            // is the one reported.
            if (archive) story = SimpleStoryData::fromArchive(*archive, n, error);
            if (!story) {
                logStory(n, "the downloaded bundle is refused: " + error);
                reportBundleIssue("storyissue" + error);
            } else if (saves && !saves->storage().writeAtomic(bundleFile(storyLocalPath, n), std::span(bytes))) {
                // The write comes before the settings change, so when it fails the stored number
                // still names the story before.
                logStory(n, "the downloaded bundle could not be stored");
                reportBundleIssue("storyissue the bundle could not be stored");
            } else if (LocalInfo* settings = DataContext::current().localInfo) {
                // Reached only with settings present, since the new number has to be recorded
                // there. Without a save manager the write is skipped and the story is held in
                // memory.
                if (saves) saves->logs += "<s>success<s>";
                bundles[n] = *story;
                storyFromWeb = *story;
                // Read before it is overwritten: the comparison and the old record's key both need
                // it. Going from 11 to 12 removes "story11" and clears the reward flag; fetching
                // 12 again removes nothing.
                const int previous = settings->simpleStoryNumber;
                settings->simpleStoryNumber = n;
                // The story before goes now that this one is in; the same
                // story fetched again (its file was lost) keeps its progress.
                if (previous != n) {
                    if (saves) saves->removeStoryDataFromMemory("story" + std::to_string(previous));
                    if (PlayerInfo* profile = DataContext::current().profile) profile->gotStoryReward = false;
                    // currentStoryCode() already gives the new key, so a record left here would be
                    // saved as the new story's progress.
                    SimpleStorySave.reset();
                }
                // One save after all the changes, so the new number, the removed record and the
                // reward flag go together.
                if (saves) saves->Save();
                // Set only at the end of the successful path; every failure above leaves it empty
                // and ends with the title button hidden.
                description = story;
            }
        }
    }

    if (description) {
        makeCurrent(*this, *description);
        // Its record is made now: the chat can open before any later load.
        if (simpleStoryButton* button = titleButtonOf(*this))
            button->CheckExclamationMark();
        else
            silentInit();
    } else {
        showTitleButton(*this, false);
        alreadyFetchedBundle = false;
    }
}

// Replaces the record in memory only. Callers save it: silentInit() at once, checkReward() at its
// end.
void SimpleStory::InitSave(int n) {
    SimpleStoryDataSave record;
    record.ID = n;
    SimpleStorySave = record;
}

// Reads the record again from the save manager, replacing the one in memory, and makes and saves a
// new one when there is none. With stories hidden, or without saves or settings, the record stays
// as it was, possibly empty.
void SimpleStory::silentInit() {
    if (StoryMode::hidden()) return;
    SaveManager* saves = SaveManager::Instance;
    const LocalInfo* settings = DataContext::current().localInfo;
    if (!saves || !settings) return;
    SimpleStorySave = saves->GetStorydata(currentStoryCode());
    if (!SimpleStorySave) {
        InitSave(settings->simpleStoryNumber);
        saves->saveStoryData(currentStoryCode(), *SimpleStorySave);
    }
}

// The count doubles as the index of the next painting in LaunchNextPainting(): with the first two
// entries true it gives 2, and paintingIDs[2] is next. This relies on paintings being finished in
// order.
int SimpleStory::donePaintings() const {
    if (!SimpleStorySave) return 0;
    return static_cast<int>(std::count(SimpleStorySave->levelsDone.begin(), SimpleStorySave->levelsDone.end(), true));
}

void SimpleStory::checkReward() {
    if (StoryMode::hidden()) return;
    const LocalInfo* settings = DataContext::current().localInfo;
    if (!SimpleStorySave) InitSave(settings ? settings->simpleStoryNumber : 0);
    // The button appears once every painting is done and for as long as the reward has not been
    // taken, so repeated calls are harmless to a claimed one.
    if (donePaintings() >= static_cast<int>(SimpleStoryDataSave::STORY_PAINTINGS) && !SimpleStorySave->gotReward &&
        rewardButton) {
        rewardButton->setActive(true);
        // Under the last element's bubble until the chat's own set-up moves it to the end.
        engine::GameObject* content = ChatBackground.get();
        auto firstChild = [](engine::GameObject* object) {
            // Accepts null and returns null for a childless object, so the nested call below also
            // works on an empty chat.
            return object && !object->children().empty() ? object->children().front() : nullptr;
        };
        engine::GameObject* last = content && !content->children().empty() ? content->children().back() : nullptr;
        engine::GameObject* inner = firstChild(firstChild(last));
        // The button may already be that inner object after an earlier call, and it must not
        // become its own parent.
        if (inner && inner != rewardButton.get()) rewardButton->setParent(inner, false);
    }
    // Saved whether or not the reward is due: markPaintingAsDone() relies on this to store its new
    // entry.
    if (SaveManager* saves = SaveManager::Instance) saves->saveStoryData(currentStoryCode(), *SimpleStorySave);
}

void SimpleStory::markPaintingAsDone(int k, int paintingId, int levelId) {
    (void)paintingId;
    (void)levelId;
    // The record may not have been read yet. silentInit() can still leave it empty, so it is
    // tested again before use.
    if (!SimpleStorySave) silentInit();
    if (!SimpleStorySave || k < 0 || k >= static_cast<int>(SimpleStorySave->levelsDone.size())) {
        engine::Log::error("story painting " + std::to_string(k) + " cannot be marked: no such entry in the record");
        return;
    }
    // Set before the two calls below, because checkReward() counts the entries and then saves
    // them.
    SimpleStorySave->levelsDone[static_cast<std::size_t>(k)] = true;
    CallForAnAnswer(k);
    checkReward();
}

PaintingsSO* SimpleStory::getPaintingSO(int group) {
    const LocalInfo* settings = DataContext::current().localInfo;
    return settings ? settings->paintingDatabase(group) : nullptr;
}

// Launches the first painting not yet done, either by resuming its level in progress or by
// starting it fresh. Does nothing once all are done.
void SimpleStory::LaunchNextPainting() {
    const int n = donePaintings();
    if (n >= static_cast<int>(SimpleStoryDataSave::STORY_PAINTINGS)) return;
    // The record's size is fixed but the bundle's list is not, so the index is checked against the
    // list as well.
    if (n >= static_cast<int>(currentStoryData.paintingIDs.size())) {
        engine::Log::error("story painting " + std::to_string(n) + " is not in the story: nothing is launched");
        return;
    }
    const StoryPaintingData& next = currentStoryData.paintingIDs[static_cast<std::size_t>(n)];
    PaintingsSO* database = getPaintingSO(next.PaintingGroup);
    DataContext& context = DataContext::current();
    PlayerInfo* profile = context.profile;
    LocalInfo* settings = context.localInfo;
    ScreensManager* screens = ScreensManager::instance;

    // Saved painting ids count from 1, so a value above 0 means a level is in progress; it must
    // also have been started as a story level.
    if (profile && settings && profile->continueLevelSaveData.continuePaintingId > 0 && settings->isStory) {
        // Without paintings to compare with, nothing is launched and the level in progress is
        // kept.
        if (!database || database->listOfPainting.empty()) return;
        const ContinueLevelSaveData& saved = profile->continueLevelSaveData;
        // From an id counted from 1 to a list index. If the story asks for painting 7, the saved
        // id must be 8, which gives position 7 and needs at least 8 paintings in the list. The id
        // is above 0 here, so the subtraction cannot wrap.
        const std::size_t position = static_cast<std::size_t>(saved.continuePaintingId - 1);
        const bool isThisPainting = saved.continueLevelPaintingGroup == next.PaintingGroup &&
                                    saved.continuePaintingId == next.paintingIDs + 1 &&
                                    position < database->listOfPainting.size();
        // The list is indexed only after the match, which includes the range check. A level id not
        // found leaves this null and the save is dropped below.
        const LevelStructClass* level =
            isThisPainting ? PaintingsSO::getLevel(saved.continueLevelId, database->listOfPainting[position]) : nullptr;
        if (level && screens) {
            const PaintingStructClass painting = database->listOfPainting[position];
            const LevelStructClass resumed = *level;
            screens->currentPaintingSO = database;
            screens->currentPaintingStruct = painting;
            if (screens->levelSelectionMenu) screens->levelSelectionMenu->currentFirstPaintingIndex = saved.continuePaintingId - 1;
            screens->FadeBackground(0.3f);
            screens->startLevelLaunch(painting, resumed, profile->isRandom, settings->isStory);
            Close();
            if (screens->storyMenu) screens->storyMenu->setActive(false);
            return;
        }
        // A level in progress that is not this story painting's (another
        // week's, a broken save): dropped, the painting starts fresh.
        engine::Log::warning("the story level in progress is not story painting " + std::to_string(n) +
                             "'s: it is dropped");
        // Control then goes on to the fresh launch below.
        profile->resetContinueLevel();
    }
    // The painting is passed as an index counted from 0, unlike the saved id compared above.
    if (screens && screens->quilmarStoryHandler)
        screens->quilmarStoryHandler->LaunchPaintingGame(database, next.paintingIDs);
}
