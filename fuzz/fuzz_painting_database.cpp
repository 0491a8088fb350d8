// The consumers of a saved level database: its values as the save files hold
// them, unchecked (the reader refuses values out of range; the consumers must
// hold on their own all the same), then its gallery and star arithmetic and
// its thumbnails, as the gallery and level-selection screens use them.
#include "board/PaintThumbnail.h"
#include "data/PaintingSaveData.h"
#include "data/PaintingsSO.h"
#include "data/PlayerInfo.h"
#include "data/SaveTypeRegistry.h"
#include "data/SaveType_PaintingsSO.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/storage/SaveReader.h"
#include "platform/storage/SaveTypes.h"
#include "platform/ui/Image.h"
#include "support/FuzzSupport.h"
#include "support/RecordingDataContext.h"

namespace {

// Members are built in declaration order: the scene must come before the object it creates, and
// the object before the thumbnail added to it.
struct World {
    fuzz::QuietLog quiet;
    engine::SaveTypes types;
    RecordingDataContext recorded;
    PlayerInfo profile;
    engine::Scene scene;
    engine::GameObject& object = scene.createObject("thumbnail");
    PaintThumbnail& thumbnail = object.addComponent<PaintThumbnail>();

    World() {
        // The types are registered once, before any reader is given them.
        SaveTypeRegistry::Register(types);
        recorded.context.profile = &profile;
        thumbnail.paintedImage = &scene.createObject("picture", &object).addComponent<engine::Image>();
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Built on the first input and kept for the later ones, so whatever an input changes in it
    // must be reset below.
    static World world;
    fuzz::QuietLog quiet;
    PaintingsSO database;
    try {
        engine::SaveReader reader(world.types, fuzz::text(data, size), "fuzz");
        database = SaveType_PaintingsSO::ReadValues(reader);
    } catch (const engine::InvalidDataError&) {
        // Refused data is a normal outcome and ends the input; any other exception escapes and
        // counts as a failure.
        return 0;
    }
    // Progress as long as the database, every second level done.
    world.profile.paintingsData.assign(5, PaintingSaveData{});
    // The assign above drops the progress of the previous input; this entry is the one belonging
    // to the database's own group.
    PaintingSaveData& progress = world.profile.paintingsData[static_cast<std::size_t>(database.getPaintingGroup())];
    progress.Init(database.GetNumberOfLevel(), database.GetNumberOfPainting());
    // Level 0 gets time 40, level 2 gets 42, and odd levels stay as Init left them. The cap of
    // 4096 keeps a huge level count from slowing the run.
    for (int level = 0; level < database.GetNumberOfLevel() && level < 4096; level += 2)
        progress.SetLevelTime(level, 40 + level);

    database.UpdatePaintingDoneAndStarsNumber();
    (void)database.GetNumberOfGalleryPerDifficulty();
    // Runs from one below the first index to one past the last: with 3 difficulties it tries -1 to
    // 3. The limit of 8 bounds the work when the stored count is large.
    for (int difficulty = -1; difficulty <= database.numberOfDifficulties && difficulty < 8; ++difficulty) {
        (void)database.GetNumberOfPaintingForThisDifficulty(difficulty);
        (void)database.GetNumberOfStarsForThisGroup(difficulty);
        (void)database.GetNumberOfFinishedPaintingForThisDifficulty(difficulty);
        (void)database.isAllPaintingFinishedForThisDifficulty(difficulty);
        // Gallery numbers also go past the constant by one, so the lookups meet values outside
        // their range.
        for (int gallery = 0; gallery <= PaintingsSO::GALLERIES_PER_DIFFICULTY + 1; ++gallery) {
            (void)PaintingsSO::getFirstLevelIndex(database, difficulty, gallery);
            (void)database.GetAtLeastOneStarPaintingForThisGallery(difficulty, gallery);
            (void)database.GetNumberOfFinishedPaintingForThisGallery(difficulty, gallery);
            (void)database.GetNumberOfStarsForThisGallery(difficulty, gallery);
        }
    }
    // Only the first 16 paintings are drawn, which bounds the time one input can take.
    for (std::size_t p = 0; p < database.listOfPainting.size() && p < 16; ++p) {
        const PaintingStructClass& painting = database.listOfPainting[p];
        (void)database.getXp(painting, false);
        (void)database.GetGalleryId(painting);
        (void)database.getDifficultyIndex(painting);
        (void)database.GetGalleryIdPrecisely(static_cast<int>(p));
        world.thumbnail.drawTexture(painting, &database, false, 0, false, "", -1);
        // front() is undefined on an empty vector, so a painting without levels skips the
        // single-level drawing.
        if (!painting.levelsStruct.empty()) world.thumbnail.drawTexture(painting.levelsStruct.front(), false);
    }
    return 0;
}
