// The screen switcher's own rules: the launch gate, the title's set-up, the
// quick options, themes, the remote season and the level-selection wall.
#include <gtest/gtest.h>

#include "board/Game.h"
#include "board/PaintThumbnail.h"
#include "cat/CatAvatar.h"
#include "data/ContentManager.h"
#include "data/LocalInfo.h"
#include "data/PlayerInfo.h"
#include "data/YearGalleries.h"
#include "platform/core/Log.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Toggle.h"
#include "screens/ButtonDisplayGallery.h"
#include "screens/GallerySelectionScreen.h"
#include "screens/LaunchManager.h"
#include "screens/LevelSelection.h"
#include "screens/MainCamera.h"
#include "screens/Options.h"
#include "screens/Painting.h"
#include "screens/ScreensManager.h"
#include "screens/ThemeColorImage.h"
#include "screens/TitleScreen.h"
#include "screens/TopHeader.h"
#include "support/RecordingDataContext.h"
#include "support/TempFolder.h"
#include "support/TestGame.h"

using zarnikel::testing::TestGame;

namespace {

// Builds a game on its title screen for a player whose tutorial state is already past. A first
// game writes the profile into the folder and a second one loads it, so tests start from a profile
// that has really been through a save. `profile` can alter it before that save. Callers declare
// the folder ahead of the game, so the folder is destroyed last. A launch that fails is only
// recorded by the EXPECT, and the game is returned all the same.
std::unique_ptr<TestGame> onTitle(TempFolder& folder, const std::function<void(PlayerInfo&)>& profile = {}) {
    {
        // The inner scope destroys this game before the second one opens the same folder.
        TestGame first(folder.path());
        first.profile().tutoState = Constants_quilmar::MAGIC_BRUSH;
        // The default argument is an empty std::function, which tests false; calling it would
        // throw.
        if (profile) profile(first.profile());
        first.game->saves->Save();
    }
    auto game = std::make_unique<TestGame>(folder.path());
    EXPECT_TRUE(game->launchToTitle());
    game->runFor(1);
    return game;
}

}  // namespace

// Drives the gate in a bare scene, without a whole game, in steps of 0.05 s. The gate looks at its
// signal every half second and gives up waiting after ten looks, so each check is placed just
// before or just after a tick.
TEST(LaunchManager, TheGateOpensAtTheNextTickAfterTheSignalOrAfterFiveSecondsAnyway) {
    RecordingDataContext data;
    engine::Scene scene;
    auto& buttons = scene.createObject("Buttons");
    auto& object = scene.createObject("Launch");
    // The object is switched off while the component is added, so that the button reference is in
    // place before activation. Activation is what hides the buttons, as the first check shows.
    object.setActive(false);
    auto& gate = object.addComponent<LaunchManager>();
    gate.OnScreenLaunchButton = &buttons;
    object.setActive(true);
    EXPECT_FALSE(buttons.activeSelf());
    // 4.9 s stops short of the tenth half-second wait, and the next 0.2 s carries the clock to 5.1
    // s, past it.
    scene.runFor(4.9, 0.05f);
    EXPECT_FALSE(buttons.activeSelf());
    scene.runFor(0.2, 0.05f);
    EXPECT_TRUE(buttons.activeSelf()) << "never signalled: open after ten waits";

    auto& second = scene.createObject("Launch2");
    second.setActive(false);
    auto& gate2 = second.addComponent<LaunchManager>();
    auto& buttons2 = scene.createObject("Buttons2");
    gate2.OnScreenLaunchButton = &buttons2;
    second.setActive(true);
    // 1.25 s lies between the ticks at 1.0 and 1.5 s after this gate's activation. The signal
    // given there must still find the buttons hidden at 1.45 s and shown at 1.55 s.
    scene.runFor(1.25, 0.05f);
    gate2.AllowNextScreen = true;
    scene.runFor(0.2, 0.05f);
    EXPECT_FALSE(buttons2.activeSelf());
    scene.runFor(0.1, 0.05f);
    EXPECT_TRUE(buttons2.activeSelf()) << "the 1.5 s tick";
}

// The gift comes in two parts with different triggers: the coins follow about a second after the
// title is displayed, and the chest comes when the cat's bubble is hidden. Hiding the bubble also
// clears `oldPlayer`, which is why hiding it a second time pays nothing.
TEST(TitleScreen, AnOldPlayerGetsTheExperienceInCoinsOnceAndAChestWhenTheBubbleGoes) {
    TempFolder folder;
    auto game = onTitle(folder);
    TestGame& t = *game;
    // The first-version import marks an old player for this run only.
    t.profile().oldPlayer = true;
    // A coin is paid for each thousand, so 2,500,000 gives the 2500 coins expected below.
    t.profile().sardines = 2'500'000;
    const int coins = t.profile().coins;
    t.game->header->gameObject().setActive(false);  // the first title after the launch screen
    t.game->screens->DisplayTitleMenu(false);
    // The payment is bracketed: nothing yet at 0.9 s, everything by 1.1 s.
    t.runFor(0.9);
    EXPECT_EQ(t.profile().coins, coins);
    t.runFor(0.2);
    EXPECT_EQ(t.profile().coins, coins + 2500);
    EXPECT_NE(t.catWords().find("2500"), std::string::npos) << t.catWords();
    // Read after the coins are paid and before the bubble goes, so the chest can only be put down
    // to hiding the bubble.
    const int chests = t.profile().chestOwned[1];
    CatAvatar::Instance->hideBubble();
    EXPECT_FALSE(t.profile().oldPlayer);
    EXPECT_EQ(t.profile().chestOwned[1], chests + 1);
    CatAvatar::Instance->hideBubble();
    EXPECT_EQ(t.profile().chestOwned[1], chests + 1) << "paid once";
}

TEST(TitleScreen, TheOldPlayerGiftIsCappedAtTenThousandCoins) {
    TempFolder folder;
    auto game = onTitle(folder);
    TestGame& t = *game;
    t.profile().oldPlayer = true;
    // At one coin per thousand this would be 20,000 coins, twice the cap, so exactly 10,000 must
    // arrive.
    t.profile().sardines = 20'000'000;
    const int coins = t.profile().coins;
    t.game->header->gameObject().setActive(false);
    t.game->screens->DisplayTitleMenu(false);
    // Just past the delay of about a second before the coins are paid.
    t.runFor(1.1);
    EXPECT_EQ(t.profile().coins, coins + 10000);
}

TEST(TitleScreen, TheWeeklyButtonReadsDoneOnlyWhenEveryWeeklyLevelIs) {
    TempFolder folder;
    auto game = onTitle(folder);
    TestGame& t = *game;
    ScreensManager& s = *t.game->screens;
    // The built-in weekly database is empty: every one of its zero levels is done.
    EXPECT_FALSE(t.shown(s.brimselTime.get()));
    EXPECT_EQ(s.brimselTitle->text, t.context.text("next_brimsel"));
    PaintingsSO& weekly = *t.settings().brimselPaintingSo;
    // Borrowing one painting from the basic gallery gives the weekly database levels that this new
    // player has not finished.
    weekly.listOfPainting = t.settings().basicPaintingSo->listOfPainting;
    weekly.listOfPainting.resize(1);
    // The button is worked out when the title is displayed, so the title is shown again to take in
    // the changed database.
    s.DisplayTitleMenu(false);
    EXPECT_TRUE(t.shown(s.brimselTime.get()));
    EXPECT_EQ(s.brimselTitle->text, t.context.text("menu_brimsel"));
}

// The bar's maximum mixes units: basic and fresco galleries count by level, the years by painting.
// The expected value is summed from the loaded databases, so it follows the content instead of a
// fixed total.
TEST(TitleScreen, TheProgressionBarCountsBasicLevelsYearsPaintingsAndFrescoLevels) {
    TempFolder folder;
    auto game = onTitle(folder);
    TestGame& t = *game;
    const LocalInfo& local = t.settings();
    const float expected = static_cast<float>(local.basicPaintingSo->GetNumberOfLevel() +
                                              local.yearsPaintingSo->GetNumberOfPainting() +
                                              local.frescoPaintingSo->GetNumberOfLevel());
    EXPECT_FLOAT_EQ(t.game->title->globaleProgressionSlider->maxValue(), expected);
}

// The season's name and its score go together: the score goes back to 0 only when an answer brings
// a different season. The starting score of 500 is not zero, so a wrong reset would show.
TEST(ScreensManager, ANamelessOrNoSeasonAnswerKeepsTheStoredMadnessScore) {
    TempFolder folder;
    auto game = onTitle(folder);
    TestGame& t = *game;
    ScreensManager& s = *t.game->screens;
    t.settings().currentSeason = "Pirate";
    t.settings().currentMadnessScore = 500;
    for (const char* answer : {"", "no_season"}) {
        s.RemoteMadnessSeason(answer);
        EXPECT_EQ(t.settings().currentSeason, "Pirate") << "'" << answer << "'";
        EXPECT_EQ(t.settings().currentMadnessScore, 500) << "'" << answer << "'";
    }
    // Without an argument the call gives back the last answer received, which is not the stored
    // season: that one is still "Pirate" here.
    EXPECT_EQ(s.RemoteMadnessSeason(), "no_season");
    s.RemoteMadnessSeason("Pirate");
    EXPECT_EQ(t.settings().currentMadnessScore, 500) << "the same season keeps its score";
    // A new name replaces the stored season and takes the score from 500 to 0.
    s.RemoteMadnessSeason("Spring");
    EXPECT_EQ(t.settings().currentSeason, "Spring");
    EXPECT_EQ(t.settings().currentMadnessScore, 0);
    EXPECT_EQ(s.RemoteMadnessSeason(), "Spring");
}

// The checks fall at 0.16, 0.28 and 0.47 s after the call. With a hold time of 0.3 s, the image
// must be fully black by the first, still black at the second and clear again by the third.
TEST(ScreensManager, FadeThroughBlackHoldsThenClears) {
    TempFolder folder;
    auto game = onTitle(folder);
    TestGame& t = *game;
    engine::Image& fade = *t.game->screens->fadeBackground;
    t.game->screens->FadeBackground(0.3f);
    t.runFor(0.16);
    EXPECT_GT(fade.color.a, 0.99f);
    t.runFor(0.12);
    EXPECT_GT(fade.color.a, 0.99f) << "still black just before 0.3 s";
    t.runFor(0.19);
    EXPECT_LT(fade.color.a, 0.01f);
    // The image covers the screen's content, so as a raycast target it could catch clicks meant
    // for the widgets under it.
    EXPECT_FALSE(fade.raycastTarget) << "the fade never takes a click";
}

TEST(QuickOptions, OpenOnTheChestTabWithoutTheCustomisationAndSaveWhenClosed) {
    TempFolder folder;
    auto game = onTitle(folder);
    TestGame& t = *game;
    ScreensManager& s = *t.game->screens;
    Options& options = *s.quickOptions;
    s.DisplayChests();
    t.runFor(0.5);
    EXPECT_TRUE(s.isQuickOptionsShown());
    EXPECT_TRUE(options.chestToggle->isOn());
    EXPECT_FALSE(options.custoToggle->isOn());
    EXPECT_TRUE(t.shown(options.chestUI.get()));
    t.profile().coins += 7;  // something only a save writes
    s.CloseOption(false);
    // Closing is a transition: the flag is raised within the call itself and must have dropped,
    // with the panel gone, 0.3 s later.
    EXPECT_TRUE(s.duringTransitionQuickOption);
    t.runFor(0.3);
    EXPECT_FALSE(s.isQuickOptionsShown());
    EXPECT_FALSE(s.duringTransitionQuickOption);
    // Copied out now, because `t`, `s` and `options` all refer into the game destroyed on the next
    // line.
    const int coins = t.profile().coins;
    game.reset();
    // A new game on the same folder sees only what reached the disk, so equal coins show that the
    // seven added ones were saved.
    TestGame later(folder.path());
    EXPECT_EQ(later.profile().coins, coins);
}

// Opening the options pauses the level and turns the header to its menu side. Closing with `true`
// must leave both as they are, since the player is on the way out of the level.
TEST(QuickOptions, ClosedWhileTheLevelIsLeftTheCatAndHeaderGoToTheMenu) {
    TempFolder folder;
    auto game = onTitle(folder);
    TestGame& t = *game;
    ScreensManager& s = *t.game->screens;
    ASSERT_TRUE(t.click(t.game->widgets.basicGallery));
    t.runFor(1);
    // The first tile of the first painting on the wall, which is that painting's first level.
    engine::GameObject& tiles = t.game->levelSelection->listOfPainting.front()->thumbnailImage->gridLayoutGroup->gameObject();
    ASSERT_TRUE(t.click(tiles.children().front()->getComponent<engine::Button>()));
    t.runFor(0.5);
    ASSERT_TRUE(t.levelShown());
    s.DisplayOption(false);
    EXPECT_TRUE(t.game->game->pause);
    EXPECT_TRUE(t.shown(t.game->header->menuUI.get()));
    // `true` forces the menu state. Were the level resumed here, it would run on behind the menu
    // and the header would show its in-game side.
    s.CloseOption(true);
    EXPECT_TRUE(t.game->game->pause) << "forced to the menu, the level is not resumed";
    EXPECT_TRUE(t.shown(t.game->header->menuUI.get()));
    EXPECT_FALSE(t.shown(t.game->header->gameUI.get()));
}

// A theme reaches an image in two ways: a change of theme recolours the images active at that
// moment, and an image that becomes active later reads the theme stored in the profile. A preview
// uses only the first way.
TEST(Themes, APreviewRecoloursWhatIsShownAndALaterScreenTakesTheSavedTheme) {
    TempFolder folder;
    auto game = onTitle(folder);
    TestGame& t = *game;
    ScreensManager& s = *t.game->screens;
    const ThemesSO::ThemeStruct saved = t.profile().getTheme(0);
    const ThemesSO::ThemeStruct preview = t.profile().getTheme(1);
    // If both themes had the same button colour, the colour checks below would pass whatever the
    // code did.
    ASSERT_NE(saved.buttonColor, preview.buttonColor);
    // Makes an image under the UI canvas that takes the theme's button colour. The Image is added
    // before the ThemeColorImage, which works on it, and the active state is set last.
    auto themed = [&](const char* name, bool shown) -> ThemeColorImage& {
        engine::GameObject& o = t.scene.createObject(name, s.canvasUI.get());
        o.addComponent<engine::Image>();
        auto& theme = o.addComponent<ThemeColorImage>();
        theme.themeColor = Constants_quilmar::BUTTON_COLOR;
        o.setActive(shown);
        return theme;
    };
    ThemeColorImage& visible = themed("Visible", true);
    ThemeColorImage& hidden = themed("Hidden", false);
    // The second argument says whether the choice is stored: with `false` the profile stays on
    // theme 0, with `true` further down it moves to 1.
    s.changeTheme(1, false);
    EXPECT_EQ(visible.image->color, preview.buttonColor);
    EXPECT_EQ(s.mainCamera->backgroundColor, preview.lightColor);
    EXPECT_EQ(t.profile().themeIndex, 0) << "a preview stores nothing";
    // Activated while the preview is on show, it still takes theme 0's colour, since that is the
    // one stored.
    hidden.gameObject().setActive(true);
    EXPECT_EQ(hidden.image->color, saved.buttonColor);

    // An unknown theme id shows the default theme; the launch screen keeps the camera colour.
    t.profile().themeIndex = 999;
    s.UpdateTheme();
    EXPECT_EQ(visible.image->color, saved.buttonColor);
    s.launchMenu->setActive(true);
    // Black serves as a marker: if the theme change touched the camera while the launch menu is
    // active, the colour would no longer be black.
    s.mainCamera->backgroundColor = engine::Color::black();
    s.changeTheme(1, true);
    EXPECT_EQ(s.mainCamera->backgroundColor, engine::Color::black());
    EXPECT_EQ(t.profile().themeIndex, 1);
}

TEST(LevelSelection, PaintingNumbersWithinTheirGalleryOrYear) {
    PaintingsSO years;
    years.paintingGroup = Constants_quilmar::YEARS_PAINTING;
    years.numberOfPaintingPerGallery = 52;
    // Ids count from 1, so 62 in galleries of 52 is (62 - 1) % 52 + 1 = 10.
    EXPECT_EQ(Painting::numberInGallery(years, 52 + 10), 10) << "the 10th of the second year";
    // The first 53-week year: its 53rd painting is number 53.
    int yearIndex = YearGalleries::FIRST_53_WEEK_CANDIDATE;
    while (!YearGalleries::is53WeekYear(yearIndex)) ++yearIndex;
    // The offset of the long year comes from the calendar helper. If each earlier year holds 52
    // paintings, dividing by 52 would wrap this year's 53rd painting round to number 1.
    const long long before = YearGalleries::paintingsBeforeYear(yearIndex);
    EXPECT_EQ(Painting::numberInGallery(years, static_cast<int>(before + 53)), 53);

    PaintingsSO basic;
    basic.numberOfPaintingPerGallery = 20;
    // The boundary of a gallery: 20 is the last of the first one and must not become 0, and 21
    // starts the second one at 1.
    EXPECT_EQ(Painting::numberInGallery(basic, 20), 20);
    EXPECT_EQ(Painting::numberInGallery(basic, 21), 1);
    basic.numberOfPaintingPerGallery = 0;
    EXPECT_EQ(Painting::numberInGallery(basic, 21), 21) << "no gallery size from the data: the id itself";

    basic.numberOfPaintingPerGallery = 20;
    EXPECT_EQ(LevelSelection::galleryFirstPaintingId(basic, 1), 1);
    // Painting 27 belongs to the gallery of ids 21 to 40, so the first id is 21.
    EXPECT_EQ(LevelSelection::galleryFirstPaintingId(basic, 27), 21);
    basic.numberOfPaintingPerGallery = 0;
    // Without a gallery size everything counts as one gallery, which starts at id 1.
    EXPECT_EQ(LevelSelection::galleryFirstPaintingId(basic, 27), 1);
    EXPECT_EQ(LevelSelection::galleryFirstPaintingId(years, static_cast<int>(before + 53)),
              static_cast<int>(before + 1));
}

TEST(LevelSelection, AWallFromIndexZeroStartsAtPaintingOneAndBrokenSizesDivideNothing) {
    TempFolder folder;
    auto game = onTitle(folder);
    TestGame& t = *game;
    ScreensManager& s = *t.game->screens;
    PaintingsSO* basic = t.settings().basicPaintingSo.get();
    s.currentPaintingSO = basic;
    // The wall is asked to start at index 0, while painting ids start at 1, so the start has to be
    // raised to 1.
    s.DisplayLevelSelection(basic, 0, false, -1, false);
    t.runFor(1);
    LevelSelection& wall = *t.game->levelSelection;
    // Stops the test here if the wall is empty, since `front()` on an empty list is undefined.
    ASSERT_FALSE(wall.listOfPainting.empty());
    EXPECT_EQ(wall.currentFirstPaintingIndex, 1);
    EXPECT_EQ(wall.listOfPainting.front()->paintingStruct.id, 1);

    // A downloaded painting that says it has no tile columns, a level with no columns.
    Painting& widget = *wall.listOfPainting.front();
    widget.paintingStruct.numberOfColumn = 0;
    // A floating-point division by zero does not crash but gives infinity or NaN, which would
    // spoil the layout silently. That is why the cell size is checked for being finite.
    wall.adaptGrillSize({60, 60}, widget);
    const engine::Vec2 cell = widget.thumbnailImage->gridLayoutGroup->cellSize;
    EXPECT_TRUE(std::isfinite(cell.x) && std::isfinite(cell.y));
    LevelStructClass broken;
    broken.numberOfColumns = 0;
    broken.slots = "0101";
    // Opened before the call, so that it catches the message logged when the level is refused.
    engine::LogCapture log;
    // Four slots over zero columns would be an integer division by zero when the lines are
    // counted, so the level has to be turned away first.
    wall.createALevel(broken, *wall.paintedImage);
    EXPECT_TRUE(log.contains("no cells"));
}

TEST(GallerySelectionScreen, RowsHoldFiveGalleriesAndTheLastTheRestAndLockedGalleriesSayLocked) {
    TempFolder folder;
    auto game = onTitle(folder);
    TestGame& t = *game;
    // A copy, so the sizes set below leave the game's own basic database alone.
    PaintingsSO database = *t.settings().basicPaintingSo;
    database.numberOfGalleries = 13;
    database.numberOfDifficulties = 3;
    database.numberOfPaintingPerGallery = 20;
    t.game->screens->DisplayGallerySelection(&database, false);
    t.runFor(1);
    GallerySelectionScreen& list = *t.game->screens->galleryMenu;
    ASSERT_EQ(list.listOfObjectsToRemove.size(), 3u);
    std::vector<std::size_t> sizes;
    for (auto& row : list.listOfObjectsToRemove) sizes.push_back(row->getComponent<DifficultyGroupUI>()->listOfButtons.size());
    // 13 galleries make two full rows of five and a last row of three.
    EXPECT_EQ(sizes, (std::vector<std::size_t>{5, 5, 3}));
    auto& firstRow = *list.listOfObjectsToRemove.front()->getComponent<DifficultyGroupUI>();
    // This player has finished nothing, so the first gallery is open and the second is locked, in
    // its words as well as in its button.
    EXPECT_TRUE(firstRow.listOfButtons[0]->gameObject().getComponent<engine::Button>()->interactable);
    EXPECT_EQ(firstRow.listOfButtons[1]->title->text, t.context.text("gallery_locked"));
    EXPECT_FALSE(firstRow.listOfButtons[1]->gameObject().getComponent<engine::Button>()->interactable);
    // A size of 0 from the data fills nothing rather than dividing by it.
    database.numberOfPaintingPerGallery = 0;
    firstRow.listOfButtons[0]->Init(database, 0, 0, true);
    // Zero done out of zero would be NaN, which is equal to nothing, so this check also fails on
    // an unguarded division.
    EXPECT_EQ(firstRow.listOfButtons[0]->filledImage->fillAmount, 0.0f);
    // Closing the screen gives up the rows, so `firstRow` is not read after this.
    t.game->screens->CloseAllScreen();
    t.runFor(1);
    EXPECT_TRUE(list.listOfObjectsToRemove.empty()) << "the rows go back to the pool";
}

// Two conditions decide the button: the player's level and whether a download is running. The test
// lifts them one at a time, and the button must stay unusable until both are met.
TEST(ButtonDisplayGallery, LevelLockAndWaitingForADownload) {
    TempFolder folder;
    auto game = onTitle(folder);
    TestGame& t = *game;
    ButtonDisplayGallery& years = *t.game->screens->yearPaintingsButton;
    engine::Button& button = *years.button;
    EXPECT_FALSE(button.interactable) << "locked below level 5";
    EXPECT_EQ(years.title->text, t.context.text("button_locked"));
    EXPECT_NE(years.title->text.find('5'), std::string::npos) << "a locked button names the level that opens it";
    years.WaitForSynchro();
    EXPECT_EQ(years.title->text, t.context.text("wait_for_synchro"));
    t.profile().level = 5;
    // Shown again while its database is being refilled: the lock rule passes, the wait holds.
    years.gameObject().setActive(false);
    // Activation makes the button work out its state again. The level now passes, so only the
    // remembered wait can keep it closed.
    years.gameObject().setActive(true);
    EXPECT_FALSE(button.interactable);
    EXPECT_EQ(years.title->text, t.context.text("wait_for_synchro"));
    years.SynchroDone();
    EXPECT_TRUE(button.interactable);
    EXPECT_EQ(years.title->text, t.context.text("menu_years"));
    EXPECT_TRUE(years.hasDoneSynchro);
    EXPECT_TRUE(years.newLevelsIndicator->activeSelf());
}

// The events are addressed to a gallery group, and the buttons concerned follow them. Running
// downloads are counted: two starts and one failure leave one, and only the last ending frees the
// button.
TEST(ButtonDisplayGallery, UsableOnlyOnceEveryDownloadOfItsGroupHasEndedAndItsLockRulePasses) {
    TempFolder folder;
    auto game = onTitle(folder);
    TestGame& t = *game;
    ButtonDisplayGallery& basic = *t.game->screens->basicPaintingsButton;
    ButtonDisplayGallery& years = *t.game->screens->yearPaintingsButton;
    ContentEvents& events = t.game->content->events;
    // Two galleries download at once; one fails, one arrives.
    events.WaitForSynchro(Constants_quilmar::BASIC_PAINTING);
    events.WaitForSynchro(Constants_quilmar::BASIC_PAINTING);
    events.SynchroFailed(Constants_quilmar::BASIC_PAINTING);
    EXPECT_FALSE(basic.button->interactable) << "one download still runs";
    // Hiding and showing the button must not lose the count of running downloads.
    basic.gameObject().setActive(false);
    basic.gameObject().setActive(true);
    EXPECT_FALSE(basic.button->interactable);
    events.SynchroDone(Constants_quilmar::BASIC_PAINTING);
    EXPECT_TRUE(basic.button->interactable);
    EXPECT_EQ(basic.title->text, t.context.text("menu_classic"));

    // A failed download releases the button to its lock rule, locked for a player below level 5.
    t.profile().level = 2;
    events.WaitForSynchro(Constants_quilmar::STORY_PAINTING);
    EXPECT_EQ(years.title->text, t.context.text("wait_for_synchro")) << "stories wait on the years button";
    // A failure ends the wait but does not count as a completed synchronisation, so
    // `hasDoneSynchro` stays false and the label goes back from waiting to locked.
    events.SynchroFailed(Constants_quilmar::STORY_PAINTING);
    EXPECT_FALSE(years.button->interactable);
    EXPECT_EQ(years.title->text, t.context.text("button_locked"));
    EXPECT_FALSE(years.hasDoneSynchro);
    events.WaitForSynchro(Constants_quilmar::YEARS_PAINTING);
    // This download succeeds, yet at level 2 the button stays closed: success ends the wait and
    // leaves the level rule in force.
    events.SynchroDone(Constants_quilmar::YEARS_PAINTING);
    EXPECT_FALSE(years.button->interactable) << "new levels do not lift the level lock";
}

// Last week's painting is never played as this week's: after a failed
// download of the new week the weekly button stays locked and says why.
TEST(ButtonDisplayGallery, TheWeeklyButtonStaysLockedWhileTheCurrentWeekIsNotDownloaded) {
    TempFolder folder;
    auto game = onTitle(folder);
    TestGame& t = *game;
    ButtonDisplayGallery& weekly = *t.game->screens->brimselPaintingsButton;
    engine::Button& button = *weekly.button;
    // High enough for the weekly button to open, as the 28/28 case shows, so a closed button below
    // is due to the weeks.
    t.profile().level = 5;
    struct Case {
        int current, downloaded;
        bool open;
    };
    // The button opens only when the downloaded week equals the current one: 28 against 27 or 0
    // stays closed, 28 against 28 opens, and so does 0 against 0, where no week has been set on
    // either side.
    for (const Case c : {Case{28, 27, false}, Case{28, 0, false}, Case{28, 28, true}, Case{0, 0, true}}) {
        SCOPED_TRACE(std::to_string(c.current) + " " + std::to_string(c.downloaded));
        t.settings().currentBrimselWeek = c.current;
        t.settings().currentBrimselWeekDownloaded = c.downloaded;
        weekly.WaitForSynchro();
        // The event does not tell the button whether the current week arrived, so the button has
        // to compare the two stored week numbers itself.
        weekly.SynchroDone();  // the download ended, well or not
        EXPECT_EQ(button.interactable, c.open);
        EXPECT_EQ(weekly.title->text, t.context.text(c.open ? "menu_brimsel" : ButtonDisplayGallery::WEEK_MISSING_KEY));
        weekly.gameObject().setActive(false);
        weekly.gameObject().setActive(true);  // the title screen shown again
        // Showing the button again works out its state afresh and must come to the same answer, or
        // a locked week could be opened by leaving the title and coming back.
        EXPECT_EQ(button.interactable, c.open);
    }
}
