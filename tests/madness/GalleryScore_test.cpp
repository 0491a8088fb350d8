// The leaderboard screen: its pages from the rows a read hands it, and both
// boards through the real scene against the game server.
#include <gtest/gtest.h>

#include <mutex>
#include <set>

#include "data/Achievements.h"
#include "data/LocalInfo.h"
#include "data/PlayerInfo.h"
#include "madness/GalleryScore.h"
#include "online/AuthenticationManager.h"
#include "online/BoardEntries.h"
#include "platform/cloud/CloudPath.h"
#include "platform/cloud/CloudRanking.h"
#include "platform/cloud/CloudTree.h"
#include "platform/ui/Label.h"
#include "screens/ScreensManager.h"
#include "screens/scoreElement.h"
#include "support/CloudPlayers.h"
#include "support/RealTimeSteps.h"
#include "support/TestGameServer.h"

using namespace zarnikel::testing;

namespace {

// The rank is a Json value so that a test can pass a number for a ranked entry or the text
// "unranked" for one that has no place yet. The value is moved in, and the two defaults give an
// entry with no name and a plain look.
engine::Json entry(engine::Json rank, std::int64_t score, const std::string& name = "", const std::string& myCat = "1;1;1;0") {
    engine::Json e = engine::Json::object();
    e.set("score", score);
    e.set("rank", std::move(rank));
    e.set("myCat", myCat);
    e.set("username", name);
    return e;
}

// Ranked entries from..to of a board read, in rank order.
engine::CloudEntries ranks(int from, int to) {
    engine::CloudEntries result;
    // The score grows with the rank, so rank 2 is "u2", named "p2", with 120 points or seconds.
    for (int r = from; r <= to; ++r) result.emplace_back("u" + std::to_string(r), entry(engine::Json(r), 60 * r, "p" + std::to_string(r)));
    return result;
}

// What the screen shows: the rank text of each visible row, and the marked one.
struct Shown {
    std::vector<std::string> rows;
    std::string marked;
};

// Inactive rows are skipped, so the result is what the player sees and not how many row widgets
// exist. The marked text stays empty when no visible row has its player image on.
Shown shown(GalleryScore& screen) {
    Shown s;
    for (engine::GameObject* row : screen.scoreBoard->children()) {
        if (!row->activeSelf()) continue;
        auto* element = row->getComponent<scoreElement>();
        s.rows.push_back(element->grade->text);
        if (element->playerImage->activeSelf()) s.marked = element->grade->text;
    }
    return s;
}

// Rank texts end in a dot: 37 to 42 gives "37." up to "42.", in the order the rows must have.
std::vector<std::string> rankTexts(int from, int to) {
    std::vector<std::string> texts;
    for (int r = from; r <= to; ++r) texts.push_back(std::to_string(r) + ".");
    return texts;
}

// The weekly board opened on an offline game: no read leaves, the rows come from the test.
GalleryScore& openWeekly(TestGame& t, int week = 10) {
    // The week goes in before Init because the title depends on it: week 10 gives a title for week
    // 9.
    t.settings().currentBrimselWeek = week;
    GalleryScore& screen = *t.game->screens->scoreMenu->getComponent<GalleryScore>();
    screen.setActiveScoreInterface(true);
    t.game->screens->scoreMenu->setActive(true);
    screen.Init();
    return screen;
}

bool pressable(const engine::Ref<engine::Button>& b) { return b->interactable; }

}  // namespace

// The page starts three ranks above the player but not before rank 1: rank 40 opens at 37, while
// rank 2 opens at 1. An unranked player gets the top page with no row marked. The left arrow works
// only when the page starts below the top, and four entries leave no further page for the right
// one. A rank of 12.5 matches no entry, so no row is shown and both arrows are off.
TEST(GalleryScore, TheFirstPageOpensAroundThePlayersRank) {
    struct Row {
        const char* name;
        engine::CloudEntries result;
        double playerRank;
        bool unranked;
        std::vector<std::string> rows;
        std::string marked;
        bool left, right;
    };
    const Row rows[] = {
        {"rank 2", ranks(1, 9), 2, false, rankTexts(1, 6), "2.", false, true},
        {"rank 40", ranks(31, 48), 40, false, rankTexts(37, 42), "40.", true, true},
        {"unranked", ranks(1, 18), 1, true, rankTexts(1, 6), "", false, true},
        {"four entries", ranks(1, 4), 1, true, rankTexts(1, 4), "", false, false},
        {"a rank that is no whole number", ranks(1, 18), 12.5, false, {}, "", false, false},
    };
    // One game serves every case, so reopening the screen must empty the book: the case with four
    // entries follows one with eighteen and still expects four rows.
    TestGame t;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        GalleryScore& screen = openWeekly(t);
        // The tag is read after the opening, since results that carry the tag of an earlier
        // opening are dropped.
        screen.InitLeaderboard(row.result, row.playerRank, row.unranked, screen.currentTag());
        const Shown s = shown(screen);
        EXPECT_EQ(s.rows, row.rows);
        EXPECT_EQ(s.marked, row.marked);
        EXPECT_EQ(pressable(screen.leftButton), row.left);
        EXPECT_EQ(pressable(screen.rightButton), row.right);
    }
}

TEST(GalleryScore, PageTurnsWalkTheBookAndStopAtItsEnds) {
    TestGame t;
    GalleryScore& screen = openWeekly(t);
    // Left from top rank 4: the page from rank 1.
    screen.InitLeaderboard(ranks(1, 12), 7, false, screen.currentTag());
    // Rank 7 puts the top of the page at 4, less than a full page of six from the start, so the
    // next turn left has to stop at rank 1 instead of going to -2.
    ASSERT_EQ(shown(screen).rows, rankTexts(4, 9));
    screen.turnPageLeft();
    EXPECT_EQ(shown(screen).rows, rankTexts(1, 6));
    EXPECT_FALSE(pressable(screen.leftButton));

    // Right past the last entry: the rows go; a page of unranked entries adds none but frees the arrow.
    screen.turnPageRight();
    // Ranks 7 to 12 are the last ones in the book, so the page is full and the turn after it finds
    // nothing to show.
    EXPECT_EQ(shown(screen).rows, rankTexts(7, 12));
    screen.turnPageRight();
    EXPECT_TRUE(shown(screen).rows.empty());
    EXPECT_FALSE(pressable(screen.rightButton));
    engine::CloudEntries unrankedPage{{"x", entry(engine::Json("unranked"), 90)}, {"y", entry(engine::Json("unranked"), 95)}};
    screen.keepBuildingLeaderboard(unrankedPage, 19, false, false, screen.currentTag());
    EXPECT_TRUE(pressable(screen.rightButton));
    // The twelve are the ranks from the first result. The two entries with a text for a rank have
    // no place in the book, which is ordered by rank.
    EXPECT_EQ(screen.leaderBoardBook.size(), 12u);
}

TEST(GalleryScore, LateResultsOfAnotherOpeningOrBoardAreDropped) {
    TestGame t;
    GalleryScore& screen = openWeekly(t);
    // This copy is taken before the screen is opened a second time, which makes it the tag of an
    // earlier opening.
    const auto earlier = screen.currentTag();
    openWeekly(t);
    screen.InitLeaderboard(ranks(1, 6), 1, true, earlier);
    screen.keepBuildingLeaderboard(ranks(7, 12), 7, false, false, earlier);
    // Here the opening is the current one and only the board differs, so this result must be
    // dropped for its board alone.
    screen.InitMadnessLeaderboard(ranks(1, 6), 1, true, {true, screen.currentTag().opening});
    EXPECT_TRUE(screen.leaderBoardBook.empty());
    EXPECT_TRUE(screen.madnessBoardBook.empty());
    EXPECT_TRUE(shown(screen).rows.empty());
}

TEST(GalleryScore, RowsShowTimesOrPointsAndNamesAsTypedWhateverTheirLook) {
    TestGame t;
    GalleryScore& screen = openWeekly(t);
    // The looks hold numbers far out of the usual range, a negative one and letters, and the rows
    // must still be built. A weekly score is a time in seconds, so 75 reads "01:15".
    engine::CloudEntries rows{{"a", entry(engine::Json(1), 75, "<b>Ann</b>", "99999;-7;3;88")},
                              {"b", entry(engine::Json(2), 120, "", "x;y;z")},
                              {"c", entry(engine::Json(3), 130, "Bob", "1;1;1;0")}};
    screen.InitLeaderboard(rows, 1, true, screen.currentTag());
    const auto& widgets = screen.scoreBoard->children();
    auto* first = widgets[0]->getComponent<scoreElement>();
    EXPECT_EQ(first->name->text, "<b>Ann</b>");
    // With rich text off, the tags in a typed name appear as characters and don't style the row.
    EXPECT_FALSE(first->name->richText);
    EXPECT_EQ(first->score->text, "01:15");
    EXPECT_EQ(widgets[1]->getComponent<scoreElement>()->name->text, "anonymous");
    EXPECT_TRUE(first->avatar);

    screen.quitMadnessMenu();
    // The season is set before the board is opened because its title is looked up by that name, as
    // "season_Pirate".
    t.settings().currentSeason = "Pirate";
    screen.InitMadnessBoard();
    EXPECT_EQ(screen.weektext->text, t.context.text("season_Pirate"));
    // The unranked entry has more points and comes first, yet gets no row: places come from the
    // rank field, not from the score or the order of the read. Points are shown as a plain number,
    // not as a time.
    engine::CloudEntries madness{{"a", entry(engine::Json("unranked"), 5000)}, {"b", entry(engine::Json(1), 4200, "Cid")}};
    screen.InitMadnessLeaderboard(madness, 1, true, screen.currentTag());
    EXPECT_EQ(shown(screen).rows, rankTexts(1, 1));
    EXPECT_EQ(screen.scoreBoard->children()[0]->getComponent<scoreElement>()->score->text, "4200");
}

// The title gives the week before the current one: 10 gives 9, and 1 wraps round to 52. Week 0
// means no week is known, so the title stays empty.
TEST(GalleryScore, TheWeeklyTitleNamesLastWeekAndNoWeekBeforeTheFirstWeekCheck) {
    TestGame t;
    t.profile().previousWeek = 0;
    EXPECT_EQ(openWeekly(t, 1).weektext->text, t.context.text("week") + " 52");
    EXPECT_EQ(openWeekly(t, 10).weektext->text, t.context.text("week") + " 9");
    EXPECT_EQ(openWeekly(t, 0).weektext->text, "");
}

namespace {

// Writes straight to the server's store in one transaction, without a player's account for each
// entry. The entries start as "unranked" and get places only when the test calls rankNow. Entry i
// scores firstScore + step * i.
void seedBoard(TestGameServer& server, const std::string& node, int count, std::int64_t firstScore, std::int64_t step) {
    auto db = server.server().store().connection();
    engine::CloudTree tree(*db);
    db->transaction([&] {
        for (int i = 0; i < count; ++i)
            tree.putInTransaction(*engine::CloudPath::parse(node + "/seed" + std::to_string(i)),
                                  entry(engine::Json("unranked"), firstScore + step * i, "seed" + std::to_string(i)));
    });
}

}  // namespace

TEST(GalleryScore, TheWeeklyBoardOfLastWeekShowsTheRankedTimesAndMarksThePlayer) {
    TestGameServer server;
    TempFolder folder;
    auto t = cloudPlayerOnTitle(folder.path(), GameServer(server.url()));
    ASSERT_TRUE(registerFromPanel(*t, "Tom", "tom@example.com", "whiskers1"));
    ASSERT_TRUE(runUntilWithin(t->scene, [&] { return t->settings().currentBrimselWeek == 1; }));
    // Week 1: another player's 500 s, ours 420 s.
    seedBoard(server, std::string(BoardEntries::WEEKLY_BOARD) + "/1", 1, 500, 0);
    AuthenticationManager::Instance->saveMyFirstBrimselLeaderboard(420.6f);
    // The saved time must have left the game before rankNow runs, or the ranking would find only
    // the seeded entry.
    ASSERT_TRUE(runUntilWithin(t->scene, [&] { return t->settings().oldBrimselTime == 0; }));
    server.server().rankNow();
    // Being ranked first on the server does not move the achievement; it becomes 1 only after the
    // board has been opened.
    EXPECT_EQ(t->profile().achievementsArray[Achievements::TOP_HUNDRED].currentValue, 0);

    // Week 2: the board shows week 1.
    t->settings().currentBrimselWeek = 2;
    t->game->screens->displayStatMenu();
    t->runFor(1);
    engine::GameObject* scores = t->game->screens->statScreen->find("ScoresButton");
    ASSERT_TRUE(t->click(scores->getComponent<engine::Button>()));
    GalleryScore& screen = *GalleryScore::Instance;
    ASSERT_TRUE(runUntilWithin(t->scene, [&] { return shown(screen).rows.size() == 2; }));
    EXPECT_EQ(shown(screen).rows, rankTexts(1, 2));
    EXPECT_EQ(shown(screen).marked, "1.");
    // The shorter time ranks first on this board, so 420 beats 500. The 420.6 seconds saved are
    // shown as seven full minutes, without the fraction.
    EXPECT_EQ(screen.scoreBoard->children()[0]->getComponent<scoreElement>()->score->text, "07:00");
    EXPECT_EQ(screen.weektext->text, t->context.text("week") + " 1");
    EXPECT_FALSE(screen.unrankedSentence->gameObject().activeSelf());
    EXPECT_EQ(t->profile().achievementsArray[Achievements::TOP_HUNDRED].currentValue, 1);
    t->runFor(1);
    t->back(1);
    EXPECT_TRUE(t->shown(t->game->screens->statScreen.get()));
}

TEST(GalleryScore, TheMadnessBoardPagesFromThePlayersRankAndFetchesEachPageOnce) {
    TestGameServer server;
    std::mutex lock;
    std::vector<std::string> reads;
    server.server().observeRequests([&](const std::string& request) {
        // The list is shared between the observer and the test body, so both take the lock. Only
        // requests with "orderBy" count as page reads.
        std::lock_guard guard(lock);
        if (request.find("orderBy") != std::string::npos) reads.push_back(request);
    });
    TempFolder folder;
    auto t = cloudPlayerOnTitle(folder.path(), GameServer(server.url()));
    ASSERT_TRUE(registerFromPanel(*t, "Tom", "tom@example.com", "whiskers1"));
    t->game->screens->remoteMadnessSeason = "Pirate";
    t->settings().currentSeason = "Pirate";
    const std::string board = std::string(BoardEntries::MADNESS_BOARD) + "/Pirate";
    // 49 others from 10000 points down by 100; ours, 6150, comes 40th.
    seedBoard(server, board, 49, 5200, 100);
    // The seeded scores run from 5200 to 10000, and the 39 from 6200 up beat 6150.
    t->settings().currentMadnessScore = 6150;
    AuthenticationManager::Instance->saveMyMadnessLeaderboard(6150, "Pirate");
    ASSERT_TRUE(runUntilWithin(t->scene, [&] { return !t->settings().needToSendMadnessScore; }));
    server.server().rankNow();

    t->game->screens->DisplayMadnessScoreMenu();
    GalleryScore& screen = *GalleryScore::Instance;
    ASSERT_TRUE(runUntilWithin(t->scene, [&] { return shown(screen).rows.size() == 6; }));
    EXPECT_EQ(shown(screen).rows, rankTexts(37, 42));
    EXPECT_EQ(shown(screen).marked, "40.");
    // Rank 40 is the fourth row of a page that starts at 37, hence index 3.
    EXPECT_EQ(screen.scoreBoard->children()[3]->getComponent<scoreElement>()->score->text, "6150");

    ASSERT_TRUE(t->click(screen.rightButton));
    // The rows are checked right after the click with no wait, so this page must already be in the
    // book.
    EXPECT_EQ(shown(screen).rows, rankTexts(43, 48));
    for (int first : {37, 31, 25}) {
        // The arrow can be held back while an earlier page is being read, so each click waits for
        // it. The rows themselves must then appear at once.
        ASSERT_TRUE(runUntilWithin(t->scene, [&] { return pressable(screen.leftButton); })) << first;
        ASSERT_TRUE(t->click(screen.leftButton));
        EXPECT_EQ(shown(screen).rows, rankTexts(first, first + 5));
    }
    (void)runUntilWithin(t->scene, [] { return false; }, std::chrono::milliseconds(800));

    // The first-rank button reads rank 1 once, then shows it from the book.
    ASSERT_TRUE(t->click(screen.firstButton->getComponent<engine::Button>()));
    ASSERT_TRUE(runUntilWithin(t->scene, [&] { return shown(screen).rows == rankTexts(1, 6); }));
    // Jumping away first makes the second click rebuild the page; with no wait after it, the rows
    // can only come from the book.
    screen.showPage(25);
    ASSERT_TRUE(t->click(screen.firstButton->getComponent<engine::Button>()));
    EXPECT_EQ(shown(screen).rows, rankTexts(1, 6));
    // The player is 40th, so no row of the top page is marked.
    EXPECT_EQ(shown(screen).marked, "");
    (void)runUntilWithin(t->scene, [] { return false; }, std::chrono::milliseconds(500));

    std::lock_guard guard(lock);
    // A set drops duplicates, so its size equals the list's only if no request was sent twice.
    const std::set<std::string> distinct(reads.begin(), reads.end());
    EXPECT_EQ(distinct.size(), reads.size()) << "a page was asked for twice";
    EXPECT_EQ(reads.size(), 6u) << "the first pages, 49, 31, 25, 19 and rank 1";
    t->back();
    EXPECT_TRUE(t->shown(t->game->screens->madnessMenu.get()));
    EXPECT_FALSE(screen.madnessStandardInitiated);
}
