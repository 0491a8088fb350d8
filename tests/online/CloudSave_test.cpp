// The cloud save's rules, on the embedded back end of an offline game: when
// an upload goes, what it holds, what a restore refuses, the weekly-stale
// flag, the week arithmetic and the deletion.
#include <gtest/gtest.h>

#include "data/LocalInfo.h"
#include "data/PlayerInfo.h"
#include "data/SaveManager.h"
#include "online/AuthenticationManager.h"
#include "online/BoardEntries.h"
#include "online/SavedData.h"
#include "platform/formats/Base64.h"
#include "platform/formats/Json.h"
#include "support/CloudPlayers.h"
#include "support/RealTimeSteps.h"

using namespace zarnikel::testing;


// The level 2 row shows that two things are decided separately: the tick moves nextTimeToSave on,
// yet sends nothing. A refusal because it is too early, or because nobody is signed in, leaves the
// time alone.
TEST(CloudSave, TheUploadTickGoesOnlyWhenDueSignedInAndFromLevelThree) {
    SignedInPlayer g(3);
    // Writing an empty Json deletes the node, so a savingLastScore found later can be traced to a
    // call made in the loop.
    g.write(g.node(), engine::Json());  // the upload of the sign-in, gone
    struct Row {
        const char* name;
        int level;
        std::chrono::seconds sinceStart;
        bool forced;
        bool uploads;
        bool timeMoves;
    };
    // The rows share one clock and must stay in this order. Counted from the loop's start, the
    // first upload at minute 6 sets the next time to 11, so minute 7 is too early. The forced one
    // at minute 8 sets it to 13, and the last row at minute 14 is due again.
    const Row rows[] = {
        {"due", 3, std::chrono::minutes(6), false, true, true},
        {"one minute later", 3, std::chrono::minutes(1), false, false, false},
        {"forced a minute later", 3, std::chrono::minutes(1), true, true, true},
        {"level 2, due", 2, std::chrono::minutes(6), false, false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        g.write(g.node(), engine::Json());
        g.game->profile().level = row.level;
        g.clock.advance(row.sinceStart);
        const auto before = g.manager->nextTimeToSave;
        g.manager->trySaveOnline(row.forced);
        g.settle();
        EXPECT_EQ(!g.read(g.node("savingLastScore")).absent(), row.uploads);
        EXPECT_EQ(g.manager->nextTimeToSave != before, row.timeMoves);
        // The new time counts from the moment of the call, not from the old deadline, so a late
        // tick does not bring the next one closer.
        if (row.timeMoves) EXPECT_EQ(g.manager->nextTimeToSave, *g.clock.now + std::chrono::minutes(5));
    }
    // Signed out: nothing, and the time stays.
    g.game->profile().level = 3;
    // Level 3, six minutes past and forced: everything but the sign-in speaks for an upload, so
    // the unmoved time can be blamed on the sign-out alone.
    g.manager->signOutUser(false);
    g.clock.advance(std::chrono::minutes(6));
    const auto before = g.manager->nextTimeToSave;
    g.manager->trySaveOnline(true);
    EXPECT_EQ(g.manager->nextTimeToSave, before);
}

TEST(CloudSave, TheUploadHoldsTheSaveFileBytesTheExperienceAndTheLooksInItsOrder) {
    // A quote, a backslash, a line break and a two-byte letter are the characters that break a
    // record whose text is not escaped.
    const std::string awkward = "Mi\"ne\\ \nchat é";
    // The length 3 is given because the bytes begin with a zero, at which a plain C string would
    // end.
    const SavedData record(1234567890123LL, engine::Base64::encode(std::string("\0\x01\xff", 3)), "1;2;3;4;5;6:" + awkward);
    const std::string json = record.toJson();
    const auto parsed = engine::Json::parse(json);
    ASSERT_TRUE(parsed.ok());
    // The keys are compared as a vector, so their order counts as well as their names.
    EXPECT_EQ(parsed.value.keys(), (std::vector<std::string>{"savingLastScore", "save", "savedCats"}));
    EXPECT_EQ(parsed.value.getInt64("savingLastScore"), 1234567890123LL);
    EXPECT_EQ(engine::Base64::decode(parsed.value.getString("save")), std::string("\0\x01\xff", 3));
    EXPECT_EQ(parsed.value.getString("savedCats"), "1;2;3;4;5;6:" + awkward);

    const auto entry = engine::Json::parse(BrimselBoardEntry(754, "3;1;2;0", awkward).toJson());
    ASSERT_TRUE(entry.ok());
    EXPECT_EQ(entry.value.keys(), (std::vector<std::string>{"score", "rank", "myCat", "username"}));
    EXPECT_TRUE(entry.value.get("score").isNumber());
    EXPECT_EQ(entry.value.getString("rank"), "unranked");
    EXPECT_EQ(entry.value.getString("username"), awkward);

    // What the game puts in the cloud decodes to its save file exactly.
    SignedInPlayer g(3);
    g.game->profile().coins = 4321;
    g.game->game->saves->Save();
    g.manager->trySaveOnline(true);
    g.settle();
    SaveManager& saves = *g.game->game->saves;
    // The cloud text is compared with the file as it stands after the upload, byte for byte, so a
    // save that was rebuilt with other spacing or order would fail.
    EXPECT_EQ(engine::Base64::decode(g.read(g.node("save")).asText()), saves.storage().readText(saves.filename));
    // The number sent as savingLastScore is the profile's sardines, not its coins.
    EXPECT_EQ(g.read(g.node("savingLastScore")).asInt64(), g.game->profile().sardines);
}

// One, two and three input bytes cover the three endings: two pad signs, one and none.
TEST(CloudSave, Base64IsStandardAndItsDecoderStrict) {
    EXPECT_EQ(engine::Base64::encode("f"), "Zg==");
    EXPECT_EQ(engine::Base64::encode("fo"), "Zm8=");
    EXPECT_EQ(engine::Base64::encode("foo"), "Zm9v");
    // The bits 111110 111111 111100 give 62, 63 and 60, hence +, / and 8. The first two differ in
    // the URL alphabet, which the decoder must refuse.
    EXPECT_EQ(engine::Base64::encode("\xfb\xff"), "+/8=");
    EXPECT_EQ(engine::Base64::decode("Zm9vYg=="), "foob");
    // Refused are a missing pad, a line break, a pad inside a group, data after the padding,
    // leftover bits that are not zero (h is 100001, where g is 100000), the URL alphabet and a
    // surplus group of pads.
    for (const char* bad : {"Zm9", "Zm9v\n", "Z=9v", "Zm==Zm9v", "Zh==", "Zm9-", "Zm9v===="}) EXPECT_FALSE(engine::Base64::decode(bad)) << bad;
}

TEST(CloudSave, ARestoreThatCannotBeReadCancelsTheSignInAndChangesNothing) {
    SignedInPlayer g(3);
    SaveManager& saves = *g.game->game->saves;
    // A package with the settings' tag only.
    saves.files().save("settings_only.txt?tag=LocalInfo", saves.localInfo);
    const std::string withoutProfile = engine::Base64::encode(*saves.storage().readText("settings_only.txt"));
    std::string damaged = *saves.storage().readText(saves.filename);
    // One byte in the middle is changed and the length kept, so the damage has to be found in the
    // content.
    damaged[damaged.size() / 2] ^= 0x5a;
    struct Row {
        const char* name;
        engine::Json save;
    };
    const Row rows[] = {
        {"no profile tag", engine::Json(withoutProfile)},
        {"not Base64", engine::Json("not*base64")},
        {"a damaged profile", engine::Json(engine::Base64::encode(damaged))},
        {"absent", engine::Json()},
        {"not a text", engine::Json(12)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A refused restore signs the player out, so each later row signs in again. The settle
        // lets that sign-in finish its work before the row plants its bad save.
        if (!g.manager->isConnected) {
            g.manager->loginIsClicked("tom@example.com", "whiskers1");
            ASSERT_TRUE(runUntilWithin(g.game->scene, [&] { return g.manager->isConnected; }));
            g.settle();
        }
        // The coins are set in memory and written to the file, since the restore must leave both
        // as they were.
        g.game->profile().coins = 777;
        saves.Save();
        // Only the profile's tag is compared, because cancelling the sign-in does change
        // authprovider in the settings.
        const std::string profileBefore = saves.files().loadTag(saves.filename + "?tag=PlayerInfo");
        g.write(g.node("save"), row.save);
        g.manager->chooseOnlineSave();
        ASSERT_TRUE(runUntilWithin(g.game->scene, [&] { return !g.manager->isConnected; }));
        EXPECT_EQ(g.game->settings().authprovider, AuthenticationManager::SIGNED_OUT_PROVIDER);
        EXPECT_EQ(g.game->profile().coins, 777);
        EXPECT_EQ(saves.files().loadTag(saves.filename + "?tag=PlayerInfo") == profileBefore, true);
    }
}

TEST(CloudSave, DamagedSavedLooksFromTheCloudCancelTheSignInAndKeepTheLocalOnes) {
    SignedInPlayer g(3);
    SaveManager& saves = *g.game->game->saves;
    ASSERT_TRUE(saves.saveActualCat("mine"));
    const std::string looks = saves.loadCatsMemoryIntoOneString();
    // The third of the six numbers is a letter. One bad look must reject the cloud's text before
    // it replaces the looks kept here.
    g.write(g.node("savedCats"), engine::Json("1;2;x;4;5;6:theirs"));
    g.manager->SearchForCatOnline();
    ASSERT_TRUE(runUntilWithin(g.game->scene, [&] { return !g.manager->isConnected; }));
    EXPECT_EQ(saves.loadCatsMemoryIntoOneString(), looks);
}

TEST(CloudSave, ARestoreMarksTheWeeklyPaintingStaleUnlessItIsLastWeeks) {
    struct Row {
        int restoredPreviousWeek;
        int currentWeek;
        bool stale;
    };
    // The flag stays clear for 9 in week 10, as 10 - 1 = 9. An older week, no week at all and 52
    // seen from week 1 are all expected to set it.
    const Row rows[] = {{9, 10, false}, {8, 10, true}, {0, 10, true}, {52, 1, true}};
    SignedInPlayer g(3);
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.restoredPreviousWeek << " in week " << row.currentWeek);
        g.game->profile().previousWeek = row.restoredPreviousWeek;
        g.game->game->saves->Save();
        g.manager->trySaveOnline(true);
        g.settle();
        g.game->settings().currentBrimselWeek = row.currentWeek;
        // The upload holds the row's week, so 77 here can be replaced only by the restore, and
        // that is what the wait below looks for.
        g.game->profile().previousWeek = 77;
        // An earlier row may have left the flag set.
        g.manager->brimselLevelIsDeprecated = false;
        g.manager->chooseOnlineSave();
        ASSERT_TRUE(runUntilWithin(g.game->scene, [&] { return g.game->profile().previousWeek == row.restoredPreviousWeek; }));
        EXPECT_EQ(g.manager->brimselLevelIsDeprecated, row.stale);
        EXPECT_TRUE(g.manager->isConnected);
    }
}

TEST(CloudSave, LastWeeksNumber) {
    TestGame t;
    AuthenticationManager& manager = *AuthenticationManager::Instance;
    struct Row {
        int current, stored, previous;
    };
    // Week 10 gives 9. In week 1 a stored number wins, and without one the count wraps to 52. Week
    // 0 gets no wrap and gives -1.
    for (const Row& row : {Row{10, 0, 9}, Row{1, 0, 52}, Row{1, 51, 51}, Row{0, 0, -1}}) {
        t.settings().currentBrimselWeek = row.current;
        t.profile().previousWeek = row.stored;
        EXPECT_EQ(manager.getPreviousWeekNumber(), row.previous) << row.current << ", " << row.stored;
    }
}

TEST(CloudSave, ErasingTheSaveEmptiesTheNodeResetsTheLevelsAndTellsTheOutcome) {
    SignedInPlayer g(3);
    g.manager->trySaveOnline(true);
    g.settle();
    // This reference is read after both deletions, so the reset has to happen inside the profile's
    // own painting data.
    auto& basic = g.game->profile().paintingsData[Constants_quilmar::BASIC_PAINTING];
    basic.SetLevelTime(0, 42);
    std::optional<std::pair<bool, std::string>> told;
    g.manager->deleteMySave([&](bool ok, const std::string& error) { told = {ok, error}; });
    ASSERT_TRUE(runUntilWithin(g.game->scene, [&] { return told.has_value(); }));
    EXPECT_TRUE(told->first) << told->second;
    EXPECT_TRUE(g.read(g.node("save")).absent());
    // The fallback of -1 tells a stored 0 from a missing number: the deletion leaves the 0 behind
    // on purpose of the record's score.
    EXPECT_EQ(g.read(g.node("savingLastScore")).asInt64(-1), 0);
    EXPECT_EQ(basic.GetLevelTime(0), -1);

    // The cloud gone: the failure is told and the levels stay.
    basic.SetLevelTime(0, 42);
    g.manager->cloud()->db->shutdown();
    // Without the reset the wait below would end at once on the first deletion's outcome.
    told.reset();
    g.manager->deleteMySave([&](bool ok, const std::string& error) { told = {ok, error}; });
    ASSERT_TRUE(runUntilWithin(g.game->scene, [&] { return told.has_value(); }));
    EXPECT_FALSE(told->first);
    EXPECT_FALSE(told->second.empty());
    EXPECT_EQ(basic.GetLevelTime(0), 42);
}
