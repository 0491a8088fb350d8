/*
 * Builds painting databases from level documents on disk, and checks how opening the level
 * selection fits a profile's progress lists to the number of levels. Both tests put a LocalInfo
 * into the recorded data context before the code that needs it runs. The second test writes its
 * own documents to a temporary folder, and its later steps build on each other: the basic database
 * filled by CreateLevels is the one that ImportBasicLevel refreshes and ImportBasicLevels empties.
 */
#include <gtest/gtest.h>

#include "data/ContentManager.h"
#include "data/LocalInfo.h"
#include "data/PaintingSaveData.h"
#include "data/PlayerInfo.h"
#include "data/PrepareLevelSelection.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/storage/Storage.h"
#include "support/RecordingDataContext.h"
#include "support/TempFolder.h"

using C = Constants_quilmar;

namespace {

// Makes a 5 x 5 level with two colours, the first on cell 24 and the second on markedCell. The
// second colour shows up as '1' in the level's slots, so its index tells which document was read:
// document(7) puts it at 7.
std::string document(int markedCell) {
    std::string text = R"(<?xml version="1.0"?><level><colors>24</colors><colors>)" + std::to_string(markedCell) + "</colors>";
    for (int i = 0; i < 5; ++i) text += "<line/><column/>";
    return text + "</level>";
}

}  // namespace

TEST(PrepareLevelSelection, PadsTheYearsBasicAndFrescoProgressOnly) {
    RecordingDataContext recorded;
    engine::Scene scene;
    auto& content = scene.createObject("content").addComponent<ContentManager>(ZARNIKEL_ASSETS_DIR);
    LocalInfo settings;
    recorded.context.localInfo = &settings;
    PlayerInfo profile;
    recorded.context.profile = &profile;
    for (auto& record : profile.paintingsData) record = PaintingSaveData{};
    // Ten times are enough that the empty done list alone starts no padding, which the check on
    // hasDonePainting below pins down.
    profile.paintingsData[C::FRESCO_PAINTING].timePerLevel.assign(10, -1);  // long enough, done list short
    profile.paintingsData[C::STORY_PAINTING].timePerLevel.clear();

    scene.createObject("levelSelection").addComponent<PrepareLevelSelection>();
    // The lists are checked only after the scene has run for a moment, so work the component does
    // in its first frames is included.
    scene.runFor(0.1);
    EXPECT_EQ(profile.paintingsData[C::BASIC_PAINTING].timePerLevel.size(),
              static_cast<std::size_t>(content.defaultBasicPaintingSO->GetNumberOfLevel()));
    EXPECT_EQ(profile.paintingsData[C::BASIC_PAINTING].hasDonePainting.size(),
              static_cast<std::size_t>(content.defaultBasicPaintingSO->GetNumberOfPainting()));
    EXPECT_EQ(profile.paintingsData[C::YEARS_PAINTING].timePerLevel.size(), 18u);
    EXPECT_TRUE(profile.paintingsData[C::FRESCO_PAINTING].hasDonePainting.empty()) << "left alone";
    EXPECT_TRUE(profile.paintingsData[C::STORY_PAINTING].timePerLevel.empty());
}

TEST(ContentTools, PaintingsFromResourceDocuments) {
    TempFolder assets;
    engine::Storage files(assets.path());
    // Number 3 is left out, so document 4 moves up to index 2 of the painting. Its id is still 13,
    // which fits nine ids per painting: 9 for painting 1, plus 4. An id follows the document's
    // number, not its place in the list.
    for (int i : {1, 2, 4, 5, 6, 7, 8, 9}) ASSERT_TRUE(files.writeAtomic("Week/w27_" + std::to_string(i) + ".xml", document(i)));
    ASSERT_TRUE(files.writeAtomic("Levels/level_1.txt", document(7)));
    ASSERT_TRUE(files.writeAtomic("Levels/Fresco/level_41.xml", document(3)));
    ASSERT_TRUE(files.writeAtomic("Levels/Fresco/level_42.xml", "not a document"));

    RecordingDataContext recorded;
    engine::LogCapture log;
    engine::Scene scene;
    auto& content = scene.createObject("content").addComponent<ContentManager>(assets.path());
    LocalInfo settings;
    recorded.context.localInfo = &settings;

    PaintingsSO weekly;
    content.CreateBrimselLevels("Week/w27", 2, 3, weekly);
    ASSERT_EQ(weekly.GetNumberOfPainting(), 1);
    EXPECT_EQ(weekly.listOfPainting[0].id, 2);
    ASSERT_EQ(weekly.listOfPainting[0].levelsStruct.size(), 8u) << "the missing third document is skipped";
    EXPECT_EQ(weekly.listOfPainting[0].levelsStruct[2].id, 13);

    PaintingsSO frescoes;
    // Document 42 exists but cannot be read as a level, so it is dropped just like a missing one
    // and the painting keeps level 41.
    content.CreateFrescoLevels(2, 41, 3, 10, 0, frescoes);
    ASSERT_EQ(frescoes.listOfPainting[0].levelsStruct.size(), 1u);
    EXPECT_EQ(frescoes.listOfPainting[0].levelsStruct[0].id, 41);

    content.CreateLevels("Levels/level_1", 1, 1, *settings.basicPaintingSo);
    ASSERT_EQ(settings.basicPaintingSo->GetNumberOfPainting(), 1);
    // Emptying the slots first proves that ImportBasicLevel reads the document again: the '1'
    // found at 7 can then come only from level_1.txt.
    settings.basicPaintingSo->listOfPainting[0].levelsStruct[0].slots.clear();
    content.ImportBasicLevel(1);
    EXPECT_EQ(settings.basicPaintingSo->listOfPainting[0].levelsStruct[0].slots.find('1'), 7u);
    // The count stays at the one painting made above, so a refused name leaves no empty painting
    // behind.
    content.CreateLevels("../outside", 2, 1, *settings.basicPaintingSo);
    EXPECT_EQ(settings.basicPaintingSo->GetNumberOfPainting(), 1) << "a name that climbs out is refused";
    // The bulk import starts the list over instead of adding to it: the painting made above is
    // gone, and this folder yields no new one.
    content.ImportBasicLevels();
    EXPECT_EQ(settings.basicPaintingSo->GetNumberOfPainting(), 0);
}
