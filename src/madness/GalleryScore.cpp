/*
 * Shows the weekly and the madness leaderboards as pages of pooled rows. Init or InitMadnessBoard
 * resets the screen through openBoard, then asks the AuthenticationManager for entries under a tag
 * that identifies the request. Results enter through InitLeaderboard, InitMadnessLeaderboard and
 * keepBuildingLeaderboard, which drop those with a stale tag and file the rest by rank in one book
 * per board. showPage draws only from the open book, so turning a page draws what is loaded and
 * then fetches further ranks.
 */
#include "madness/GalleryScore.h"

#include "data/DataContext.h"
#include "data/LocalInfo.h"
#include "data/PlayerInfo.h"
#include "online/AnalyticsManager.h"
#include "online/BoardEntries.h"
#include "platform/core/Log.h"
#include "screens/PoolManager.h"
#include "screens/ScreensManager.h"
#include "screens/scoreElement.h"

GalleryScore* GalleryScore::Instance = nullptr;

// The first object to wake becomes the instance. A later one destroys its own game object and
// returns before it takes rows from the pool.
void GalleryScore::awake() {
    if (Instance && Instance != this) {
        engine::destroy(&gameObject());
        return;
    }
    Instance = this;
    isInstance_ = true;
    makeRows();
}

// A duplicate that is being destroyed must not clear the pointer to the object that is still in
// use.
void GalleryScore::onDestroy() {
    if (isInstance_ && Instance == this) Instance = nullptr;
}

// Called from awake and again at each opening, because the pool or the board may not be there the
// first time. rowsMade_ is set only once everything needed is present, so an early call can be
// repeated and a successful one never doubles the rows.
void GalleryScore::makeRows() {
    PoolManager* pool = PoolManager::Instance();
    if (rowsMade_ || !pool || !scoreBoardElement.build || !scoreBoard) return;
    rowsMade_ = true;
    for (int i = 0; i < pageSize; ++i) {
        engine::GameObject& row = pool->Spwan(scoreBoardElement, false);
        row.setParent(scoreBoard.get(), false);
        row.transform().localScale = {1, 1, 1};
        row.setActive(false);
        if (facebookScoreBoard) {
            engine::GameObject& friendRow = pool->Spwan(scoreBoardElement, false);
            friendRow.setParent(facebookScoreBoard.get(), false);
            friendRow.transform().localScale = {1, 1, 1};
            friendRow.setActive(false);
        }
    }
}

// References may be unset; this helper and show skip them, which spares the callers the check.
void GalleryScore::setPressable(const engine::Ref<engine::Button>& button, bool pressable) {
    if (button) button->interactable = pressable;
}

void GalleryScore::show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

// Switching off also hides the unranked sentence and the fb buttons; switching on does not bring
// those two back. leaderBoardButton is hidden in both cases.
void GalleryScore::setActiveScoreInterface(bool isActive) {
    show(leaderBoardButton, false);
    if (!isActive) {
        if (unrankedSentence) unrankedSentence->gameObject().setActive(false);
        show(fbUIButtons, false);
    }
    show(stdUIButtons, isActive);
    show(firstButton, isActive);
}

void GalleryScore::openBoard(bool madness) {
    makeRows();
    // The opening count and the board kind must change before the caller takes currentTag() for
    // its request; otherwise answers to the previous opening could not be told from new ones.
    ++opening_;
    openIsMadness_ = madness;
    firstTimeShowingfirstRank = true;
    show(leaderBoardButton, false);
    show(stdUI, true);
    show(firstButton, true);
    show(stdUIButtons, true);
    show(fbUI, false);
    show(fbUIButtons, false);
    (madness ? madnessBoardBook : leaderBoardBook).clear();
    // Pooled rows keep their last contents, so they are hidden until showPage fills them for the
    // new board.
    if (scoreBoard)
        for (engine::GameObject* row : scoreBoard->children()) row->setActive(false);
    if (unrankedSentence) unrankedSentence->gameObject().setActive(false);
    setPressable(leftButton, false);
    setPressable(rightButton, false);
    if (typeOfBoardText) typeOfBoardText->text = DataContext::current().text(madness ? "std_madnessboard" : "std_brimselboard");
}

void GalleryScore::Init() {
    if (AnalyticsManager* analytics = AnalyticsManager::Instance()) analytics->analyselookAtLeaderboard("Brimsel_standard");
    AuthenticationManager* manager = AuthenticationManager::Instance;
    const int week = manager ? manager->getPreviousWeekNumber() : -1;
    // No week known yet: no week is named and nothing is read.
    if (weektext) weektext->text = week > 0 ? DataContext::current().text("week") + " " + std::to_string(week) : std::string();
    openBoard(false);
    if (manager && week > 0) manager->getMyRankFrom(BoardEntries::WEEKLY_BOARD, currentTag());
    // Set even when no week was known and no request went out.
    stdLBInitiated = true;
}

void GalleryScore::InitMadnessBoard() {
    if (AnalyticsManager* analytics = AnalyticsManager::Instance()) analytics->analyselookAtLeaderboard("Madness_standard");
    const LocalInfo* device = DataContext::current().localInfo;
    if (weektext) weektext->text = DataContext::current().text("season_" + (device ? device->currentSeason : std::string("no_season")));
    openBoard(true);
    // Stays true until quitMadnessMenu clears it. fetchPage and showFirstRank use it to choose the
    // board they ask for, and showPage hands it to each row, so it is set before the request.
    madnessStandardInitiated = true;
    if (AuthenticationManager* manager = AuthenticationManager::Instance)
        manager->getMyRankFromMadnessBoard(pageSize, currentTag());
    else
        engine::Log::warning("exception occured : no sign-in manager");
}

// The tag check keeps a late answer from changing the sentence of a newer opening. The text is
// looked up only when it will be shown.
void GalleryScore::showUnrankedSentence(bool unranked, BoardTag tag) {
    if (!accepts(tag) || !unrankedSentence) return;
    if (unranked) unrankedSentence->text = DataContext::current().text("unranked_msg");
    unrankedSentence->gameObject().setActive(unranked);
}

namespace {

// One board entry after parsing, before it is known to be usable. ids holds hat, cat, collar and
// glasses in that order, as rowOf copies them.
struct ReadEntry {
    std::optional<double> rank;
    bool unrankedText = false;
    bool scoreOk = false;
    double score = 0;
    std::string username;
    std::array<int, 4> ids{};
};

ReadEntry readEntry(const engine::Json& entry) {
    ReadEntry read;
    const engine::Json rank = entry.get("rank");
    const engine::Json score = entry.get("score");
    read.rank = BoardEntries::parseRank(rank);
    read.unrankedText = rank.isString() && rank.asString() == "unranked";
    // score may be used only when scoreOk is true; both callers skip the entry otherwise.
    read.scoreOk = score.isNumber();
    read.score = score.asDouble();
    read.username = entry.getString("username");
    read.ids = BoardEntries::parseMyCat(entry.getString("myCat"));
    return read;
}

// read.rank must hold a value, since it is dereferenced unchecked; callers test it first.
leaderBoardElement rowOf(const ReadEntry& read) {
    leaderBoardElement row;
    row.rank = *read.rank;
    row.score = read.score;
    row.name = read.username.empty() ? "anonymous" : read.username;
    row.hat = read.ids[0];
    row.cat = read.ids[1];
    row.collar = read.ids[2];
    row.glasses = read.ids[3];
    return row;
}

}  // namespace

// This method and InitMadnessLeaderboard each let through only results tagged for their own board,
// then share firstPagesArrived.
void GalleryScore::InitLeaderboard(const engine::CloudEntries& result, double playerRank, bool isunranked, BoardTag tag) {
    if (tag.madness) return;
    firstPagesArrived(result, playerRank, isunranked, tag);
}

void GalleryScore::InitMadnessLeaderboard(const engine::CloudEntries& result, double playerRank, bool isunranked, BoardTag tag) {
    if (!tag.madness) return;
    firstPagesArrived(result, playerRank, isunranked, tag);
}

// Files the first entries in the tagged board's book, then picks the page around the player and
// enables the arrows. Entries are added to the book, and a second entry with the same rank
// replaces the first.
void GalleryScore::firstPagesArrived(const engine::CloudEntries& result, double playerRank, bool isunranked, BoardTag tag) {
    if (!accepts(tag)) return;  // a late answer to another board or an earlier opening
    Book& book = tag.madness ? madnessBoardBook : leaderBoardBook;
    const PlayerInfo* player = DataContext::current().profile;
    for (const auto& [uid, entry] : result) {
        const ReadEntry read = readEntry(entry);
        // Unranked madness players have no place in a book keyed by rank.
        if (tag.madness && read.unrankedText) {
            engine::Log::info("unranked player ");
            continue;
        }
        if (!read.rank || !BoardEntries::isRowRank(*read.rank) || !read.scoreOk) continue;
        leaderBoardElement row = rowOf(read);
        // The player's row is recognised by rank alone, not by uid, and not at all when the player
        // is unranked.
        row.isPlayer = !isunranked && row.rank == playerRank;
        // The player's own cat comes from the local profile instead of the board entry.
        if (row.isPlayer && player) {
            row.hat = player->hatCustoIndex;
            row.cat = player->catCustoIndex;
            row.collar = player->collarCustoIndex;
            row.glasses = player->glassesCustoIndex;
        }
        book[row.rank] = row;
    }
    // The page starts at the first loaded rank of the half page above the
    // player's, or at the player's own rank.
    double key = playerRank - pageSize / 2;
    // With a pageSize of 10 and player rank 23 the search starts at 18. If the loaded ranks begin
    // at 20 it stops there; if none of 18 to 22 is loaded it stops at 23.
    for (int step = 0; step < pageSize / 2 && !book.count(key) && key != playerRank; ++step) key += 1;
    showPage(key);
    // An arrow is enabled only when the rank just outside the page on that side is already loaded.
    if (book.count(key - 1)) setPressable(leftButton, true);
    if (book.count(key + pageSize)) setPressable(rightButton, true);
}

// The child at position i shows rank firstKey + i, so the order of the board's children matters. A
// rank missing from the book hides its row, leaving a gap instead of moving later ranks up.
// currentFirstRank is stored even without a board, because page turning counts from it.
void GalleryScore::showPage(double firstKey) {
    currentFirstRank = firstKey;
    if (!scoreBoard) return;
    const Book& book = openBook();
    const auto& rows = scoreBoard->children();
    for (int i = 0; i < pageSize && i < static_cast<int>(rows.size()); ++i) {
        engine::GameObject* row = rows[static_cast<std::size_t>(i)];
        const auto found = book.find(firstKey + i);
        scoreElement* widget = row->getComponent<scoreElement>();
        if (found == book.end() || !widget) {
            row->setActive(false);
            continue;
        }
        widget->init(found->second, madnessStandardInitiated);
    }
}

// Tells whether a rank is missing from the open book, checking from futurFirstRank - 1 up to but
// not including futurLastRank - 1, and never below 0. For 11 and 1 it checks 0 to 9. An empty
// range gives false, so nothing is fetched for it.
bool GalleryScore::testPage(double futurLastRank, double futurFirstRank) const {
    const Book& book = openBook();
    double k = (futurFirstRank < 1 ? 1 : futurFirstRank) - 1;
    const double end = futurLastRank - 1;
    for (; k < end; k += 1)
        if (!book.count(k)) return true;
    return false;
}

// isLeft and doNotTouchButtons do nothing here; they travel with the request and have the same
// meaning as in keepBuildingLeaderboard, where they decide which arrow is enabled again.
void GalleryScore::fetchPage(double start, bool isLeft, bool doNotTouchButtons) {
    AuthenticationManager* manager = AuthenticationManager::Instance;
    if (!manager) return;
    if (madnessStandardInitiated)
        manager->getOneMadnessBoardPage(BoardEntries::MADNESS_BOARD, start, isLeft, doNotTouchButtons, currentTag());
    else
        manager->getOneBoardPage(BoardEntries::WEEKLY_BOARD, start, isLeft, doNotTouchButtons, currentTag());
}

void GalleryScore::turnPageLeft() {
    const double c = currentFirstRank;
    const double p = pageSize;
    const Book& book = openBook();
    setPressable(rightButton, true);
    // The arrow stays off unless a further page is known to exist or a later answer enables it, so
    // repeated presses cannot run past the loaded ranks.
    setPressable(leftButton, false);
    // Looks one rank beyond the new page. From first rank 31 with 10 rows, a loaded rank 20 means
    // that 21 to 30 can be shown and the left arrow stays usable.
    if (book.count(c - p - 1)) {
        showPage(c - p);
        setPressable(leftButton, true);
        const double n = c - p;
        // Reads ahead for the next press: with n = 21 and p = 10 it checks ranks 9 to 18 and, if
        // one is missing, fetches from 11. The arrow is already on, so the answer must leave the
        // buttons alone.
        if (testPage(n - 1, n - 1 - p)) fetchPage(n - p, true, true);
    } else if (c - p <= 0 || book.count(0)) {
        // Near the top the page snaps to rank 1, so a first rank of 6 does not lead to -4, and the
        // left arrow stays off.
        showPage(1);
    } else {
        // Shows whatever is loaded of the new page. The left arrow remains off until the answer to
        // the fetch below turns it on.
        showPage(c - p);
        fetchPage(c - 2 * p, true, false);
    }
}

void GalleryScore::turnPageRight() {
    const double c = currentFirstRank;
    const double p = pageSize;
    const Book& book = openBook();
    setPressable(leftButton, true);
    setPressable(rightButton, false);
    // Tests the first rank of the page after the new one. From first rank 1 with 10 rows, a loaded
    // rank 21 lets 11 to 20 be shown with the right arrow on.
    if (book.count(c + 2 * p)) {
        showPage(c + p);
        setPressable(rightButton, true);
        const double n = c + p;
        // With n = 11 and p = 10 this checks ranks 29 to 37 and fetches from 31 if one is missing.
        if (testPage(n + 3 * p - 2, n + 2 * p - 1)) fetchPage(n + 2 * p, false, true);
    } else {
        // The next page is not loaded yet, so the right arrow waits for the answer. If that comes
        // back empty the arrow stays off, which marks the end of the board.
        showPage(c + p);
        fetchPage(c + 2 * p, false, false);
    }
}

// Files further ranks in the book without redrawing; they appear at the next showPage. An empty
// result returns before the arrow is enabled, so a direction with no more entries stays closed.
void GalleryScore::keepBuildingLeaderboard(const engine::CloudEntries& result, double startingRank, bool isLeft, bool doNotTouchButtons,
                                           BoardTag tag) {
    if (!accepts(tag) || result.empty()) return;
    if (!doNotTouchButtons) setPressable(isLeft ? leftButton : rightButton, true);
    Book& book = tag.madness ? madnessBoardBook : leaderBoardBook;
    for (const auto& [uid, entry] : result) {
        const ReadEntry read = readEntry(entry);
        if (!read.rank || !BoardEntries::isRowRank(*read.rank) || !read.scoreOk) continue;
        book[*read.rank] = rowOf(read);
    }
}

// The first press after an opening asks the server for the top ranks, as they may not be in the
// book; later presses draw page 1 from the book. openBoard sets the flag again.
void GalleryScore::showFirstRank() {
    if (!firstTimeShowingfirstRank) {
        showPage(1);
        return;
    }
    // Cleared before the manager check, so without a manager the next press draws from the book.
    firstTimeShowingfirstRank = false;
    AuthenticationManager* manager = AuthenticationManager::Instance;
    if (!manager) return;
    if (madnessStandardInitiated)
        manager->showMeFirstMadnessRank(pageSize, currentTag());
    else
        manager->showMeFirstRank(currentTag());
}

void GalleryScore::quitMadnessMenu() {
    // From here on fetchPage and showFirstRank address the weekly board again. The books keep
    // their entries until openBoard clears the one it opens.
    madnessStandardInitiated = false;
    if (ScreensManager::instance) ScreensManager::instance->DisplayMadnessMenu(false);
    show(stdUI, false);
    show(firstButton, false);
    show(stdUIButtons, false);
    show(fbUI, false);
    show(fbUIButtons, false);
}
