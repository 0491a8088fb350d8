/*
 * Drives the content downloads end to end: a real ContentManager in a real scene talks to a
 * loopback HTTP server, and the tests then inspect the painting databases, the player's progress
 * and the recorded callbacks. A test first sets routes and remote counts, next starts a routine or
 * announces a count, then steps the scene until no routine is running, and only then checks
 * results. Successful imports are checked for ids, sizes and save counts. Failed ones are checked
 * by comparing a snapshot of the database from before and after. The server, settings, profile and
 * recorder live in one fixture, so a test that loops over cases resets whatever the previous case
 * changed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "data/BrimselWeekCheck.h"
#include "data/ContentManager.h"
#include "data/LanguageManager.h"
#include "data/LocalInfo.h"
#include "data/PaintingSaveData.h"
#include "data/PlayerInfo.h"
#include "data/YearGalleries.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/storage/Storage.h"
#include "support/LoopbackServer.h"
#include "support/RealTimeSteps.h"
#include "support/RecordingDataContext.h"
#include "support/TempFolder.h"

using namespace std::chrono_literals;
using C = Constants_quilmar;
using zarnikel::testing::LoopbackReply;
using zarnikel::testing::LoopbackRequest;
using zarnikel::testing::LoopbackServer;
using zarnikel::testing::runUntilWithin;

namespace {

// One level document of a 5x5 board as the server writes it; `tag` marks its cells.
std::string levelDocument(int tag) {
    std::string text = R"(<?xml version="1.0"?><level><backgroundColor r="1" g="1" b="1"/>)";
    text += R"(<colors r="0" g="0" b="0">24</colors>)";
    // Colour 1 sits on one cell, tag % 24, which runs from 0 to 23 and so never meets colour 0 on
    // cell 24. Tag 200 gives cell 8, and a test can find the document again by looking for '1' in
    // the level's slots string. Tags 24 apart look the same.
    text += R"(<colors r="1" g="0" b="0">)" + std::to_string(tag % 24) + "</colors>";
    // The board size is the number of line and column elements, so five of each make 25 cells,
    // numbered 0 to 24.
    for (int i = 0; i < 5; ++i) text += "<line/><column/>";
    return text + "</level>";
}

// A one-colour document of a side x side board.
std::string squareDocument(int side) {
    std::string text = R"(<?xml version="1.0"?><level><colors>0</colors>)";
    for (int i = 0; i < side; ++i) text += "<line/><column/>";
    return text + "</level>";
}

// A reply: the server's leading piece, then `count` documents.
std::string reply(int count, int firstTag = 0) {
    // The text before the first XML header belongs to no level; the hand-written replies below
    // start with a lone "x" for the same reason.
    std::string body = "levels:";
    for (int i = 0; i < count; ++i) body += levelDocument(firstTag + i);
    return body;
}

// The callbacks write into this one object, and a test clears it by assigning a fresh Recorder.
// The callbacks hold the fixture and not the record, so they keep working after such a reset.
struct Recorder {
    // Reading a count with saves["x"] inserts a zero entry, so a check that saves is empty has to
    // come before any such read, or after a reset.
    std::map<std::string, int> saves;
    std::vector<std::string> waiting, done, spoken, logs;
    int synchroDone(C::PAINTING_GROUP button) const {
        int n = 0;
        for (const auto& d : done) n += d == C::toString(button);
        return n;
    }
};

// Carries routines that do not belong to the content manager, such as the week check, which takes
// the scene and the server as arguments.
struct Host : engine::Component {};

// The content manager of a running game, pointed at a loopback game server,
// with the save manager, the title buttons and the cat recorded.
struct Downloads : testing::Test {
    LoopbackServer server;
    RecordingDataContext recorded;
    engine::Scene scene;
    // A reference to a component that the scene owns, so scene has to be declared above it.
    ContentManager& content = scene.createObject("content").addComponent<ContentManager>(ZARNIKEL_ASSETS_DIR);
    LocalInfo settings;
    PlayerInfo profile;
    Recorder record;
    engine::LogCapture log;

    Downloads() {
        recorded.context.localInfo = &settings;
        recorded.context.profile = &profile;
        // The 1500 ms limit keeps the slow-server case short: its reply comes after 4 s, well past
        // the limit.
        content.server = GameServer(server.url(), 1500ms);
        // Builds one counter per kind of save. The lambda keeps only the pointer to the name,
        // which is fine for string literals because they live as long as the program.
        auto save = [this](const char* file) { return [this, file] { ++record.saves[file]; }; };
        content.events.SaveBasicLevelsSO = save("basic");
        content.events.SaveYearLevelsSO = save("years");
        content.events.SaveFrescoLevelsSO = save("fresco");
        content.events.SaveStoryLevelsSO = save("story");
        content.events.SaveTextSO = save("text");
        recorded.context.events.save = save("main");
        content.events.WaitForSynchro = [this](C::PAINTING_GROUP b) { record.waiting.emplace_back(C::toString(b)); };
        content.events.SynchroDone = [this](C::PAINTING_GROUP b) { record.done.emplace_back(C::toString(b)); };
        content.events.catSpeak = [this](const std::string& text, float) { record.spoken.push_back(text); };
        content.events.appendLog = [this](const std::string& marker) { record.logs.push_back(marker); };
        // Echoing the key makes the spoken text comparable with keys such as "synchro_ok",
        // whatever the text table holds.
        recorded.context.events.getString = [](const std::string& key) { return key; };
        LanguageManager::Instance().local = LanguageManager::EN;
        // Stepping comes last so that the first frame already finds the settings, the profile, the
        // loopback address and the callbacks in place.
        scene.step(0.016f);  // the content manager's first frame
    }

    PaintingsSO& basic() { return *settings.basicPaintingSo; }
    PaintingsSO& weekly() { return *settings.brimselPaintingSo; }

    // For calls that return a routine. The methods that take a remote count start their own
    // routines, so tests follow those with settle() alone.
    void run(engine::Routine routine) {
        content.startRoutine(std::move(routine));
        settle();
    }
    // Waits for all routines of the scene, not just the latest one, so parallel downloads are
    // finished too. ASSERT_TRUE needs a function returning void and leaves only this function when
    // it fails.
    void settle() { ASSERT_TRUE(runUntilWithin(scene, [&] { return scene.runningRoutineCount() == 0; }, 15s)); }

    // What a player could lose: every painting id with its level ids and cells.
    static std::vector<std::string> snapshot(const PaintingsSO& database) {
        std::vector<std::string> rows;
        for (const auto& painting : database.listOfPainting) {
            std::string row = std::to_string(painting.id) + ":";
            // Level ids and cells are both included, so a level replaced by another of the same id
            // still changes the row.
            for (const auto& level : painting.levelsStruct) row += std::to_string(level.id) + "=" + level.slots + ";";
            rows.push_back(row);
        }
        return rows;
    }
};

}  // namespace

TEST_F(Downloads, ABasicGalleryAddsItsPaintingsAndIsSaved) {
    server.route("/quilmar/get_basic_gallery.php", [](const LoopbackRequest& request) {
        // Gallery 2 gets tags 200 to 219, which keeps its twenty documents distinct from one
        // another.
        return LoopbackReply::text(reply(20, std::stoi(request.query.at("id")) * 100));
    });
    content.numberOfBasicGalleriesRemote = 2;
    run(content.ImportBasicLevelFromWeb(2));
    // The 20 built-in paintings plus the 20 of gallery 2.
    ASSERT_EQ(basic().GetNumberOfPainting(), 40);
    for (int id = 21; id <= 40; ++id) {
        // Painting ids count from 1 and follow the list order, so id 21 is at index 20. A basic
        // painting has a single level, which is why the level id equals the painting id.
        const PaintingStructClass& painting = basic().listOfPainting[static_cast<std::size_t>(id - 1)];
        ASSERT_EQ(painting.id, id);
        ASSERT_EQ(painting.levelsStruct.size(), 1u);
        EXPECT_EQ(painting.levelsStruct[0].id, id);
    }
    EXPECT_EQ(basic().numberOfGalleries, 2);
    EXPECT_EQ(profile.paintingsData[C::BASIC_PAINTING].timePerLevel.size(), 40u) << "the progress grew with it";
    EXPECT_EQ(record.saves["basic"], 1);
    EXPECT_EQ(record.synchroDone(C::BASIC_PAINTING), 1);

    // Again: the levels are replaced, nothing is added.
    const auto before = snapshot(basic());
    run(content.ImportBasicLevelFromWeb(2));
    EXPECT_EQ(snapshot(basic()), before);
    EXPECT_EQ(record.saves["basic"], 2);
}

TEST_F(Downloads, GalleriesAnsweringOutOfOrderGiveTheSameDatabase) {
    server.route("/quilmar/get_basic_gallery.php", [](const LoopbackRequest& request) {
        const int id = std::stoi(request.query.at("id"));
        // Gallery 2 answers last.
        return LoopbackReply::text(reply(20, id)).after(id == 2 ? 300ms : 0ms);
    });
    // Gallery 1 is built in, so a count of 3 asks for galleries 2 and 3 only. With gallery 2 held
    // back for 300 ms, gallery 3 arrives first and must still end up at indexes 40 to 59.
    content.NumberOfBasicGalleriesRemote(3);
    settle();
    EXPECT_EQ(server.hits("/quilmar/get_basic_gallery.php"), 2);
    ASSERT_EQ(basic().GetNumberOfPainting(), 60);
    for (int p = 0; p < 60; ++p) EXPECT_EQ(basic().listOfPainting[static_cast<std::size_t>(p)].id, p + 1);
    // The handler uses the gallery id as first tag, so gallery 2 starts with colour 1 on cell 2
    // and gallery 3 with colour 1 on cell 3. The ids alone would not show swapped galleries.
    EXPECT_EQ(basic().listOfPainting[20].levelsStruct[0].slots.find('1'), 2u) << "gallery 2's first document";
    EXPECT_EQ(basic().listOfPainting[40].levelsStruct[0].slots.find('1'), 3u) << "gallery 3's first document";
    EXPECT_EQ(basic().numberOfGalleries, 3);
}

TEST_F(Downloads, AFailedOrBrokenReplyLosesNothing) {
    struct Case {
        const char* what;
        LoopbackReply answer;
        bool buttonReleased;  // a reply that did not read must not leave the button waiting
    };
    // The cases fall into two kinds. Where no usable reply arrives (error text, 404, timeout,
    // oversized body) no SynchroDone is expected; where a body arrives but its levels cannot be
    // used, exactly one is. The truncated case drops the last 40 characters, which is the closing
    // tag and two line/column pairs, so nineteen documents are still whole and must be refused
    // along with the twentieth.
    const Case cases[] = {
        {"an Error body", LoopbackReply::text("Error: no gallery"), false},
        {"an Error inside a reply", LoopbackReply::text(reply(3) + "Error"), false},
        {"a 404", LoopbackReply::text("missing", 404), false},
        {"truncated XML", LoopbackReply::text(reply(20).substr(0, reply(20).size() - 40)), true},
        {"five colours", LoopbackReply::text(R"(x<?xml version="1.0"?><l><colors/><colors/><colors/><colors/><colors/><line/><column/></l>)"), true},
        {"a slow server", LoopbackReply::text(reply(20)).after(4s), false},
        {"a board wider than the board plays", LoopbackReply::text("x" + squareDocument(16)), true},
        {"a reply past the server's size", LoopbackReply::text(std::string(GameServer::MAX_REPLY_BYTES + 1, ' ')),
         false},
    };
    // Taken once for all cases, so damage done by one failure would also show in the cases after
    // it.
    const auto before = snapshot(basic());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        record = Recorder{};
        server.route("/quilmar/get_basic_gallery.php", c.answer);
        run(content.ImportBasicLevelFromWeb(2));
        EXPECT_EQ(snapshot(basic()), before);
        // Progress has to stay at the 20 built-in paintings; growing it for a gallery that never
        // came would put it out of step with the database.
        EXPECT_EQ(profile.paintingsData[C::BASIC_PAINTING].timePerLevel.size(), 20u);
        EXPECT_TRUE(record.saves.empty());
        EXPECT_EQ(record.synchroDone(C::BASIC_PAINTING), c.buttonReleased ? 1 : 0);
        EXPECT_TRUE(log.contains("get_basic_gallery.php?id=2 failed, nothing changed"));
    }
    // A server that is down.
    content.server = GameServer(LoopbackServer::closedPortUrl(""), 1500ms);
    // A refused connection has to end like an error reply, with the routine finishing and the
    // database as it was.
    run(content.ImportBasicLevelFromWeb(2));
    EXPECT_EQ(snapshot(basic()), before);
    // No server at all: nothing goes out.
    content.server = GameServer("");
    run(content.ImportBasicLevelFromWeb(2));
    EXPECT_EQ(snapshot(basic()), before);
    EXPECT_TRUE(log.contains(GameServer::OFFLINE_ERROR));
}

// A reply that does not read releases the group's title button, whatever the group.
TEST_F(Downloads, AReplyThatDoesNotReadReleasesTheButtonOfEveryGroup) {
    // Nine documents, the fifth with five colours: within what every group reads.
    std::string broken = "levels:";
    // Documents 0 to 3 are valid and the one at index 4 is not, so a reader that stored levels as
    // it went would already have changed something by the time it failed.
    for (int i = 0; i < 9; ++i)
        broken += i == 4 ? R"(<?xml version="1.0"?><l><colors/><colors/><colors/><colors/><colors/><line/><column/></l>)"
                         : levelDocument(i);
    struct Case {
        const char* path;
        // Held as a function so that the routine is created only when its case runs, after its
        // route is set and the record is cleared.
        std::function<engine::Routine()> download;
        C::PAINTING_GROUP button;
    };
    // Stories have no button of their own here: their download reports to the years button, as the
    // last row expects.
    const Case cases[] = {
        {"/quilmar/get_year_paintings.php", [this] { return content.ImportYearLevelFromWeb(7); }, C::YEARS_PAINTING},
        {"/quilmar/get_fresco_painting.php", [this] { return content.ImportFrescosLevelFromWeb(2); }, C::FRESCO_PAINTING},
        {"/quilmar/get_story_paintings.php", [this] { return content.ImportStoryLevelFromWeb(12); }, C::YEARS_PAINTING},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        record = Recorder{};
        server.route(c.path, LoopbackReply::text(broken));
        run(c.download());
        // One wait and one release: the button has to be freed exactly as often as it was put on
        // hold.
        EXPECT_EQ(record.waiting.size(), 1u);
        EXPECT_EQ(record.synchroDone(c.button), 1);
        EXPECT_TRUE(record.saves.empty());
    }
}

TEST_F(Downloads, ManyGalleriesDownloadAFewAtATime) {
    // Atomic because the handler can run for several requests at once, outside the thread that
    // steps the scene.
    std::atomic<int> inFlight{0}, most{0};
    server.route("/quilmar/get_basic_gallery.php", [&](const LoopbackRequest& request) {
        const int now = ++inFlight;
        // Raises the maximum without a lock. When another thread changed it first, the failed
        // exchange reloads seen and the loop tries again, ending once now is no longer the larger
        // value.
        for (int seen = most.load(); now > seen && !most.compare_exchange_weak(seen, now);) {
        }
        // Holds each request open long enough for others to overlap it; with instant replies a
        // missing limit could go unnoticed.
        std::this_thread::sleep_for(60ms);
        --inFlight;
        return LoopbackReply::text(reply(20, std::stoi(request.query.at("id"))));
    });
    content.NumberOfBasicGalleriesRemote(13);
    int mostHeld = 0;
    ASSERT_TRUE(runUntilWithin(scene, [&] {
        // Sampled inside the wait condition, because the number of running downloads is back at
        // zero when the wait ends.
        mostHeld = std::max(mostHeld, content.downloadsRunning());
        return scene.runningRoutineCount() == 0;
    }, 15s));
    EXPECT_EQ(server.hits("/quilmar/get_basic_gallery.php"), 12);
    EXPECT_EQ(basic().GetNumberOfPainting(), 260) << "every gallery came in the end";
    // The server may see fewer requests at once than the manager has started, so its count is only
    // an upper bound check. The manager's own count on the next line has to reach the limit
    // exactly.
    EXPECT_LE(most.load(), ContentManager::MAX_PARALLEL_DOWNLOADS);
    EXPECT_EQ(mostHeld, ContentManager::MAX_PARALLEL_DOWNLOADS);
    EXPECT_EQ(content.downloadsRunning(), 0);
}

TEST_F(Downloads, AYearFillsItsWeeksAndIsSavedOnceAllYearsAreIn) {
    // A years database holding the years 2014 to 2019 (312 paintings).
    auto years = std::make_shared<PaintingsSO>();
    years->paintingGroup = C::YEARS_PAINTING;
    years->numberOfPaintingPerGallery = 52;
    // Six years of 52 weeks make 312 paintings, so the next free painting id is 313.
    for (int id = 1; id <= 312; ++id) years->AddPainting(id, {}, 3);
    settings.yearsPaintingSo = years;
    // A week takes nine levels, so this is 53 full weeks and four documents over. The four do not
    // make a painting: 312 + 53 = 365.
    server.route("/quilmar/get_year_paintings.php", LoopbackReply::text(reply(53 * 9 + 4)));

    content.numberOfYearsGalleriesRemote = 8;  // 2021 is still missing: not saved yet
    run(content.ImportYearLevelFromWeb(7));
    ASSERT_EQ(years->GetNumberOfPainting(), 365);
    EXPECT_EQ(years->listOfPainting[312].id, 313);
    // Level ids run on through the whole database: 312 * 9 = 2808 levels come before, so the new
    // year starts at 2809 and ends at 365 * 9 = 3285.
    EXPECT_EQ(years->listOfPainting[312].levelsStruct.front().id, 2809);
    EXPECT_EQ(years->listOfPainting[364].levelsStruct.back().id, 3285);
    EXPECT_EQ(years->listOfPainting[364].numberOfColumn, 3);
    EXPECT_EQ(record.saves["years"], 0);

    server.route("/quilmar/get_year_paintings.php", LoopbackReply::text(reply(52 * 9)));
    // Year 8 adds 52 paintings and brings the total to 417, which completes the eight announced
    // years. Only now are the save and the button release expected.
    run(content.ImportYearLevelFromWeb(8));
    EXPECT_EQ(years->GetNumberOfPainting(), 417);
    EXPECT_EQ(years->listOfPainting[365].levelsStruct.front().id, 3286);
    EXPECT_EQ(record.saves["years"], 1);
    EXPECT_EQ(record.synchroDone(C::YEARS_PAINTING), 1);

    // The same year twice (the count applied twice) does not break the total.
    run(content.ImportYearLevelFromWeb(8));
    EXPECT_EQ(years->GetNumberOfPainting(), 417);
    EXPECT_EQ(record.saves["years"], 2);
}

TEST_F(Downloads, AFrescoReadsAtMostFortyLevelsAndIsAddedOnce) {
    // One document more than a fresco takes, to show that the surplus is cut off and does not make
    // the reply fail.
    server.route("/quilmar/get_fresco_painting.php", LoopbackReply::text(reply(41)));
    content.numberOfFrescoRemote = 2;
    run(content.ImportFrescosLevelFromWeb(2));
    PaintingsSO& frescoes = *settings.frescoPaintingSo;
    ASSERT_EQ(frescoes.GetNumberOfPainting(), 2);
    EXPECT_EQ(frescoes.listOfPainting[1].levelsStruct.size(), 40u);
    // Fresco 1 owns level ids 1 to 40, so the second one starts at 41.
    EXPECT_EQ(frescoes.listOfPainting[1].levelsStruct.front().id, 41);
    EXPECT_EQ(frescoes.listOfPainting[1].numberOfColumn, 10);
    EXPECT_EQ(record.saves["fresco"], 1);
    run(content.ImportFrescosLevelFromWeb(2));
    EXPECT_EQ(frescoes.GetNumberOfPainting(), 2);
    EXPECT_EQ(record.saves["fresco"], 2) << "the count still matches";
}

TEST_F(Downloads, TheWeeklyPaintingIsSwappedInOnlyWhenItsDownloadSucceeded) {
    // Twelve documents for a painting of nine levels; the last three are ignored.
    server.route("/quilmar/get_week_painting.php", LoopbackReply::text(reply(12)));
    // Starts the progress at a size that does not fit, so the nine entries checked below must come
    // from the import.
    profile.paintingsData[C::BRIMSEL_PAINTING].Init(1, 1);
    run(content.UpdateBrimselPaintingFromWeb(27, true));
    ASSERT_EQ(weekly().GetNumberOfPainting(), 1);
    EXPECT_EQ(weekly().listOfPainting[0].levelsStruct.size(), 9u);
    EXPECT_EQ(weekly().listOfPainting[0].numberOfColumn, 3);
    EXPECT_EQ(settings.currentBrimselWeekDownloaded, 27);
    EXPECT_EQ(profile.paintingsData[C::BRIMSEL_PAINTING].timePerLevel.size(), 9u);
    EXPECT_GE(record.saves["main"], 1);
    EXPECT_EQ(record.logs.back(), "<v>noerror9:0<v>");

    // The player is half-way through this week's painting when a forced
    // re-import fails: the painting and its progress stay.
    profile.paintingsData[C::BRIMSEL_PAINTING].SetLevelTime(3, 44);
    const auto before = snapshot(weekly());
    // Three ways to fail: an error text, a cut document and an HTTP error. The 300 characters end
    // early in the second document, so the first level is complete and still must not be stored.
    for (LoopbackReply failure : {LoopbackReply::text("Error"), LoopbackReply::text(reply(9).substr(0, 300)),
                                  LoopbackReply::text("down", 503)}) {
        record = Recorder{};
        // Set again for each failure, because the one before has marked the download as missing by
        // putting 0 in currentBrimselWeekDownloaded.
        settings.currentBrimselWeek = 27;
        settings.currentBrimselWeekDownloaded = 27;
        server.route("/quilmar/get_week_painting.php", failure);
        content.ForceImportBrimselLevels(27, false);
        settle();
        EXPECT_EQ(snapshot(weekly()), before);
        EXPECT_EQ(profile.paintingsData[C::BRIMSEL_PAINTING].GetLevelTime(3), 44);
        EXPECT_EQ(settings.currentBrimselWeekDownloaded, 0) << "marked missing, so the next check retries";
        EXPECT_EQ(settings.currentBrimselWeek, 27) << "the week itself is not wiped";
        EXPECT_EQ(record.spoken, std::vector<std::string>{"error_connection_brimsel"});
        EXPECT_EQ(record.synchroDone(C::BRIMSEL_PAINTING), 1);
        // rfind with position 0 can match only at the start, so this is a prefix test; the rest of
        // the marker is left open.
        EXPECT_EQ(record.logs.front().rfind("<v>error :", 0), 0u);
    }
}

TEST_F(Downloads, OverlappingWeekChecksImportTheWeekOnce) {
    server.route("/getBrimselWeekAndYear.php", LoopbackReply::text("27_2021"));
    // The 400 ms delay leaves the first import still running when the second check learns the
    // week, which is the overlap under test.
    server.route("/quilmar/get_week_painting.php", LoopbackReply::text(reply(9)).after(400ms));
    auto& host = scene.createObject("screens").addComponent<Host>();
    host.startRoutine(BrimselWeekCheck::checkBrimselWeek(scene, content.server));
    host.startRoutine(BrimselWeekCheck::checkBrimselWeek(scene, content.server));
    settle();
    EXPECT_EQ(server.hits("/getBrimselWeekAndYear.php"), 2);
    EXPECT_EQ(server.hits("/quilmar/get_week_painting.php"), 1);
    EXPECT_EQ(settings.currentBrimselWeek, 27);
    EXPECT_EQ(settings.currentBrimselWeekDownloaded, 27);
    EXPECT_EQ(weekly().GetNumberOfPainting(), 1);
    // The stored year counts from 2014 as year 1, so 2021 becomes 8.
    EXPECT_EQ(profile.currentYear, 8);
    EXPECT_EQ(settings.listOfItemOnlineShop, (std::vector<std::string>{"hat_crown", "glasses_star", "box_velvet"}));

    // The next week arrives: the new painting replaces the old one.
    server.route("/getBrimselWeekAndYear.php", LoopbackReply::text("28_2021"));
    host.startRoutine(BrimselWeekCheck::checkBrimselWeek(scene, content.server));
    settle();
    EXPECT_EQ(server.hits("/quilmar/get_week_painting.php"), 2);
    EXPECT_EQ(settings.currentBrimselWeekDownloaded, 28);
    // The week that was current before the change is kept as the previous one.
    EXPECT_EQ(profile.previousWeek, 27);
}

TEST_F(Downloads, TheWeekCheckReadsWeekAndYear) {
    struct Case {
        const char* answer;
        int week;  // the current week after the check
        int year;  // PlayerInfo::currentYear after it
    };
    auto& host = scene.createObject("screens").addComponent<Host>();
    server.route("/quilmar/get_week_painting.php", LoopbackReply::text(reply(9)));
    // Each half is read by itself: "x_2021" sets only the year, "27" only the week. In "_2021" the
    // empty first half is skipped, so 2021 lands in the week and the year stays at 5. A trailing
    // newline does no harm.
    for (Case c : {Case{"27_2021", 27, 8}, Case{"27", 27, 5}, Case{"x_2021", 0, 8}, Case{"_2021", 2021, 5},
                   Case{"x_y", 0, 5}, Case{"28_2022\n", 28, 9}}) {
        SCOPED_TRACE(c.answer);
        // Known start values that let an untouched field be told from one that was written.
        settings.currentBrimselWeek = 0;
        profile.currentYear = 5;
        server.route("/getBrimselWeekAndYear.php", LoopbackReply::text(c.answer));
        host.startRoutine(BrimselWeekCheck::checkBrimselWeek(scene, content.server));
        settle();
        EXPECT_EQ(settings.currentBrimselWeek, c.week);
        EXPECT_EQ(profile.currentYear, c.year);
    }
    // A failed call: markers only.
    record = Recorder{};
    settings.listOfItemOnlineShop = {"kept"};
    server.route("/getBrimselWeekAndYear.php", LoopbackReply::text("nope", 500));
    host.startRoutine(BrimselWeekCheck::checkBrimselWeek(scene, content.server));
    settle();
    // The last good answer was 28, and a failed call must not overwrite it.
    EXPECT_EQ(settings.currentBrimselWeek, 28);
    EXPECT_EQ(record.logs.back().rfind("<w>CWError", 0), 0u);
    EXPECT_EQ(settings.listOfItemOnlineShop, std::vector<std::string>{"kept"});
}

TEST_F(Downloads, TheOnlineShopListOfTheWeek) {
    auto& host = scene.createObject("screens").addComponent<Host>();
    // Returns a copy of the list taken once the check has ended, so later calls do not alter an
    // earlier result.
    auto shop = [&](int week) {
        host.startRoutine(BrimselWeekCheck::checkOnLineShop(scene, content.server, week));
        settle();
        return settings.listOfItemOnlineShop;
    };
    EXPECT_EQ(shop(15), (std::vector<std::string>{"hat_top", "collar_red"}));
    EXPECT_TRUE(shop(3).empty()) << "no element for that week";
    // A marker that cannot come from the server, to tell an untouched list from one that was
    // emptied and filled again.
    settings.listOfItemOnlineShop = {"kept"};
    server.route("/quilmar/getOnlineShop.php", LoopbackReply::text("<shop><week_15><item>hat"));
    EXPECT_EQ(shop(15), std::vector<std::string>{"kept"}) << "a document that does not parse changes nothing";
    // Unlike the unparsable document above, a plain error text does empty the list.
    server.route("/quilmar/getOnlineShop.php", LoopbackReply::text("Error"));
    EXPECT_TRUE(shop(15).empty());
}

TEST_F(Downloads, StoriesAreSavedOnlyAfterTheirDownloadsSucceeded) {
    PaintingsSO& stories = *settings.storyPaintingSo;
    ASSERT_EQ(stories.numberOfPaintingPerGallery, 6);
    const auto before = snapshot(stories);
    server.route("/quilmar/get_story_paintings.php", LoopbackReply::text("down", 503));
    // Eighteen stories in groups of six make three requests, whose id is the last story of the
    // group: 6, 12 and 18.
    content.NumberOfStoriesRemote(18);
    EXPECT_TRUE(record.saves.empty()) << "not saved before the downloads return";
    settle();
    EXPECT_EQ(server.hits("/quilmar/get_story_paintings.php"), 3);
    EXPECT_EQ(snapshot(stories), before);
    EXPECT_TRUE(record.saves.empty());

    server.route("/quilmar/get_story_paintings.php", [](const LoopbackRequest& request) {
        return LoopbackReply::text(reply(6, std::stoi(request.query.at("id"))));
    });
    content.NumberOfStoriesRemote(18);
    settle();
    ASSERT_EQ(stories.GetNumberOfPainting(), 18);
    for (int p = 0; p < 18; ++p) EXPECT_EQ(stories.listOfPainting[static_cast<std::size_t>(p)].id, p + 1);
    EXPECT_EQ(stories.listOfPainting[6].levelsStruct[0].id, 7);
    EXPECT_EQ(stories.numberOfGalleries, 1) << "the story patch";
    // One save for each group that arrived, and likewise one button release.
    EXPECT_EQ(record.saves["story"], 3);
    EXPECT_EQ(record.synchroDone(C::YEARS_PAINTING), 3);
    EXPECT_GE(profile.paintingsData[C::STORY_PAINTING].hasDonePainting.size(), 18u) << "progress grew with the database";
    EXPECT_GE(profile.paintingsData[C::STORY_PAINTING].timePerLevel.size(), 18u);

    // Groups arriving out of order keep their own paintings.
    server.route("/quilmar/get_story_paintings.php", [](const LoopbackRequest& request) {
        const int end = std::stoi(request.query.at("id"));
        return LoopbackReply::text(reply(6, end)).after(end == 12 ? 300ms : 0ms);
    });
    // Keeps only the first group, so the other two have to be put back while group 12 arrives
    // after group 18.
    stories.listOfPainting.resize(6);
    content.NumberOfStoriesRemote(18);
    settle();
    ASSERT_EQ(stories.GetNumberOfPainting(), 18);
    // Painting 13 opens group 18, whose first tag is 18. A 12 here would mean that the late group
    // had taken its place.
    EXPECT_EQ(stories.listOfPainting[12].levelsStruct[0].slots.find('1'), 18u % 24) << "group 18 stayed painting 13";

    // Ids broken by an older version are repaired.
    stories.listOfPainting[0].id = 0;
    content.StoryPaintingPatch();
    EXPECT_EQ(stories.listOfPainting[0].id, 1);
    EXPECT_EQ(stories.listOfPainting[12].id, 13);

    content.NumberOfStoriesRemote(0);  // the server says there are none
    EXPECT_EQ(stories.GetNumberOfPainting(), 0);
    // Three saves from each successful round and one for emptying the list; the failed first round
    // and the id repair add none.
    EXPECT_EQ(record.saves["story"], 3 + 3 + 1);
}

TEST_F(Downloads, RemoteCountsStartWhatIsMissing) {
    server.route("/quilmar/get_basic_gallery.php", LoopbackReply::text(reply(20)));
    content.NumberOfBasicGalleriesRemote(1);  // the built-in gallery: nothing to do
    settle();
    EXPECT_EQ(server.hits("/quilmar/get_basic_gallery.php"), 0);
    EXPECT_EQ(server.hits("/quilmar/Text/QuilmarDBTexts.json"), 0);

    // Galleries 2 and 3 are missing, hence two requests. The texts are fetched once per count, not
    // once per gallery.
    content.NumberOfBasicGalleriesRemote(3);
    settle();
    EXPECT_EQ(server.hits("/quilmar/get_basic_gallery.php"), 2);
    EXPECT_EQ(server.hits("/quilmar/Text/QuilmarDBTexts.json"), 1);

    content.NumberOfBasicGalleriesRemote(2);  // lower: only the texts
    settle();
    EXPECT_EQ(server.hits("/quilmar/get_basic_gallery.php"), 2);
    EXPECT_EQ(server.hits("/quilmar/Text/QuilmarDBTexts.json"), 2);

    // A gallery whose download failed is asked for again at the next count.
    server.route("/quilmar/get_basic_gallery.php", [](const LoopbackRequest& request) {
        return request.query.at("id") == "4" ? LoopbackReply::text("Error") : LoopbackReply::text(reply(20));
    });
    content.NumberOfBasicGalleriesRemote(5);
    settle();
    // Gallery 4 fails while gallery 5 is stored, so four of five galleries are there.
    EXPECT_EQ(basic().GetNumberOfPainting(), 100 - 20);
    server.route("/quilmar/get_basic_gallery.php", LoopbackReply::text(reply(20)));
    // The same count again has to notice the gap, although the remote number has not changed.
    content.NumberOfBasicGalleriesRemote(5);
    settle();
    EXPECT_EQ(basic().GetNumberOfPainting(), 100);

    content.NumberOfYearsDifficultiesRemote(4);
    EXPECT_EQ(settings.yearsPaintingSo->numberOfDifficulties, 4);
    content.NumberOfFrescoRemote(1);  // the built-in fresco
    settle();
    EXPECT_EQ(server.hits("/quilmar/get_fresco_painting.php"), 0);
}

TEST_F(Downloads, TheFullRedownloadSpeaksWhenEverythingEnded) {
    // The delay lets the other groups finish first, so an announcement that did not wait for the
    // slowest download would come too early.
    server.route("/quilmar/get_basic_gallery.php", LoopbackReply::text(reply(20)).after(200ms));
    server.route("/quilmar/get_fresco_painting.php", LoopbackReply::text(reply(10)));
    server.route("/quilmar/get_story_paintings.php", LoopbackReply::text(reply(6)));
    content.numberOfBasicGalleriesRemote = 2;
    // No years are announced, which is why this test sets no route for them.
    content.numberOfYearsGalleriesRemote = 0;
    content.numberOfFrescoRemote = 2;
    content.numberOfStoryRemote = 6;
    basic().listOfPainting.clear();  // the player's databases, about to be replaced by the built-in ones

    content.RedownloadAllPaintingsSO();
    EXPECT_TRUE(record.spoken.empty()) << "nothing is announced before the downloads ended";
    settle();
    EXPECT_EQ(record.spoken, std::vector<std::string>{"synchro_ok"});
    // The list was emptied above, so 40 means the 20 built-in paintings came back and gallery 2
    // was added to them.
    EXPECT_EQ(basic().GetNumberOfPainting(), 40);
    EXPECT_EQ(settings.basicPaintingSo, content.defaultBasicPaintingSO);
    EXPECT_EQ(settings.frescoPaintingSo->GetNumberOfPainting(), 2);

    record = Recorder{};
    // A single failing group is enough to turn the final message into the error one.
    server.route("/quilmar/get_fresco_painting.php", LoopbackReply::text("Error"));
    content.RedownloadAllPaintingsSO();
    settle();
    EXPECT_EQ(record.spoken, std::vector<std::string>{"error_connection"});
    // The default database already held 40 paintings after the first pass, so this also shows that
    // a second pass does not append gallery 2 again.
    EXPECT_EQ(content.defaultBasicPaintingSO->GetNumberOfPainting(), 40);
}

TEST_F(Downloads, TheReDownloadButtonThrowsAwayTheStoredStories) {
    TempFolder folder;
    engine::Storage storage(folder.path());
    ASSERT_TRUE(storage.writeAtomic("StoryDataFolder/story3", "bundle"));
    // Basic galleries and frescoes are limited to what is built in and the years to none, leaving
    // the stories as the only paintings to download.
    content.numberOfBasicGalleriesRemote = 1;
    content.numberOfYearsGalleriesRemote = 0;
    content.numberOfFrescoRemote = 1;
    content.numberOfStoryRemote = 6;
    server.route("/quilmar/get_story_paintings.php", LoopbackReply::text(reply(6)));
    BrimselWeekCheck::RedownloadAllLevels(storage, content);
    settle();
    EXPECT_FALSE(storage.exists("StoryDataFolder"));
    EXPECT_EQ(record.spoken, std::vector<std::string>{"synchro_ok"});
}

TEST_F(Downloads, TheUiTextTableComesFromTheServer) {
    TextDataSO& table = *settings.textDataBaseSO;
    const std::size_t shipped = table.listOfLanguageStruct.size();
    content.startTextDownload();
    settle();
    // The downloaded table replaces the shipped one as a whole; merging would leave more than the
    // two entries, since over a hundred were shipped.
    ASSERT_EQ(table.listOfLanguageStruct.size(), 2u);
    EXPECT_EQ(LanguageManager::getString("synchro_ok"), "All there!");
    EXPECT_EQ(record.saves["text"], 1);

    // Cuts the table to a size that no good download gives, so a reload that wrongly went through
    // would be visible. The bad bodies are an empty array, cut JSON, an object in place of an
    // array, and a 404.
    table.listOfLanguageStruct.resize(1);
    for (LoopbackReply bad : {LoopbackReply::text("[]"), LoopbackReply::text("[{\"Name\":"),
                              LoopbackReply::text("{\"Name\": \"x\"}"), LoopbackReply::text("gone", 404)}) {
        server.route("/quilmar/Text/QuilmarDBTexts.json", bad);
        content.startTextDownload();
        settle();
        EXPECT_EQ(table.listOfLanguageStruct.size(), 1u);
        EXPECT_EQ(record.saves["text"], 1);
    }
    EXPECT_GT(shipped, 100u);

    // The story table is rebuilt the same way and kept in memory only.
    server.route("/quilmar/Text/QuilmarStoriesTexts.json",
                 LoopbackReply::text(R"([{"Name": "story_1_title", "En": "Downloaded"}])"));
    run(LanguageManager::UpdateStoryTextDataFromWeb(scene, content.server));
    EXPECT_EQ(LanguageManager::getStoryString("story_1_title"), "Downloaded");
    EXPECT_EQ(record.saves["text"], 1);
}

// Does without the fixture because the assets folder differs per pass: one has the shipped texts,
// the other is empty.
TEST(ContentStart, TheTextsAreDownloadedWhenTheBuiltInTableIsEmpty) {
    LoopbackServer server;
    TempFolder empty;
    RecordingDataContext recorded;
    engine::LogCapture log;
    for (bool withTexts : {true, false}) {
        engine::Scene scene;
        auto& content = withTexts ? scene.createObject("c").addComponent<ContentManager>(ZARNIKEL_ASSETS_DIR)
                                  : scene.createObject("c").addComponent<ContentManager>(empty.path());
        // Set before the first frame, so that a download begun at start-up already goes to the
        // loopback server.
        content.server = GameServer(server.url(), 1500ms);
        // Both passes share one server whose hit counter keeps running, so only the difference
        // counts.
        const int before = server.hits("/quilmar/Text/QuilmarDBTexts.json");
        // Waiting for idle alone could end at once, before any routine has begun; a second of
        // scene time gives the start-up download the chance to appear.
        ASSERT_TRUE(runUntilWithin(scene, [&] { return scene.time().time > 1 && scene.runningRoutineCount() == 0; }));
        EXPECT_EQ(server.hits("/quilmar/Text/QuilmarDBTexts.json") - before, withTexts ? 0 : 1);
    }
}
