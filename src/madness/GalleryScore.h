#pragma once

#include <map>
#include <string>

#include "online/AuthenticationManager.h"
#include "platform/cloud/CloudOrder.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "screens/leaderBoardElement.h"

// The leaderboard screen: the weekly board of the previous week or the
// madness board of the season, a page of `pageSize` consecutive ranks at a
// time, opened around the player's rank. Pages beyond the shown one are
// fetched ahead while the player turns; the cloud reads are the sign-in
// manager's, and their results come back here on the main thread, tagged
// with the board and the opening they were made for.
class GalleryScore : public engine::Component {
public:
    using leaderBoardElement = ::leaderBoardElement;
    using BoardTag = AuthenticationManager::BoardTag;
    using Book = std::map<double, leaderBoardElement>;

    static GalleryScore* Instance;

    engine::Ref<engine::Button> leftButton, rightButton;
    engine::Ref<engine::GameObject> stdUI, stdUIButtons, firstButton;
    engine::Prefab scoreBoardElement;                   // the row template (carries a scoreElement)
    engine::Ref<engine::GameObject> scoreBoard;         // its children: the pooled rows
    engine::Ref<engine::Label> unrankedSentence;
    engine::Ref<engine::Label> weektext, typeOfBoardText;
    // The friends board is not offered: these stay hidden.
    engine::Ref<engine::GameObject> fbUI, fbUIButtons, leaderBoardButton, friendIcon, facebookScoreBoard;

    Book leaderBoardBook;
    Book madnessBoardBook;
    double currentFirstRank = 1;
    int pageSize = 6;
    bool madnessStandardInitiated = false;
    bool firstTimeShowingfirstRank = true;
    bool stdLBInitiated = false;

    void setActiveScoreInterface(bool isActive);
    void Init();
    void InitMadnessBoard();
    void turnPageLeft();
    void turnPageRight();
    void showFirstRank();
    void showPage(double firstKey);
    bool testPage(double futurLastRank, double futurFirstRank) const;
    void InitLeaderboard(const engine::CloudEntries& result, double playerRank, bool isunranked, BoardTag tag);
    void InitMadnessLeaderboard(const engine::CloudEntries& result, double playerRank, bool isunranked, BoardTag tag);
    void keepBuildingLeaderboard(const engine::CloudEntries& result, double startingRank, bool isLeft, bool doNotTouchButtons, BoardTag tag);
    void showUnrankedSentence(bool unranked, BoardTag tag);
    void quitMadnessMenu();

    // The book of the board open now.
    Book& openBook() { return madnessStandardInitiated ? madnessBoardBook : leaderBoardBook; }
    const Book& openBook() const { return madnessStandardInitiated ? madnessBoardBook : leaderBoardBook; }
    BoardTag currentTag() const { return {openIsMadness_, opening_}; }
    // The rows are pooled at the first set-up that has the pool and the template.
    void makeRows();

protected:
    void awake() override;
    void onDestroy() override;

private:
    bool accepts(BoardTag tag) const { return tag.madness == openIsMadness_ && tag.opening == opening_; }
    void openBoard(bool madness);
    void firstPagesArrived(const engine::CloudEntries& result, double playerRank, bool isunranked, BoardTag tag);
    void fetchPage(double start, bool isLeft, bool doNotTouchButtons);
    static void setPressable(const engine::Ref<engine::Button>& button, bool pressable);
    static void show(const engine::Ref<engine::GameObject>& object, bool shown);

    bool rowsMade_ = false;
    bool isInstance_ = false;
    bool openIsMadness_ = false;
    int opening_ = 0;
};
