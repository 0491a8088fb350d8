/*
 * Checks that save records survive being written and read back, and pins down how bodies that are
 * cut short or damaged are read. The fixture owns one serialiser registry, and its helpers turn a
 * record into bytes and back through that registry. Builder functions supply records with
 * distinctive values, and matching expect functions compare them field by field. For older or
 * broken input, the tests cut a good body at a value boundary or swap one value for other bytes,
 * then check which fields fall back, which still read and which failures reject the whole record.
 * Those tests rest on the order of values in a body, so value numbers such as 17 or 20 must follow
 * any change in what the serialisers write.
 */
#include <gtest/gtest.h>

#include <functional>

#include "data/LevelsSO.h"
#include "data/LocalInfo.h"
#include "data/PaintingsSO.h"
#include "data/PlayerInfo.h"
#include "data/SaveTypeRegistry.h"
#include "data/SaveType_ScreensManager.h"
#include "data/TextDataSO.h"
#include "platform/core/Log.h"
#include "platform/storage/ByteCodec.h"
#include "platform/storage/SaveReader.h"
#include "platform/storage/SaveWriter.h"
#include "support/RecordingDataContext.h"

namespace {

using engine::InvalidDataError;
using engine::SaveReader;
using engine::SaveWriter;

// State shared by the tests below. GoogleTest builds a new fixture for each test, so a change one
// test makes to the registry or the constants does not reach the next.
struct Serialisers : testing::Test {
    RecordingDataContext recorded;
    engine::SaveTypes types;

    Serialisers() {
        // The helpers look serialisers up with types.get<T>(), so registration has to come before
        // any of them runs.
        SaveTypeRegistry::Register(types);
        // The profile test expects a threshold of 40 in an achievement that its body does not
        // store. This row holds the same 40, so the two numbers have to change together.
        recorded.constants.achievementRewards = {{Achievements::MASTER, Constants_quilmar::Hats, "", 40}};
    }

    template <class T>
    std::string encode(const T& record) const {
        // Returns the bare record body: the values one after another, with no header for the
        // record itself. A record nested inside another one gets such a header, as the hand-built
        // level in progress further down shows.
        SaveWriter writer(types);
        types.get<T>().Write(record, writer);
        return writer.bytes();
    }
    template <class T>
    void decodeInto(const std::string& body, T& record) const {
        // Reads into a record the caller already has, so a test can fill it first and see what the
        // read overwrites, clears or leaves alone. decode below returns a new record instead and
        // suits tests that only look at the result.
        SaveReader reader(types, body, "test");
        types.get<T>().Read(reader, record);
    }
    template <class T>
    T decode(const std::string& body) const {
        SaveReader reader(types, body, "test");
        return types.get<T>().Read(reader);
    }
    std::string encodeValue(const std::function<void(SaveWriter&)>& write) const {
        // Encodes whatever the callback writes, header included. With a single write call the
        // result is one complete value, ready to be passed to withValue.
        SaveWriter writer(types);
        write(writer);
        return writer.bytes();
    }
};

// The byte offset just after the first `count` values of a record body: what
// a version that stopped writing there would have left.
std::size_t offsetAfter(const std::string& body, std::size_t count) {
    // Each value is one kind byte, a 32-bit payload length and the payload, so the length sits at
    // at + 1 and the next value starts 5 bytes plus that length further on. With payloads of 4 and
    // 10 bytes, the offset goes 0, 9, 24. A count of 0 gives 0. The count must not exceed the
    // number of values in the body, because the walk relies on finding a header at each step.
    std::size_t at = 0;
    for (std::size_t i = 0; i < count; ++i) at += 5 + engine::bytecodec::getU32(body, at + 1);
    return at;
}
// The cut falls between two values, so the reader meets a missing value and not a half-written
// one.
std::string firstValues(const std::string& body, std::size_t count) { return body.substr(0, offsetAfter(body, count)); }
// The body with value `number` (1-based) replaced by other encoded bytes.
std::string withValue(const std::string& body, std::size_t number, const std::string& replacement) {
    // For number 20 this keeps values 1 to 19, drops the old value 20 and carries on with value
    // 21. Both offsets come from the original body, so the replacement may have another length,
    // but it needs its own kind byte and length or the values after it can't be found. The number
    // starts at 1: 0 would wrap in the unsigned subtraction.
    return body.substr(0, offsetAfter(body, number - 1)) + replacement + body.substr(offsetAfter(body, number));
}

engine::Color rgba(float r, float g, float b, float a = 1) { return {r, g, b, a}; }

// Builds a small but complete database: one painting with two levels. It serves both as a record
// of its own and as the database nested in busySettings, so the expected text key "brimsel" in the
// settings tests comes from here.
PaintingsSO weeklyDatabase() {
    PaintingsSO weekly;
    weekly.textKey = "brimsel";
    weekly.groupDifficultyTextKey = "week";
    weekly.galleryTextKey = "gallery";
    weekly.numberOfPaintingPerGallery = 1;
    weekly.numberOfDifficulties = 1;
    weekly.numberOfGalleries = 1;
    weekly.numberOfPaintingLineOnGallery = 3;
    weekly.defaultPaintingPixelSize = 12.5f;
    weekly.selectedPaintingPixelSize = 20.25f;
    weekly.paintingGroup = Constants_quilmar::BRIMSEL_PAINTING;
    PaintingStructClass painting;
    painting.id = 1;
    painting.numberOfColumn = 3;
    for (int id = 1; id <= 2; ++id) {
        LevelStructClass level;
        level.id = id;
        // The second colour has an alpha of 0.75 while the others use the default of 1, so an
        // alpha lost on the way shows up.
        level.colors = {rgba(1, 0, 0), rgba(0, 0.5f, 1, 0.75f)};
        level.backgroundColor = rgba(0.1f, 0.2f, 0.3f);
        level.numberOfColumns = 10;
        // Level 1 gets 150 times '1' and level 2 gets 150 times '2', so swapped or repeated levels
        // are noticed. The character arithmetic only gives a digit for ids up to 9.
        level.slots = std::string(150, static_cast<char>('0' + id));
        painting.levelsStruct.push_back(level);
    }
    weekly.listOfPainting.push_back(painting);
    return weekly;
}

// Compares what a round trip has to keep. numberOfPaintingDone and numberOfStars are not compared,
// because the serialiser leaves them out; the database round trip test checks them by themselves.
void expectSameDatabase(const PaintingsSO& a, const PaintingsSO& b) {
    EXPECT_EQ(a.textKey, b.textKey);
    EXPECT_EQ(a.groupDifficultyTextKey, b.groupDifficultyTextKey);
    EXPECT_EQ(a.galleryTextKey, b.galleryTextKey);
    EXPECT_EQ(a.numberOfPaintingPerGallery, b.numberOfPaintingPerGallery);
    EXPECT_EQ(a.numberOfDifficulties, b.numberOfDifficulties);
    EXPECT_EQ(a.numberOfGalleries, b.numberOfGalleries);
    EXPECT_EQ(a.numberOfPaintingLineOnGallery, b.numberOfPaintingLineOnGallery);
    // EXPECT_EQ compares floats with ==, without a tolerance, so a serialiser that rounds or goes
    // through text with too few digits fails here and on the colours.
    EXPECT_EQ(a.defaultPaintingPixelSize, b.defaultPaintingPixelSize);
    EXPECT_EQ(a.selectedPaintingPixelSize, b.selectedPaintingPixelSize);
    EXPECT_EQ(a.paintingGroup, b.paintingGroup);
    // The loop indexes both lists with the size of the first, so a size mismatch has to stop here.
    // ASSERT_EQ only returns from this helper; the calling test carries on after it.
    ASSERT_EQ(a.listOfPainting.size(), b.listOfPainting.size());
    for (std::size_t p = 0; p < a.listOfPainting.size(); ++p) {
        const PaintingStructClass& x = a.listOfPainting[p];
        const PaintingStructClass& y = b.listOfPainting[p];
        EXPECT_EQ(x.id, y.id);
        EXPECT_EQ(x.numberOfColumn, y.numberOfColumn);
        ASSERT_EQ(x.levelsStruct.size(), y.levelsStruct.size());
        for (std::size_t l = 0; l < x.levelsStruct.size(); ++l) {
            EXPECT_EQ(x.levelsStruct[l].id, y.levelsStruct[l].id);
            EXPECT_EQ(x.levelsStruct[l].colors, y.levelsStruct[l].colors);
            EXPECT_EQ(x.levelsStruct[l].backgroundColor, y.levelsStruct[l].backgroundColor);
            EXPECT_EQ(x.levelsStruct[l].numberOfColumns, y.levelsStruct[l].numberOfColumns);
            EXPECT_EQ(x.levelsStruct[l].slots, y.levelsStruct[l].slots);
        }
    }
}

// A profile in which every saved field differs from its default.
PlayerInfo busyProfile() {
    // Since the values are not the defaults, a field that a serialiser forgets comes back as its
    // default and fails the comparison. A new saved field needs a line here and one in
    // expectSameProfile, or its loss goes unnoticed.
    PlayerInfo p;
    p.sardines = 123456;
    p.magicPaintBrushNumber = 7;
    p.tutoState = 5;
    p.coins = 4321;
    p.catCustoIndex = 11;
    p.hatCustoIndex = 12;
    p.collarCustoIndex = 13;
    p.animationCustoIndex = 14;
    p.themeIndex = 3;
    p.colorBlind = true;
    // Only entries 0 and 3 are initialised, and with different arguments. Entries 1, 2 and 4 stay
    // as constructed, so the list mixes both states and an entry that moves to another index is
    // noticed.
    p.paintingsData.assign(5, PaintingSaveData());
    p.paintingsData[0].Init(4, 2);
    p.paintingsData[0].SetLevelTime(2, 77);
    p.paintingsData[0].hasDonePainting[1] = true;
    p.paintingsData[3].Init(9, 1);
    // The ownership flags are set by index and the lists are not grown here, so PlayerInfo has to
    // create them large enough: index 998 needs at least 999 entries.
    p.catCustoOwned[998] = true;
    p.hatCustoOwned[0] = true;
    p.collarCustoOwned[5] = true;
    p.themeOwned[3] = true;
    p.continueLevelSaveData = {42, 3, 95, "0129", Constants_quilmar::FRESCO_PAINTING, 2, 6};
    p.boxCustoOwned[7] = true;
    p.boxCustoIndex = 7;
    // Food counts up and chests count down, so mixing up these two arrays of equal length changes
    // the result.
    p.foodOwned = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    p.chestOwned = {9, 8, 7, 6, 5, 4, 3, 2, 1};
    p.playTime = 3600;
    p.coinsCollected = 55;
    p.eatenFish = 66;
    p.coinsEarnedSinceBegining = 77;
    p.goldenTilesHit = 88;
    p.previousWeek = 31;
    p.achievementsArray[4] = Achievements(4, 40, 40, true);
    p.hasShownTutoHelp = true;
    p.hasShownTutoMagic = true;
    p.versionNumber = "2.3.4";
    p.dezovaOwned[15] = true;
    p.glassesCustoIndex = 9;
    p.glassesCustoOwned[9] = true;
    p.isRandom = true;
    p.isRandomPro = true;
    p.randomPoints = 250;
    p.randomTurn = 4;
    p.randomBestPoints = 900;
    p.currentfaction = 2;
    p.currentFactionScore = 1200;
    p.playerGotInformedAboutTheConnexion = true;
    p.quilmaniaTickets = 3;
    p.gotStoryReward = true;
    return p;
}

// Must list each saved field of the profile. Fields that live only at run time, such as level or
// currentYear, are left out and have a test of their own.
void expectSameProfile(const PlayerInfo& a, const PlayerInfo& b) {
    EXPECT_EQ(a.sardines, b.sardines);
    EXPECT_EQ(a.magicPaintBrushNumber, b.magicPaintBrushNumber);
    EXPECT_EQ(a.tutoState, b.tutoState);
    EXPECT_EQ(a.coins, b.coins);
    EXPECT_EQ(a.catCustoIndex, b.catCustoIndex);
    EXPECT_EQ(a.hatCustoIndex, b.hatCustoIndex);
    EXPECT_EQ(a.collarCustoIndex, b.collarCustoIndex);
    EXPECT_EQ(a.animationCustoIndex, b.animationCustoIndex);
    EXPECT_EQ(a.themeIndex, b.themeIndex);
    EXPECT_EQ(a.colorBlind, b.colorBlind);
    // The sizes are asserted first because the loop reads both lists at the same index.
    ASSERT_EQ(a.paintingsData.size(), b.paintingsData.size());
    for (std::size_t g = 0; g < a.paintingsData.size(); ++g) {
        EXPECT_EQ(a.paintingsData[g].timePerLevel, b.paintingsData[g].timePerLevel);
        EXPECT_EQ(a.paintingsData[g].hasDonePainting, b.paintingsData[g].hasDonePainting);
    }
    EXPECT_EQ(a.catCustoOwned, b.catCustoOwned);
    EXPECT_EQ(a.hatCustoOwned, b.hatCustoOwned);
    EXPECT_EQ(a.collarCustoOwned, b.collarCustoOwned);
    EXPECT_EQ(a.themeOwned, b.themeOwned);
    const ContinueLevelSaveData& x = a.continueLevelSaveData;
    const ContinueLevelSaveData& y = b.continueLevelSaveData;
    EXPECT_EQ(x.continueLevelId, y.continueLevelId);
    EXPECT_EQ(x.continuePaintingId, y.continuePaintingId);
    EXPECT_EQ(x.continueLevelTime, y.continueLevelTime);
    EXPECT_EQ(x.continueLevelSlots, y.continueLevelSlots);
    EXPECT_EQ(x.continueLevelPaintingGroup, y.continueLevelPaintingGroup);
    EXPECT_EQ(x.continueLevelBackgroundIndex, y.continueLevelBackgroundIndex);
    EXPECT_EQ(x.continueLevelCoins, y.continueLevelCoins);
    EXPECT_EQ(a.boxCustoOwned, b.boxCustoOwned);
    EXPECT_EQ(a.boxCustoIndex, b.boxCustoIndex);
    EXPECT_EQ(a.foodOwned, b.foodOwned);
    EXPECT_EQ(a.chestOwned, b.chestOwned);
    EXPECT_EQ(a.playTime, b.playTime);
    EXPECT_EQ(a.coinsCollected, b.coinsCollected);
    EXPECT_EQ(a.eatenFish, b.eatenFish);
    EXPECT_EQ(a.coinsEarnedSinceBegining, b.coinsEarnedSinceBegining);
    EXPECT_EQ(a.goldenTilesHit, b.goldenTilesHit);
    EXPECT_EQ(a.previousWeek, b.previousWeek);
    ASSERT_EQ(a.achievementsArray.size(), b.achievementsArray.size());
    for (std::size_t i = 0; i < a.achievementsArray.size(); ++i) {
        EXPECT_EQ(a.achievementsArray[i].id, b.achievementsArray[i].id);
        EXPECT_EQ(a.achievementsArray[i].currentValue, b.achievementsArray[i].currentValue);
        EXPECT_EQ(a.achievementsArray[i].thresholdValue, b.achievementsArray[i].thresholdValue);
        EXPECT_EQ(a.achievementsArray[i].giftWasOpened, b.achievementsArray[i].giftWasOpened);
    }
    EXPECT_EQ(a.hasShownTutoHelp, b.hasShownTutoHelp);
    EXPECT_EQ(a.hasShownTutoMagic, b.hasShownTutoMagic);
    EXPECT_EQ(a.versionNumber, b.versionNumber);
    EXPECT_EQ(a.dezovaOwned, b.dezovaOwned);
    EXPECT_EQ(a.glassesCustoIndex, b.glassesCustoIndex);
    EXPECT_EQ(a.glassesCustoOwned, b.glassesCustoOwned);
    EXPECT_EQ(a.isRandom, b.isRandom);
    EXPECT_EQ(a.isRandomPro, b.isRandomPro);
    EXPECT_EQ(a.randomPoints, b.randomPoints);
    EXPECT_EQ(a.randomTurn, b.randomTurn);
    EXPECT_EQ(a.randomBestPoints, b.randomBestPoints);
    EXPECT_EQ(a.currentfaction, b.currentfaction);
    EXPECT_EQ(a.currentFactionScore, b.currentFactionScore);
    EXPECT_EQ(a.playerGotInformedAboutTheConnexion, b.playerGotInformedAboutTheConnexion);
    EXPECT_EQ(a.quilmaniaTickets, b.quilmaniaTickets);
    EXPECT_EQ(a.gotStoryReward, b.gotStoryReward);
}

LocalInfo busySettings() {
    // Settings whose values mostly differ from the fallbacks tested further down, for example
    // consentAds, which is false here and falls back to true.
    LocalInfo s;
    s.currentBrimselWeek = 12;
    s.currentBrimselWeekDownloaded = 11;
    s.batterySaverOn = true;
    s.musicOn = false;
    s.soundOn = false;
    s.lastAdTimer = 345;
    s.mail = "cat@example.org";
    s.infoDisplayed = "msg_3";
    s.authprovider = 3;
    // The empty string in the middle checks that an empty item keeps its place in the list and is
    // not skipped.
    s.listOfItemOnlineShop = {"hat_red", "", "collar_gold"};
    s.recolorOn = true;
    s.adDateTime = 638000000000000000;
    s.brimselPaintingSo = std::make_shared<PaintingsSO>(weeklyDatabase());
    s.hideCoinHint = true;
    s.backgroundIndex = 4;
    // 5000000000 does not fit in 32 bits, and neither do adDateTime and currentMadnessScore, so a
    // serialiser that narrows them loses the value. itemVersionNumber at 4000000000 lies above the
    // signed 32-bit maximum of 2147483647 but still fits unsigned, which catches a signed
    // conversion.
    s.oldBrimselTime = 5000000000LL;
    s.oldBrimselWeek = 10;
    s.itemVersionNumber = 4000000000u;
    s.notchOn = true;
    s.event_id = 17;
    s.noNews = true;
    s.noOffers = true;
    s.currentSeason = "Pirate";
    s.currentMadnessScore = 9000000000LL;
    s.needToSendMadnessScore = true;
    s.simpleStoryNumber = 8;
    s.isStory = true;
    s.sellDataAds = true;
    s.consentAds = false;
    s.didAsk = true;
    s.itemVersionNumber_2 = 21;
    s.showPaintingGrid = true;
    return s;
}

void expectSameSettings(const LocalInfo& a, const LocalInfo& b) {
    EXPECT_EQ(a.currentBrimselWeek, b.currentBrimselWeek);
    EXPECT_EQ(a.currentBrimselWeekDownloaded, b.currentBrimselWeekDownloaded);
    EXPECT_EQ(a.batterySaverOn, b.batterySaverOn);
    EXPECT_EQ(a.musicOn, b.musicOn);
    EXPECT_EQ(a.soundOn, b.soundOn);
    EXPECT_EQ(a.lastAdTimer, b.lastAdTimer);
    EXPECT_EQ(a.mail, b.mail);
    EXPECT_EQ(a.infoDisplayed, b.infoDisplayed);
    EXPECT_EQ(a.authprovider, b.authprovider);
    EXPECT_EQ(a.listOfItemOnlineShop, b.listOfItemOnlineShop);
    EXPECT_EQ(a.recolorOn, b.recolorOn);
    EXPECT_EQ(a.adDateTime, b.adDateTime);
    // Both sides must have a database or both must lack one. Stopping here on a mismatch keeps the
    // next line from dereferencing a null pointer in b. The contents are compared, not the
    // pointers, as a read creates its own object.
    ASSERT_EQ(a.brimselPaintingSo == nullptr, b.brimselPaintingSo == nullptr);
    if (a.brimselPaintingSo) expectSameDatabase(*a.brimselPaintingSo, *b.brimselPaintingSo);
    EXPECT_EQ(a.hideCoinHint, b.hideCoinHint);
    EXPECT_EQ(a.backgroundIndex, b.backgroundIndex);
    EXPECT_EQ(a.oldBrimselTime, b.oldBrimselTime);
    EXPECT_EQ(a.oldBrimselWeek, b.oldBrimselWeek);
    EXPECT_EQ(a.itemVersionNumber, b.itemVersionNumber);
    EXPECT_EQ(a.notchOn, b.notchOn);
    EXPECT_EQ(a.event_id, b.event_id);
    EXPECT_EQ(a.noNews, b.noNews);
    EXPECT_EQ(a.noOffers, b.noOffers);
    EXPECT_EQ(a.currentSeason, b.currentSeason);
    EXPECT_EQ(a.currentMadnessScore, b.currentMadnessScore);
    EXPECT_EQ(a.needToSendMadnessScore, b.needToSendMadnessScore);
    EXPECT_EQ(a.simpleStoryNumber, b.simpleStoryNumber);
    EXPECT_EQ(a.isStory, b.isStory);
    EXPECT_EQ(a.sellDataAds, b.sellDataAds);
    EXPECT_EQ(a.consentAds, b.consentAds);
    EXPECT_EQ(a.didAsk, b.didAsk);
    EXPECT_EQ(a.itemVersionNumber_2, b.itemVersionNumber_2);
    EXPECT_EQ(a.showPaintingGrid, b.showPaintingGrid);
}

}  // namespace

// --- Round trips.

TEST_F(Serialisers, RegistryCoversEveryRecordKindOnce) {
    EXPECT_TRUE(SaveTypeRegistry::IsRegistered(types));
    const std::size_t count = types.size();
    // The count is exact, so adding or removing a record kind means changing this number as well.
    EXPECT_EQ(count, 12u);
    const auto* before = &types.get<PlayerInfo>();
    // Registering again must neither add an entry nor replace one, which is why the address of the
    // profile serialiser is compared as well as the size.
    SaveTypeRegistry::Register(types);
    EXPECT_EQ(types.size(), count);
    EXPECT_EQ(&types.get<PlayerInfo>(), before);
}

TEST_F(Serialisers, ProfileRoundTripKeepsEverySavedField) {
    const PlayerInfo written = busyProfile();
    PlayerInfo read;
    decodeInto(encode(written), read);
    expectSameProfile(read, written);
}

TEST_F(Serialisers, ProfileReadKeepsRunTimeFieldsOfTheRecordItFills) {
    PlayerInfo written = busyProfile();
    // None of these three is saved: the reader ends up with 1, 0 and false, not with the 40, 99
    // and true that the written profile held.
    written.level = 40;
    written.sardineToAddTmp = 99;
    written.oldPlayer = true;
    PlayerInfo read;
    // Set on the target before the read. It is still 9 afterwards, so the read fills the record in
    // place and does not replace it with a new one.
    read.currentYear = 9;
    decodeInto(encode(written), read);
    EXPECT_EQ(read.level, 1);
    EXPECT_EQ(read.sardineToAddTmp, 0);
    EXPECT_FALSE(read.oldPlayer);
    EXPECT_EQ(read.currentYear, 9);
}

TEST_F(Serialisers, SettingsRoundTripKeepsEverySavedFieldAndTheWeeklyDatabase) {
    const LocalInfo written = busySettings();
    LocalInfo read;
    decodeInto(encode(written), read);
    expectSameSettings(read, written);
    EXPECT_NE(read.brimselPaintingSo, written.brimselPaintingSo);  // a fresh database object
}

TEST_F(Serialisers, SettingsWithoutAWeeklyDatabaseReadWithoutOne) {
    LocalInfo written = busySettings();
    written.brimselPaintingSo = nullptr;
    LocalInfo read;
    // The target starts with a database, so the null afterwards shows that the read actively
    // clears it and does not just leave the field alone.
    read.brimselPaintingSo = std::make_shared<PaintingsSO>();
    decodeInto(encode(written), read);
    EXPECT_EQ(read.brimselPaintingSo, nullptr);
    EXPECT_TRUE(read.showPaintingGrid);  // the values after it still read
}

TEST_F(Serialisers, TextTableKeepsAllSixLanguages) {
    TextDataSO table;
    // The first row has a different text in each column, even if only by case ("play" and "Play")
    // or one letter ("Spielen" and "Spelen"), so two swapped languages don't pass. The second row
    // has blank translations and must still count as a row.
    table.listOfLanguageStruct = {{"play", "Jouer", "Play", "Jugar", "Spielen", "Spelen", "Spill"},
                                  {"empty", "", "", "", "", "", ""}};
    const TextDataSO read = decode<TextDataSO>(encode(table));
    ASSERT_EQ(read.listOfLanguageStruct.size(), 2u);
    const LanguageStructClass& row = read.listOfLanguageStruct[0];
    EXPECT_EQ(row.Name, "play");
    EXPECT_EQ(row.Fr, "Jouer");
    EXPECT_EQ(row.En, "Play");
    EXPECT_EQ(row.Sp, "Jugar");
    EXPECT_EQ(row.Ge, "Spielen");
    EXPECT_EQ(row.Du, "Spelen");
    EXPECT_EQ(row.No, "Spill");
}

TEST_F(Serialisers, PaintingDatabaseRoundTripLeavesItsCountsOut) {
    PaintingsSO written = weeklyDatabase();
    written.numberOfPaintingDone = 3;
    written.numberOfStars = 20;
    const PaintingsSO read = decode<PaintingsSO>(encode(written));
    expectSameDatabase(read, written);
    // 3 and 20 were written into the record but come back as 0, so neither count is part of the
    // saved body.
    EXPECT_EQ(read.numberOfPaintingDone, 0);
    EXPECT_EQ(read.numberOfStars, 0);
}

TEST_F(Serialisers, ScreenSwitcherStateRoundTripsAndTheLevelDatabaseStoresNothing) {
    const ScreensManagerSaveState state{-340.5f, false, true, 61};
    EXPECT_EQ(decode<ScreensManagerSaveState>(encode(state)), state);
    // The level database writes no value at all, so its body has a length of zero.
    EXPECT_TRUE(encode(LevelsSO()).empty());
}

TEST_F(Serialisers, DatabaseThatFailsHalfWayKeepsItsOwnContent) {
    const std::string body = encode(weeklyDatabase());
    PaintingsSO database;
    database.textKey = "built-in";
    database.numberOfGalleries = 6;
    // Ten complete values precede the missing one, so the read fails after much of the body was
    // available. The target must still be unchanged, which means decoded values may only reach it
    // once the whole read has succeeded.
    EXPECT_THROW(decodeInto(firstValues(body, 10), database), InvalidDataError);
    EXPECT_EQ(database.textKey, "built-in");
    EXPECT_EQ(database.numberOfGalleries, 6);
}

TEST_F(Serialisers, ADatabaseWithValuesOutOfRangeReadsAsDamaged) {
    // What the file says is written as is; the read refuses it whole.
    PaintingsSO hostile = weeklyDatabase();
    // INT32_MAX is a valid integer, so the refusal has to come from a check on its size and not
    // from decoding. The -7 below plays the same part for the painting group.
    hostile.numberOfPaintingPerGallery = INT32_MAX;
    PaintingsSO badGroup = weeklyDatabase();
    badGroup.paintingGroup = static_cast<Constants_quilmar::PAINTING_GROUP>(-7);
    for (const PaintingsSO& written : {hostile, badGroup}) {
        PaintingsSO database;
        database.textKey = "built-in";
        EXPECT_THROW(decodeInto(encode(written), database), InvalidDataError);
        EXPECT_EQ(database.textKey, "built-in");
        EXPECT_TRUE(database.listOfPainting.empty());
    }
}

// --- Older and damaged records.

TEST_F(Serialisers, ProfilesOfEarlierVersionsReadWithTheirFallbacks) {
    PlayerInfo full = busyProfile();
    // Stores only ids 0 to 2. Entry 4, changed by busyProfile, is therefore never in the body, and
    // whatever the read shows from index 3 on was filled in by the reader.
    full.achievementsArray.resize(3);
    const std::string body = encode(full);

    // One cut of the same body: how many values remain, whether the read succeeds, and what the
    // result must look like. Cases that must fail carry no check, and the loop moves on before
    // calling it, since calling an empty std::function throws.
    struct Case {
        std::size_t values;
        bool reads;
        std::function<void(const PlayerInfo&)> check;
    };
    const std::vector<bool> noItems(999, false);
    const std::vector<int> starter{29, 29, 0, 0, 0, 0, 0, 0, 0};
    // A cut after 26 values fails and one after 27 reads, so value 27 is the last one a profile
    // must have. The later cuts land where a fallback begins or in the middle of a group of values
    // that are read together.
    const Case cases[] = {
        {12, false, nullptr},  // collars, themes, the level in progress and the statistics are required
        {16, false, nullptr},
        {26, false, nullptr},
        {27, true,
         [&](const PlayerInfo& p) {
             // previousWeek still comes from the body, while the fields below it come from
             // fallbacks.
             EXPECT_EQ(p.previousWeek, 31);
             ASSERT_EQ(p.achievementsArray.size(), 20u);
             // The list is rebuilt to 20 entries with a progress of 0. The threshold of 40 can't
             // come from the body, which has no achievements at this cut.
             EXPECT_EQ(p.achievementsArray[4].thresholdValue, 40);
             EXPECT_EQ(p.achievementsArray[4].currentValue, 0);
             EXPECT_FALSE(p.hasShownTutoHelp || p.hasShownTutoMagic);
             EXPECT_EQ(p.versionNumber, "0");
             EXPECT_EQ(p.dezovaOwned, noItems);
             EXPECT_EQ(p.glassesCustoIndex, 0);
             EXPECT_EQ(p.glassesCustoOwned, noItems);
             EXPECT_FALSE(p.isRandom || p.isRandomPro);
             EXPECT_EQ(p.randomPoints, 0);
             EXPECT_EQ(p.currentfaction, 0);
             EXPECT_EQ(p.quilmaniaTickets, 0);
             EXPECT_FALSE(p.gotStoryReward);
         }},
        {28, true,
         [](const PlayerInfo& p) {
             ASSERT_EQ(p.achievementsArray.size(), 20u);  // 3 stored, 17 completed
             for (int id = 3; id < 20; ++id) {
                 EXPECT_EQ(p.achievementsArray[id].id, id);
                 EXPECT_EQ(p.achievementsArray[id].currentValue, 0);
             }
             EXPECT_FALSE(p.hasShownTutoHelp);
         }},
        {29, true, [](const PlayerInfo& p) { EXPECT_FALSE(p.hasShownTutoHelp || p.hasShownTutoMagic); }},
        {33, true,
         [&](const PlayerInfo& p) {
             // The flags from the body are still there although the glasses after them fall back:
             // a failed group does not undo values already read.
             EXPECT_TRUE(p.dezovaOwned[15]);
             EXPECT_EQ(p.glassesCustoIndex, 0);  // shares one attempt with the glasses flags
             EXPECT_EQ(p.glassesCustoOwned, noItems);
         }},
        {40, true,
         [](const PlayerInfo& p) {
             EXPECT_EQ(p.randomBestPoints, 900);
             EXPECT_EQ(p.currentfaction, 0);  // shares one attempt with the faction score
             EXPECT_EQ(p.currentFactionScore, 0);
         }},
        {43, true,
         [](const PlayerInfo& p) {
             // The tickets are the last value left by this cut, and only the story reward after
             // them is missing.
             EXPECT_EQ(p.quilmaniaTickets, 3);
             EXPECT_FALSE(p.gotStoryReward);
         }},
    };
    engine::LogCapture log;
    for (const Case& c : cases) {
        // The cases share the same expectations, so a failure message needs the number of values
        // to tell which cut it came from.
        SCOPED_TRACE(c.values);
        PlayerInfo read;
        if (!c.reads) {
            EXPECT_THROW(decodeInto(firstValues(body, c.values), read), InvalidDataError);
            continue;
        }
        decodeInto(firstValues(body, c.values), read);
        EXPECT_EQ(read.sardines, 123456);
        EXPECT_EQ(read.foodOwned, std::vector<int>({1, 2, 3, 4, 5, 6, 7, 8, 9}));
        c.check(read);
    }
}

TEST_F(Serialisers, FoodAndChestsOfAnOlderProfileStartAtTwentyNineOfTheFirstTwoKinds) {
    PlayerInfo written = busyProfile();
    // An empty food list is a valid value but still gets the starting amounts. The chest list has
    // 12 entries and keeps all of them, so a longer list is not trimmed to 9.
    written.foodOwned.clear();
    written.chestOwned.assign(12, 4);
    PlayerInfo read;
    decodeInto(encode(written), read);
    EXPECT_EQ(read.foodOwned, std::vector<int>({29, 29, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(read.chestOwned, std::vector<int>(12, 4));

    // A food array that cannot be decoded takes the same fallback and the reading goes on.
    const std::string body = withValue(encode(busyProfile()), 20, encodeValue([](SaveWriter& w) { w.writeString("x"); }));
    PlayerInfo damaged;
    decodeInto(body, damaged);
    EXPECT_EQ(damaged.foodOwned, std::vector<int>({29, 29, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(damaged.chestOwned, busyProfile().chestOwned);
    EXPECT_TRUE(damaged.gotStoryReward);
}

TEST_F(Serialisers, LongAchievementListsStayAndShortGlassesArraysWiden) {
    PlayerInfo written = busyProfile();
    // Adds ids 20 to 24 to the usual 20 achievements. All 25 must come back, so 20 is a minimum
    // for the list and not a limit.
    for (int id = 20; id < 25; ++id) written.achievementsArray.emplace_back(id, 1, 0, false);
    // Only 10 flags are stored. The read pads them with false to 999: index 9 keeps its stored
    // true and index 10 is the first one added.
    written.glassesCustoOwned.assign(10, false);
    written.glassesCustoOwned[9] = true;
    PlayerInfo read;
    decodeInto(encode(written), read);
    EXPECT_EQ(read.achievementsArray.size(), 25u);
    ASSERT_EQ(read.glassesCustoOwned.size(), 999u);
    EXPECT_TRUE(read.glassesCustoOwned[9]);
    EXPECT_FALSE(read.glassesCustoOwned[10]);
}

TEST_F(Serialisers, AFailingLevelInProgressFailsTheWholeProfile) {
    // Value 17 holds a level in progress that stops after its fourth value.
    const std::string payload = firstValues(encode(busyProfile().continueLevelSaveData), 4);
    // Builds the nested value by hand in the layout offsetAfter relies on: kind byte, 32-bit
    // length, payload. The length matches the shortened payload, so the outer body stays intact
    // and only the inner record lacks its fifth value. Unlike the food array, this value has no
    // fallback, so the error must reach the caller.
    std::string value;
    value.push_back(static_cast<char>(engine::SaveValueKind::Record));
    engine::bytecodec::putU32(value, static_cast<std::uint32_t>(payload.size()));
    value += payload;
    PlayerInfo read;
    EXPECT_THROW(decodeInto(withValue(encode(busyProfile()), 17, value), read), InvalidDataError);
}

TEST_F(Serialisers, LevelsInProgressOfEarlierVersionsHaveNoBackgroundOrCoins) {
    const ContinueLevelSaveData full{42, 3, 95, "0129", Constants_quilmar::FRESCO_PAINTING, 2, 6};
    const std::string body = encode(full);
    // Five values are the minimum, ending with the painting group. The sixth adds the background,
    // here 2, and the seventh the coins; each is optional by itself, so a cut after six keeps the
    // background.
    const ContinueLevelSaveData old = decode<ContinueLevelSaveData>(firstValues(body, 5));
    EXPECT_EQ(old.continueLevelId, 42);
    EXPECT_EQ(old.continuePaintingId, 3);
    EXPECT_EQ(old.continueLevelSlots, "0129");
    EXPECT_EQ(old.continueLevelBackgroundIndex, 0);
    EXPECT_EQ(old.continueLevelCoins, 0);
    EXPECT_EQ(decode<ContinueLevelSaveData>(firstValues(body, 6)).continueLevelBackgroundIndex, 2);
    EXPECT_THROW(decode<ContinueLevelSaveData>(firstValues(body, 4)), InvalidDataError);
}

TEST_F(Serialisers, TextRowsOfEarlierVersionsHaveOnlyFrenchAndEnglish) {
    const std::string row = encode(LanguageStructClass{"play", "Jouer", "Play", "Jugar", "Spielen", "Spelen", "Spill"});
    // The three values are the name, French and English. The four later languages come back empty,
    // while a row without English is rejected.
    const LanguageStructClass old = decode<LanguageStructClass>(firstValues(row, 3));
    EXPECT_EQ(old.Fr, "Jouer");
    EXPECT_EQ(old.En, "Play");
    EXPECT_TRUE(old.Sp.empty() && old.Ge.empty() && old.Du.empty() && old.No.empty());
    EXPECT_THROW(decode<LanguageStructClass>(firstValues(row, 2)), InvalidDataError);
}

TEST_F(Serialisers, SettingsOfEarlierVersionsReadWithTheirFallbacks) {
    const std::string body = encode(busySettings());
    // Has to exist before the reads, because the log checks below look for messages written while
    // the fallbacks are applied.
    engine::LogCapture log;

    LocalInfo old;
    // Eleven values, ending with the shop list, are the least that reads; the cut after ten at the
    // end of the test throws. Not all fallbacks are zero or false: hideCoinHint and consentAds
    // become true and the season becomes "no_season".
    decodeInto(firstValues(body, 11), old);
    EXPECT_EQ(old.listOfItemOnlineShop, busySettings().listOfItemOnlineShop);
    EXPECT_FALSE(old.recolorOn);
    EXPECT_EQ(old.adDateTime, 0);
    EXPECT_EQ(old.brimselPaintingSo, nullptr);
    EXPECT_TRUE(old.hideCoinHint);
    EXPECT_EQ(old.backgroundIndex, 0);
    EXPECT_EQ(old.oldBrimselTime, 0);
    EXPECT_EQ(old.itemVersionNumber, 0u);
    EXPECT_FALSE(old.notchOn || old.noNews || old.noOffers);
    EXPECT_EQ(old.currentSeason, "no_season");
    EXPECT_EQ(old.currentMadnessScore, 0);
    EXPECT_EQ(old.simpleStoryNumber, 0);
    EXPECT_FALSE(old.sellDataAds || old.didAsk || old.showPaintingGrid);
    EXPECT_TRUE(old.consentAds);
    EXPECT_EQ(old.itemVersionNumber_2, 0u);
    EXPECT_TRUE(log.contains("Errrrrrorrr"));
    EXPECT_TRUE(log.contains("Error"));

    LocalInfo partly;
    // This cut leaves itemVersionNumber whole but the group of season, score and flag incomplete.
    // If one of the three is missing, all of them take their fallbacks, so a season is never
    // paired with a score that was not read with it.
    decodeInto(firstValues(body, 25), partly);
    EXPECT_EQ(partly.itemVersionNumber, 4000000000u);
    EXPECT_EQ(partly.currentSeason, "no_season");  // one attempt with the score and the flag
    EXPECT_EQ(partly.currentMadnessScore, 0);

    LocalInfo tooOld;
    EXPECT_THROW(decodeInto(firstValues(body, 10), tooOld), InvalidDataError);
}

TEST_F(Serialisers, AnUndecodableSettingTakesItsFallbackAndTheNextValuesStillRead) {
    const std::string body =
        withValue(encode(busySettings()), 12, encodeValue([](SaveWriter& w) { w.writeString("true"); }));
    engine::LogCapture log;
    LocalInfo read;
    decodeInto(body, read);
    EXPECT_FALSE(read.recolorOn);
    EXPECT_TRUE(log.contains("Errrrrrorrr"));
    EXPECT_EQ(read.adDateTime, 638000000000000000);
    ASSERT_NE(read.brimselPaintingSo, nullptr);
    EXPECT_EQ(read.brimselPaintingSo->textKey, "brimsel");
    EXPECT_TRUE(read.showPaintingGrid);
}

TEST_F(Serialisers, ThePasswordSlotIsWrittenEmptyAndWhatAnOldFileHoldsThereIsDropped) {
    const std::string body = encode(busySettings());
    // Cuts out value 8 together with its header, so the comparison covers the kind and the length
    // as well as the text.
    const std::string slot = body.substr(offsetAfter(body, 7), offsetAfter(body, 8) - offsetAfter(body, 7));
    EXPECT_EQ(slot, encodeValue([](SaveWriter& w) { w.writeString(""); }));

    const std::string withPassword =
        withValue(body, 8, encodeValue([](SaveWriter& w) { w.writeString("hunter2"); }));
    LocalInfo read;
    decodeInto(withPassword, read);
    // The values on both sides of the slot must be right: the reader has to consume the slot even
    // though it drops the content, or infoDisplayed would receive the old text. Encoding the
    // result again then shows that the text was not carried along in any other field.
    EXPECT_EQ(read.mail, "cat@example.org");
    EXPECT_EQ(read.infoDisplayed, "msg_3");
    EXPECT_EQ(encode(read).find("hunter2"), std::string::npos);
}
