/*
 * Checks the settings' defaults, the frame rate set by the battery saver, the databases InitSO
 * replaces and the setters that save. Constructing a LocalInfo already uses the data context, so
 * the context is prepared first.
 */
#include <gtest/gtest.h>

#include "data/LocalInfo.h"
#include "platform/core/Time.h"
#include "support/RecordingDataContext.h"

namespace {

// The settings only hold database references; a stand-in gives one an
// identity without the database itself.
template <class Database>
std::shared_ptr<Database> standIn() {
    // One char gives a unique address, and the returned pointer shares its ownership while posing
    // as a Database. It may be compared but never dereferenced; no Database is built or destroyed.
    auto storage = std::make_shared<char>();
    return std::shared_ptr<Database>(storage, reinterpret_cast<Database*>(storage.get()));
}

}  // namespace

TEST(LocalInfo, NewSettingsHaveTheDeviceDefaultsAndSixtyFrames) {
    RecordingDataContext recorded;
    engine::Time time;
    // Starting from 30 shows that the 60 below is set by constructing the settings.
    time.targetFrameRate = 30;
    recorded.context.engineTime = &time;

    LocalInfo settings;

    EXPECT_EQ(settings.authprovider, -1);
    EXPECT_TRUE(settings.musicOn && settings.soundOn && settings.consentAds);
    EXPECT_EQ(settings.currentSeason, "no_season");
    EXPECT_EQ(settings.infoDisplayed, "no_msg");
    EXPECT_TRUE(settings.listOfItemOnlineShop.empty());
    EXPECT_FALSE(settings.batterySaverOn);
    EXPECT_EQ(time.targetFrameRate, 60);

    settings.setBatterySaverOn(true);
    EXPECT_EQ(time.targetFrameRate, 30);
    EXPECT_EQ(recorded.saves, 0);
}

TEST(LocalInfo, InitSOKeepsAStoredWeeklyDatabaseAndTakesTheOthers) {
    RecordingDataContext recorded;
    ContentDefaults defaults;
    defaults.defaultBasicPaintingSO = standIn<PaintingsSO>();
    defaults.defaultBrimselPaintingSO = standIn<PaintingsSO>();
    defaults.defaultTextDataSO = standIn<TextDataSO>();
    recorded.context.contentDefaults = defaults;

    LocalInfo settings;
    EXPECT_EQ(settings.brimselPaintingSo, defaults.defaultBrimselPaintingSO);
    EXPECT_EQ(settings.basicPaintingSo, defaults.defaultBasicPaintingSO);

    const auto loadedWeekly = standIn<PaintingsSO>();
    settings.brimselPaintingSo = loadedWeekly;
    settings.basicPaintingSo = standIn<PaintingsSO>();
    settings.InitSO();
    // InitSO fills the weekly database only where none is set, but overwrites the basic one even
    // though it was set as well.
    EXPECT_EQ(settings.brimselPaintingSo, loadedWeekly);
    EXPECT_EQ(settings.basicPaintingSo, defaults.defaultBasicPaintingSO);
    EXPECT_EQ(settings.textDataBaseSO, defaults.defaultTextDataSO);
}

TEST(LocalInfo, NewsOptOutSavesAndAdAnswersDoNot) {
    RecordingDataContext recorded;
    LocalInfo settings;
    // consentAds starts as true, so the false given here is what clears it.
    settings.setAdvertisementSetting(true, false, true);
    EXPECT_TRUE(settings.sellDataAds);
    EXPECT_FALSE(settings.consentAds);
    EXPECT_TRUE(settings.DidIAlreadyAskedAboutAds());
    EXPECT_EQ(recorded.saves, 0);
    settings.DoNoMoreNews(true);
    EXPECT_TRUE(settings.noNews);
    EXPECT_EQ(recorded.saves, 1);
}
