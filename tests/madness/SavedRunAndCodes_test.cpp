// The saved run's record by itself (integrity number, checks, level copies,
// thumbnails) and the saved level codes: the win screen's heart and the
// madness menu's rows.
#include <gtest/gtest.h>

#include "board/Board.h"
#include "board/Game.h"
#include "data/MadnessSave.h"
#include "data/SaveManager.h"
#include "madness/LevelCodeElement.h"
#include "madness/RandomManager.h"
#include "madness/levelCodeSaver.h"
#include "platform/core/Scene.h"
#include "platform/storage/BinaryFile.h"
#include "platform/texture/Sprite.h"
#include "platform/texture/Texture2D.h"
#include "platform/ui/InputField.h"
#include "screens/PopupManager.h"
#include "screens/ScreensManager.h"
#include "support/TestGame.h"
#include "support/UiDriver.h"

using zarnikel::testing::TestGame;

namespace {

// Each value differs from a plain default, so a field lost on the way through a save or a restore
// shows up. The level has 25 digits in 5 columns, a 5 x 5 grid, and uses the digits 0 to 3, so it
// needs a palette of at least four colours.
MadnessSave aRun() {
    MadnessSave run;
    run.madnessSeason = "beta";
    run.randomTurn = 3;
    run.gamebonusPoint = 12;
    run.gamelevelPoints = 40;
    run.gameRandomProPoints = 52;
    run.screenManagerListOfTextures = {{RandomManager::GENERATED_LEVEL_ID, 5, "0123012301230123012301230"}};
    run.gameTimeFromStart = 84.75f;
    run.score = 101;
    run.deviceModel = "Test Phone";
    run.didNotSeetheNextLevel = true;
    run.bonusCount = 2;
    // Computed last, once the fields it covers are set. A test that changes one of those fields
    // afterwards and does not compute it again has a record that no longer matches its own number.
    run.nombreMagique = run.CalculeNombreMagique();
    return run;
}

// The madness manager of the game in season beta, on the phone aRun was made on.
RandomManager& betaOnTheTestPhone(TestGame& t) {
    RandomManager& madness = *t.game->madness;
    madness.deviceModel = [] { return std::string("Test Phone"); };
    // restoreRun compares the record with the current season and the device, so both must equal
    // what aRun wrote. With another value in either, the restores in these tests would be refused.
    t.settings().currentSeason = "beta";
    madness.InitiateRandomSeason();
    return madness;
}

}  // namespace

TEST(SavedRun, EachCounterIsCoveredByTheIntegrityNumberAndEveryCheckRefuses) {
    const MadnessSave good = aRun();
    // refusal returns an empty string for a record it accepts and a reason otherwise. Its
    // arguments are the season, the device and the number of colours the season offers.
    EXPECT_EQ(good.refusal("beta", "Test Phone", 4), "");
    // The fraction of the clock is not part of it.
    MadnessSave fraction = good;
    // 84.75 and 84.1 share the whole part 84, so both give the same number. The "clock" case below
    // moves to 600, which changes the whole seconds.
    fraction.gameTimeFromStart = 84.1f;
    EXPECT_EQ(fraction.CalculeNombreMagique(), good.nombreMagique);

    // The change is a plain function pointer, so the lambdas in the table can capture nothing. The
    // last field is a piece of the expected reason, not the whole message.
    struct Case {
        const char* what;
        void (*change)(MadnessSave&);
        const char* why;
    };
    // The first seven rows alter a counter and leave the number as it was, hence "changed". The
    // others expect a reason of their own. The ragged level has 24 cells, which 5 columns cannot
    // divide; the empty one has 0 cells, which 5 does divide, so a test of the remainder alone
    // would let it through.
    const Case cases[] = {
        {"turn", [](MadnessSave& s) { s.randomTurn = 4; }, "changed"},
        {"level points", [](MadnessSave& s) { s.gamelevelPoints += 1; }, "changed"},
        {"bonus points", [](MadnessSave& s) { s.gamebonusPoint -= 1; }, "changed"},
        {"madness points", [](MadnessSave& s) { s.gameRandomProPoints = 9999; }, "changed"},
        {"experience", [](MadnessSave& s) { s.score = 5000; }, "changed"},
        {"clock", [](MadnessSave& s) { s.gameTimeFromStart = 600; }, "changed"},
        {"tool stock", [](MadnessSave& s) { s.bonusCount = 99; }, "changed"},
        {"season", [](MadnessSave& s) { s.madnessSeason = "Pirate"; }, "season"},
        {"device", [](MadnessSave& s) { s.deviceModel = "Other"; }, "device"},
        {"flag", [](MadnessSave& s) { s.didNotSeetheNextLevel = false; }, "already started"},
        {"digit 4", [](MadnessSave& s) { s.screenManagerListOfTextures[0].slots[2] = '4'; }, "no colour"},
        {"letter", [](MadnessSave& s) { s.screenManagerListOfTextures[0].slots[2] = 'a'; }, "no colour"},
        {"0 columns", [](MadnessSave& s) { s.screenManagerListOfTextures[0].numberOfColumns = 0; }, "not a grid"},
        {"negative columns", [](MadnessSave& s) { s.screenManagerListOfTextures[0].numberOfColumns = -5; }, "not a grid"},
        {"ragged", [](MadnessSave& s) { s.screenManagerListOfTextures[0].slots.pop_back(); }, "not a grid"},
        {"empty", [](MadnessSave& s) { s.screenManagerListOfTextures[0].slots.clear(); }, "not a grid"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh copy for each case, so that one change cannot cause the refusal expected of the
        // next.
        MadnessSave changed = good;
        c.change(changed);
        EXPECT_NE(changed.refusal("beta", "Test Phone", 4).find(c.why), std::string::npos)
            << changed.refusal("beta", "Test Phone", 4);
    }
    // A level may only use the palette it is drawn with.
    EXPECT_NE(good.refusal("beta", "Test Phone", 3), "");
}

TEST(SavedRun, ThumbnailsShowTheLevelsTopRowAtTheTop) {
    // 150 cells in 10 columns make 15 rows, which gives the texture's width and height below.
    MadnessSave::LevelStructClassNoColor level{7, 10, std::string(150, '0')};
    // Only the first row is coloured, 0123012301; the other 14 rows stay 0. That makes the top row
    // easy to tell from the bottom one.
    for (int j = 0; j < 10; ++j) level.slots[static_cast<std::size_t>(j)] = static_cast<char>('0' + j % 4);
    const std::vector<engine::Color> palette{{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 0, 1}};
    const auto sprite = MadnessSave::drawTexture(level, palette);
    ASSERT_TRUE(sprite && sprite->texture());
    const engine::Texture2D& texture = *sprite->texture();
    EXPECT_EQ(texture.width(), 10);
    EXPECT_EQ(texture.height(), 15);
    // A texture counts y from the bottom, while a level's cells begin with its top row. Row 0 of
    // the 15 therefore lands at y = 14.
    for (int j = 0; j < 10; ++j) EXPECT_EQ(texture.getPixel(j, 14), palette[static_cast<std::size_t>(j % 4)]);
    // The bottom row is all 0. If the picture were upside down, column 3 would hold palette[3]
    // here.
    EXPECT_EQ(texture.getPixel(3, 0), palette[0]);

    // Turning the digits into colours and back must lose nothing: the id, the columns and the
    // cells come back equal, and the palette travels with the coloured level.
    const LevelStructClass coloured = MadnessSave::ConvertLevelStructNoColorToColor(level, palette);
    EXPECT_EQ(MadnessSave::ConvertLevelStructToNoColor(coloured), level);
    EXPECT_EQ(coloured.colors, palette);
}

TEST(SavedRun, ARestoreGivesBackTheRunAndHalvesItsExperienceOnceFromTheSavedValue) {
    TestGame t;
    RandomManager& madness = betaOnTheTestPhone(t);
    MadnessSave run = aRun();
    // The saved score of 101 halves to 50, the fraction dropped. Restoring the same record a
    // second time must give 50 again; halving the earlier result would give 25.
    for (int time = 0; time < 2; ++time) {
        ASSERT_TRUE(madness.restoreRun(run));
        EXPECT_EQ(t.profile().sardineToAddTmp, 50);
    }
    EXPECT_EQ(t.profile().randomTurn, 3);
    EXPECT_EQ(t.profile().randomPoints, 52);
    EXPECT_EQ(t.game->game->bonusPoint, 12);
    EXPECT_EQ(t.game->game->levelPoints, 40);
    EXPECT_FLOAT_EQ(t.game->game->timeFromStart(), 84.75f);
    EXPECT_EQ(t.game->board->RandomPencilCount, 2);  // beta's tool
    ASSERT_EQ(t.game->screens->ListOfTexturesStruct.size(), 1u);
    // This record has no palettes of its own, so its level takes the season's colours.
    EXPECT_EQ(t.game->screens->ListOfTexturesStruct[0].colors, madness.randomColors);
    EXPECT_EQ(t.game->screens->ListOfTextures.size(), 1u);

    // Taken back from the game, the record is the same run.
    MadnessSave again;
    // An empty refusal shows that the captured record carries a matching integrity number, the
    // current season and device, a usable level and the flag that the next level was not seen.
    madness.captureRun(again);
    EXPECT_EQ(again.refusal("beta", "Test Phone", 4), "");
    EXPECT_EQ(again.randomTurn, 3);
    EXPECT_EQ(again.bonusCount, 2);
    EXPECT_EQ(again.screenManagerListOfTextures, run.screenManagerListOfTextures);

    // The season changes in the settings alone, with no new InitiateRandomSeason, and the restore
    // must already refuse. The turn is put back to 0 first, so that a record applied in spite of
    // the refusal would show as 3.
    t.settings().currentSeason = "Pirate";
    t.profile().randomTurn = 0;
    EXPECT_FALSE(madness.restoreRun(run));
    EXPECT_EQ(t.profile().randomTurn, 0);  // nothing of a refused record is applied
}

TEST(SavedRun, EachTurnKeepsItsOwnColoursAndAFileWithoutThemStillReads) {
    TestGame t;
    RandomManager& madness = betaOnTheTestPhone(t);
    // A turn that kept two of the season's colours, renumbered 0 and 1.
    MadnessSave run = aRun();
    // The order matters: digit 0 now means the season's colour 3 and digit 1 its colour 1. Read
    // with the season's own palette, the same digits would show other colours.
    const std::vector<engine::Color> kept{madness.randomColors[3], madness.randomColors[1]};
    // The integrity number is not computed again after this change, and the restore below still
    // succeeds. The level's digits and its palette are therefore not part of that number; they are
    // checked by themselves.
    run.screenManagerListOfTextures = {{RandomManager::GENERATED_LEVEL_ID, 5, "0101010101010101010101010"}};
    // Palettes go with levels by position: entry 0 here belongs to level 0 above.
    run.screenManagerListOfPalettes = {kept};
    ASSERT_TRUE(madness.restoreRun(run));
    ASSERT_EQ(t.game->screens->ListOfTexturesStruct.size(), 1u);
    EXPECT_EQ(t.game->screens->ListOfTexturesStruct[0].colors, kept);
    // The level is 5 x 5, so its top row is at y = 4, and its first two digits are 0 and 1.
    const engine::Texture2D& thumbnail = *t.game->screens->ListOfTextures.at(0)->texture();
    EXPECT_EQ(thumbnail.getPixel(0, 4), kept[0]);
    EXPECT_EQ(thumbnail.getPixel(1, 4), kept[1]);
    // Captured again, the palette goes with its level.
    MadnessSave again;
    madness.captureRun(again);
    EXPECT_EQ(again.screenManagerListOfPalettes, run.screenManagerListOfPalettes);
    // A digit past the level's own palette is refused, even inside the season's.
    MadnessSave past = run;
    past.screenManagerListOfTextures[0].slots[0] = '2';
    EXPECT_NE(past.refusal("beta", "Test Phone", 4), "");

    // The record's bytes round-trip; without the trailing palettes (an earlier
    // version's file) it reads too, and its levels take the season's colours.
    engine::BinaryWriter writer;
    run.write(writer);
    engine::BinaryReader reader(writer.bytes(), "MadnessSave.dat");
    EXPECT_EQ(MadnessSave::read(reader), run);
    MadnessSave older = run;
    older.screenManagerListOfPalettes.clear();
    engine::BinaryWriter olderWriter;
    older.write(olderWriter);
    // With no palettes, the list takes up the last four bytes of the record. Cutting them off
    // works only while the list is the last thing written, which is also what lets the shorter
    // file be read.
    const std::string olderBytes = olderWriter.bytes().substr(0, olderWriter.bytes().size() - 4);  // no list at all
    engine::BinaryReader olderReader(olderBytes, "MadnessSave.dat");
    const MadnessSave readOlder = MadnessSave::read(olderReader);
    // A missing list reads as an empty one, so the two records compare equal.
    EXPECT_EQ(readOlder, older);
    // paletteOf falls back to the colours it is given when the level has no palette of its own.
    EXPECT_EQ(readOlder.paletteOf(0, madness.randomColors), madness.randomColors);
}

// --- Saved level codes.

TEST(SavedLevelCodes, RowsShowTheAliasOrTheCodeAndRefuseEntriesWithAStrayColon) {
    engine::Scene scene;
    auto& row = scene.createObject("Row").addComponent<LevelCodeElement>();
    row.levelCodeText = &scene.createObject("Text").addComponent<engine::Label>();
    struct Case {
        const char* entry;
        const char* code;
        const char* alias;
        const char* shown;
    };
    // The order of the cases counts. The last entry has two colons, so the row takes the
    // placeholder code and alias and does not touch the label, which still shows the third case's
    // text. The second and third cases show that a trailing colon and no colon both mean an empty
    // alias.
    for (const Case& c : {Case{"1a.2b.3c.4d.5e:cat", "1a.2b.3c.4d.5e", "cat", "cat"},
                          Case{"a.b.c.d.e:", "a.b.c.d.e", "", "a.b.c.d.e"},
                          Case{"a.b.c.d.e", "a.b.c.d.e", "", "a.b.c.d.e"},
                          Case{"a.b.c.d.e:my:cat", "0.0.0.0.0", "empty", "a.b.c.d.e"}}) {
        SCOPED_TRACE(c.entry);
        row.setUp(c.entry);
        EXPECT_EQ(row.levelCode, c.code);
        EXPECT_EQ(row.alias, c.alias);
        EXPECT_EQ(row.levelCodeText->text, c.shown);  // the last keeps the text it had
    }
}

TEST(SavedLevelCodes, TheHeartKeepsTheCodeOnItsSecondTapAndFillsOnlyWhenKept) {
    TestGame t;
    Game& game = *t.game->game;
    ASSERT_TRUE(game.levelCodeText && game.levelCodeObject);
    levelCodeSaver* heart = game.levelCodeObject->find("Heart")->getComponent<levelCodeSaver>();
    ASSERT_TRUE(heart);
    const auto full = heart->fullHeartSprite;
    // The code is set before the object is turned off and on again, so the heart starts afresh
    // with the new code: empty, and with its two taps still to come.
    auto showWinScreen = [&](const std::string& code) {
        game.levelCodeText->setText(code);
        game.levelCodeObject->setActive(false);
        t.game->popups->popupInfo->gameObject().setActive(true);
        game.levelCodeObject->setActive(true);
        t.frames(1);
    };
    auto tap = [&] { heart->saveThatLevel(); };

    showWinScreen("1a.b.c.d.e");
    EXPECT_NE(heart->HeartImage->sprite, full);
    tap();
    // With nothing saved, loadMemory gives one empty string rather than an empty list.
    EXPECT_TRUE(t.game->saves->loadMemory() == std::vector<std::string>{""});  // the first tap only asks the alias
    // The colon parts a code from its alias in a saved entry, so one inside the alias would make
    // the entry unreadable. It is dropped on saving, as the semicolon is: "my:fav;cat" becomes
    // "myfavcat".
    heart->aliasInputField->setText("my:fav;cat");
    tap();
    EXPECT_EQ(heart->HeartImage->sprite, full);
    tap();  // a third tap does nothing
    EXPECT_EQ(t.game->saves->loadMemory(), std::vector<std::string>{"1a.b.c.d.e:myfavcat"});

    // A code inside an older one is a new code all the same.
    showWinScreen("a.b.c.d.e");
    // "a.b.c.d.e" is the tail of the saved "1a.b.c.d.e". Looking for it as a piece of text in the
    // file would fill the heart by mistake; whole codes must be compared.
    EXPECT_NE(heart->HeartImage->sprite, full);
    heart->aliasInputField->setText("");
    tap();
    tap();
    EXPECT_EQ(heart->HeartImage->sprite, full);
    // An empty alias still leaves the colon after the code.
    EXPECT_EQ(t.game->saves->loadMemory(), (std::vector<std::string>{"1a.b.c.d.e:myfavcat", "a.b.c.d.e:"}));

    // A code that cannot be written leaves the heart empty.
    showWinScreen("bad:code");
    tap();
    tap();
    // Two taps would have kept an ordinary code. This one holds the separator itself, so the save
    // is refused and the heart must not claim otherwise.
    EXPECT_NE(heart->HeartImage->sprite, full);
}

TEST(SavedLevelCodes, RowsForgetTheirOwnCodeOnlyAndSendTheCodeToTheInput) {
    TestGame t;
    SaveManager& saves = *t.game->saves;
    // One code contains the other, so a removal that matched part of the text would damage or drop
    // the wrong entry.
    ASSERT_TRUE(saves.saveMemory("1a.b.c.d.e", "long"));
    ASSERT_TRUE(saves.saveMemory("a.b.c.d.e", "short"));
    engine::GameObject& rowObject = t.scene.createObject("Row");
    auto& row = rowObject.addComponent<LevelCodeElement>();
    row.trainingInputField = t.game->madness->SeedInputField;
    row.setUp("a.b.c.d.e:short");
    // Only the code goes to the input, without the colon and the alias.
    row.sendThatUpThere();
    EXPECT_EQ(t.game->madness->SeedInputField->text(), "a.b.c.d.e");

    engine::Ref<engine::GameObject> alive(&rowObject);
    row.removeFromMemories();
    // The frame gives the row's removal time to take place; the reference turns false once the
    // object is gone.
    t.frames(1);
    EXPECT_FALSE(alive);
    EXPECT_EQ(saves.loadMemory(), std::vector<std::string>{"1a.b.c.d.e:long"});

    engine::GameObject& staleObject = t.scene.createObject("Stale");
    auto& stale = staleObject.addComponent<LevelCodeElement>();
    // This is the entry the first row has just removed, as a second row left on screen would still
    // hold it.
    stale.setUp("a.b.c.d.e:short");
    engine::Ref<engine::GameObject> staleAlive(&staleObject);
    stale.removeFromMemories();  // no longer in the file: the row stays
    t.frames(1);
    EXPECT_TRUE(staleAlive);
    EXPECT_EQ(saves.loadMemory(), std::vector<std::string>{"1a.b.c.d.e:long"});
}
