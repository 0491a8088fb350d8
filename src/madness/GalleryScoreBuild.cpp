/*
 * Builds the leaderboard panel under the given screen object and returns its GalleryScore with the
 * references filled in. Objects are made from the top of the page downwards, and each one the
 * component needs is stored in its field as soon as it exists. The row template is only described
 * here; the rows themselves come from makeRows(), called as the last step because it needs both
 * the row holder and the template. The arrows and the first-rank button reach the component
 * through GalleryScore::Instance when they are pressed, not through a captured reference.
 */
#include "madness/GalleryScoreBuild.h"

#include "madness/GalleryScore.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "screens/ScreensManager.h"
#include "screens/ThemeColorImage.h"
#include "screens/UiBuild.h"
#include "screens/scoreElement.h"

namespace {

using engine::Color;
using engine::GameObject;

const Color kPage{1, 0.97f, 0.94f, 1};
// The page fits between the header and the arrows of a 720 x 1280 canvas.
constexpr float ROW_HEIGHT = 96;
// Used twice below, in the height of the row holder and as the spacing of its layout group; the
// two must agree for the rows to fill the holder exactly.
constexpr float ROW_SPACING = 8;

// Returns the label it was given, so that a label can be created, styled and have its address
// taken in one expression.
engine::Label& inked(engine::Label& label, engine::TextAlignment alignment) {
    label.color = kInk;
    label.alignment = alignment;
    return label;
}

// The build function runs when a row is made, possibly long after this call has returned. It
// therefore captures nothing and makes its own UiBuild from the row's scene.
engine::Prefab rowTemplate() {
    engine::Prefab prefab;
    prefab.name = "ScoreRow";
    prefab.active = false;
    prefab.build = [](GameObject& row) {
        UiBuild ui(row.scene());
        row.transform().sizeDelta = {660, ROW_HEIGHT};
        auto& layout = row.addComponent<engine::LayoutElement>();
        // The column that holds the rows does not stretch its children, so the row gives its size
        // as a preferred size too, with the same numbers as sizeDelta.
        layout.preferredHeight = ROW_HEIGHT;
        layout.preferredWidth = 660;
        ui.image(row, Color::white(), "ui/panel").type = engine::Image::Type::Sliced;
        row.addComponent<ThemeColorImage>().themeColor = Constants_quilmar::BUTTON_COLOR;
        auto& element = row.addComponent<scoreElement>();
        GameObject& mine = ui.rect(row, "PlayerMark", {1, 0.5f}, {-10, 0}, {60, 60});
        ui.image(mine, Color::white(), "ui/star_full").raycastTarget = false;
        // The mark starts hidden; a row has to be told that it shows the player.
        mine.setActive(false);
        element.playerImage = &mine;
        element.grade = &inked(ui.label(row, "Rank", "", kLeft, {18, 0}, {80, 60}, 28), engine::TextAlignment::Left);
        // Other players' names are their own words: shown as typed, never as markup.
        element.name = &inked(ui.label(row, "Name", "", kLeft, {200, 0}, {270, 60}, 26), engine::TextAlignment::Left);
        element.name->richText = false;
        element.score = &inked(ui.label(row, "Score", "", {1, 0.5f}, {-75, 0}, {130, 60}, 28), engine::TextAlignment::Right);
    };
    return prefab;
}

}  // namespace

GalleryScore& buildGalleryScore(UiBuild& ui, GameObject& screen) {
    ui.image(screen, kPage).raycastTarget = true;
    auto& scores = screen.addComponent<GalleryScore>();

    GameObject& board = ui.rect(screen, "StdUI", kTop, {0, -130}, {720, 900});
    scores.stdUI = &board;
    scores.typeOfBoardText = &inked(ui.label(board, "Title", "", kTop, {0, 0}, {700, 70}, 44), engine::TextAlignment::Center);
    scores.weektext = &inked(ui.label(board, "Week", "", kTop, {0, -70}, {700, 44}, 30), engine::TextAlignment::Center);
    auto& unranked = inked(ui.label(board, "Unranked", "", kTop, {0, -118}, {560, 64}, 24), engine::TextAlignment::Center);
    // Starts hidden, because whether the player is ranked is known only when a board's result
    // arrives.
    unranked.gameObject().setActive(false);
    scores.unrankedSentence = &unranked;

    // Room for six rows and the five gaps between them: 6 * 96 + 5 * 8 = 616. The 6 matches the
    // default pageSize of GalleryScore, and a change to one needs the same change to the other.
    GameObject& rows = ui.rect(board, "ScoreBoard", kTop, {0, -190}, {700, 6 * ROW_HEIGHT + 5 * ROW_SPACING});
    auto& column = rows.addComponent<engine::VerticalLayoutGroup>();
    column.spacing = ROW_SPACING;
    column.childForceExpandHeight = false;
    column.childForceExpandWidth = false;
    column.childAlignment = engine::TextAnchor::UpperCenter;
    scores.scoreBoard = &rows;
    scores.scoreBoardElement = rowTemplate();

    // Below the rows; the cat is away while the boards show.
    GameObject& buttons = ui.rect(screen, "StdUIButtons", kTop, {0, -1110}, {720, 110});
    scores.stdUIButtons = &buttons;
    // Instance is looked up at each press, so a press while there is no leaderboard component does
    // nothing.
    scores.leftButton = &ui.iconButton(buttons, "LeftArrow", "back", kLeft, {60, 0}, {100, 100}, [] {
        if (GalleryScore::Instance) GalleryScore::Instance->turnPageLeft();
    });
    scores.rightButton = &ui.iconButton(buttons, "RightArrow", "next", {1, 0.5f}, {-60, 0}, {100, 100}, [] {
        if (GalleryScore::Instance) GalleryScore::Instance->turnPageRight();
    });
    engine::Button& first = ui.button(buttons, "FirstRank", "first_rank", kCenter, {0, 0}, {220, 90}, [] {
        if (GalleryScore::Instance) GalleryScore::Instance->showFirstRank();
    });
    scores.firstButton = &first.gameObject();

    // The friends board is not offered; its objects exist and stay hidden.
    GameObject& friends = ui.rect(screen, "FbUI", kTop, {0, -130}, {720, 900});
    friends.setActive(false);
    scores.fbUI = &friends;
    // 6 * 96 = 576: no gaps are counted, as this column is given no spacing.
    GameObject& friendRows = ui.rect(friends, "FacebookScoreBoard", kTop, {0, -190}, {700, 6 * ROW_HEIGHT});
    auto& friendColumn = friendRows.addComponent<engine::VerticalLayoutGroup>();
    friendColumn.childForceExpandHeight = false;
    friendColumn.childForceExpandWidth = false;
    scores.facebookScoreBoard = &friendRows;
    GameObject& friendButtons = ui.rect(screen, "FbUIButtons", kTop, {0, -1110}, {720, 110});
    friendButtons.setActive(false);
    scores.fbUIButtons = &friendButtons;
    engine::Button& friendsButton = ui.iconButton(screen, "LeaderBoardButton", "user", kTopRight, {-20, -130}, {90, 90});
    scores.leaderBoardButton = &friendsButton.gameObject();
    scores.leaderBoardButton->setActive(false);
    // Takes the button's last child as its icon. The empty check comes first because back() on an
    // empty list is undefined; without children the reference stays null.
    scores.friendIcon = friendsButton.gameObject().children().empty() ? nullptr : friendsButton.gameObject().children().back();
    // Has to follow the assignments of scoreBoard and scoreBoardElement, since the rows are pooled
    // only once both are there.
    scores.makeRows();
    return scores;
}
