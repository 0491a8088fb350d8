/*
 * Gives the profile the achievements and chests for a painting just finished, chosen by the group
 * of the database. All counts come from the database at the time of the call, and SetDonePainting
 * stores the done flag before it calls this. Nothing here remembers a reward already given, so a
 * second call would give it again.
 */
#include "data/Achievements.h"
#include "data/DataContext.h"
#include "data/PaintingDatabaseView.h"
#include "data/PaintingSaveData.h"
#include "data/PlayerInfo.h"
#include "platform/core/Log.h"

void givePaintingDoneRewards(PaintingDatabaseView& database, int paintingIndex) {
    DataContext& context = DataContext::current();
    PlayerInfo* profile = context.profile;
    if (!profile) {
        engine::Log::warning("painting " + std::to_string(paintingIndex + 1) + " done with no profile: no reward");
        return;
    }
    const int difficulty = database.getDifficultyIndex(paintingIndex);
    // The gallery id is 0-based and the gallery queries are 1-based: id 0 asks for gallery 1.
    const int gallery = database.GetGalleryIdForDone(paintingIndex) + 1;
    auto chest = [&](int type, const char* titleKey) { profile->AddChest(type, 1, context.text(titleKey)); };

    switch (database.getPaintingGroup()) {
        case Constants_quilmar::BASIC_PAINTING: {
            profile->feedAchievement(Achievements::GREAT_ARTIST, database.GetNumberOfLevelDone(), true);
            profile->feedAchievement(Achievements::MASTER, database.NumberOfStars(), true);
            const int inDifficulty = database.GetNumberOfFinishedPaintingForThisDifficulty(difficulty);
            // Only a count above the stored value is passed on: after 5 in one difficulty,
            // reaching 3 in another changes nothing.
            if (inDifficulty > profile->achievementValue(Achievements::CONFIRMED_ARTIST))
                profile->feedAchievement(Achievements::CONFIRMED_ARTIST, inDifficulty, true);
            const int inGallery = database.GetNumberOfFinishedPaintingForThisGallery(difficulty, gallery);
            if (inGallery > profile->achievementValue(Achievements::YOUNG_TALENT))
                profile->feedAchievement(Achievements::YOUNG_TALENT, inGallery, true);
            // The painting that completes a difficulty also completes its gallery; the else keeps
            // this to one chest, of type 1.
            if (database.isAllPaintingFinishedForThisDifficulty(difficulty))
                chest(1, "difficulty_finished");
            else if (database.isAllPaintingFinishedForThisGallery(difficulty, gallery))
                chest(0, "gallery_finished");
            break;
        }
        case Constants_quilmar::FRESCO_PAINTING:
            // Passes 1 for this painting, where the basic group passes totals.
            profile->feedAchievement(Achievements::FRESCOHOLIC, 1, true);
            chest(0, "fresco_finished");
            break;
        case Constants_quilmar::YEARS_PAINTING:
            if (database.isAllPaintingFinishedForThisGallery(difficulty, gallery)) chest(1, "year_finished");
            break;
        case Constants_quilmar::BRIMSEL_PAINTING: chest(0, "brimsel_over"); break;
        case Constants_quilmar::STORY_PAINTING: break;
    }
}
