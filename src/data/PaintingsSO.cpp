/*
 * Combines the list of paintings of one group with the player's level times and done-once flags to
 * answer questions on completion, stars, experience and galleries. Progress is not stored here: it
 * is looked up through the current data context, in the profile record whose position is the group
 * number. Gallery and difficulty counts first compute an index range in 64 bits, then held() cuts
 * it to the list, then a loop visits what remains. Two kinds of completion coexist:
 * IsPaintingFinished reads the level times, isDoneOnce reads the flags. Index-based methods take
 * list position p as id p + 1, so the list has to be sorted and without gaps for them to agree
 * with the id-based ones.
 */
#include "data/PaintingsSO.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <utility>

#include "data/ConstantsDataSO.h"
#include "data/CustomisationSO.h"
#include "data/DataContext.h"
#include "data/LevelsSO.h"
#include "data/PaintingSaveData.h"
#include "data/PlayerInfo.h"
#include "data/YearGalleries.h"
#include "platform/core/Log.h"

namespace {

constexpr const char* DUNCE_CAP = "dunce_cap";

// A product that stops at the ends of 64 bits: ranges past every painting
// held are empty whatever their exact start.
long long saturatedProduct(long long a, long long b) {
    long long product = 0;
    if (!__builtin_mul_overflow(a, b, &product)) return product;
    // Overflow needs two non-zero factors, so comparing their signs is enough to know which end
    // the true product passed.
    return (a < 0) != (b < 0) ? LLONG_MIN : LLONG_MAX;
}

// Reached from getStars, which runs again at every recount, so the hat is unlocked only if the
// player does not have it yet. Without a profile or a catalogue nothing happens.
void unlockDunceCap() {
    DataContext& context = DataContext::current();
    if (!context.profile || !context.catalogue) return;
    const auto& hats = context.catalogue->listOfHats;
    auto hat = std::find_if(hats.begin(), hats.end(), [](const auto& item) { return item.name == DUNCE_CAP; });
    if (hat == hats.end()) {
        engine::Log::warning(std::string("the catalogue has no hat named ") + DUNCE_CAP);
        return;
    }
    if (!context.profile->IsTheItemUnlocked(&*hat)) context.profile->Unlock(*hat);
}

}  // namespace

// ---- the list

void PaintingsSO::Init() { listOfPainting = {}; }

// Appends without looking for an equal id and without sorting. Adding ids out of order calls for
// sortById afterwards, because paintingAt goes by position.
void PaintingsSO::AddPainting(int id, std::vector<LevelStructClass> levels, int numberOfColumn) {
    PaintingStructClass painting;
    painting.id = id;
    painting.levelsStruct = std::move(levels);
    painting.numberOfColumn = numberOfColumn;
    listOfPainting.push_back(std::move(painting));
}

bool PaintingsSO::isPaintingExists(int id) const { return findPainting(id) != nullptr; }

// Linear search; with duplicate ids the first one in the list wins. The pointer refers into the
// vector, so adding or sorting paintings can leave it pointing at something else or at nothing.
PaintingStructClass* PaintingsSO::findPainting(int id) {
    for (PaintingStructClass& painting : listOfPainting)
        if (painting.id == id) return &painting;
    return nullptr;
}

const PaintingStructClass* PaintingsSO::findPainting(int id) const {
    // The cast only selects the other overload, which reads the list and changes nothing; the
    // result becomes const again on return.
    return const_cast<PaintingsSO*>(this)->findPainting(id);
}

// Restores the rule that position equals id - 1, provided the ids run from 1 without gaps or
// duplicates.
void PaintingsSO::sortById() {
    std::stable_sort(listOfPainting.begin(), listOfPainting.end(),
                     [](const PaintingStructClass& a, const PaintingStructClass& b) { return a.id < b.id; });
}

const LevelStructClass* PaintingsSO::getLevel(int levelId, const PaintingStructClass& painting) {
    for (const LevelStructClass& level : painting.levelsStruct)
        if (level.id == levelId) return &level;
    if (painting.levelsStruct.empty()) {
        engine::Log::error("painting " + std::to_string(painting.id) + " has no levels");
        return nullptr;
    }
    return &painting.levelsStruct.front();
}

// The bounds check shared by the index-based lookups. The wide parameter lets range loops pass
// their positions without narrowing them first.
const PaintingStructClass* PaintingsSO::paintingAt(long long index) const {
    if (index < 0 || index >= static_cast<long long>(listOfPainting.size())) return nullptr;
    return &listOfPainting[static_cast<std::size_t>(index)];
}

// ---- PaintingDatabaseView

Constants_quilmar::PAINTING_GROUP PaintingsSO::getPaintingGroup() const {
    // Reads -1 as the weekly group but leaves the field as it is; only the non-const
    // GetPaintingSaveData rewrites it.
    return static_cast<int>(paintingGroup) == -1 ? Constants_quilmar::BRIMSEL_PAINTING : paintingGroup;
}

int PaintingsSO::GetNumberOfPainting() const { return static_cast<int>(listOfPainting.size()); }

int PaintingsSO::GetNumberOfLevel() const {
    int count = 0;
    for (const PaintingStructClass& painting : listOfPainting) count += static_cast<int>(painting.levelsStruct.size());
    return count;
}

std::vector<int> PaintingsSO::getLevelIdsOfPainting(int paintingIndex) const {
    std::vector<int> ids;
    if (const PaintingStructClass* painting = paintingAt(paintingIndex))
        for (const LevelStructClass& level : painting->levelsStruct) ids.push_back(level.id);
    return ids;
}

bool PaintingsSO::IsPaintingFinished(int paintingIndex) const {
    const PaintingStructClass* painting = paintingAt(paintingIndex);
    return painting && IsPaintingFinished(*painting);
}

int PaintingsSO::GetNumberOfLevelDone() const {
    int count = 0;
    for (const PaintingStructClass& painting : listOfPainting)
        for (const LevelStructClass& level : painting.levelsStruct)
            if (hasFinishThisLevel(level.id - 1)) ++count;
    return count;
}

// Rebuilds both cached counts from zero, so repeated calls do not add up. NumberOfStars and
// NumberOfPaintingDone return these fields without recounting, so call this after progress
// changes. Through getStars the pass can also unlock the dunce cap.
void PaintingsSO::UpdatePaintingDoneAndStarsNumber() {
    numberOfPaintingDone = 0;
    numberOfStars = 0;
    for (const PaintingStructClass& painting : listOfPainting) {
        if (IsPaintingFinished(painting)) ++numberOfPaintingDone;
        numberOfStars += getStars(painting);
    }
}

int PaintingsSO::getDifficultyIndex(int paintingIndex) const {
    if (numberOfPaintingPerGallery <= 0) return 0;
    // With 20 paintings per gallery, index 105 lies in gallery 105 / 20 = 5, and 5 / 5 gives
    // difficulty 1.
    return (paintingIndex / numberOfPaintingPerGallery) / GALLERIES_PER_DIFFICULTY;
}

// The gallery's 0-based place inside its difficulty: with 20 paintings per gallery, index 145 is
// in gallery 7 overall, so 7 % 5 = 2. The range methods take the 1-based number, here 3.
int PaintingsSO::GetGalleryIdForDone(int paintingIndex) const {
    return GetGalleryId(paintingIndex) % GALLERIES_PER_DIFFICULTY;
}

// Counts done-once flags, so a painting whose level times were reset by ClearEverything still
// counts. GetNumberOfPaintingForThisDifficulty counts by level times instead.
int PaintingsSO::GetNumberOfFinishedPaintingForThisDifficulty(int difficulty) const {
    const Range range = held(difficultyRange(difficulty));
    int count = 0;
    for (long long i = range.first; i < range.first + range.count; ++i)
        if (isDoneOnce(i)) ++count;
    return count;
}

int PaintingsSO::GetNumberOfFinishedPaintingForThisGallery(int difficulty, int galleryNumber) const {
    const Range range = held(galleryRange(difficulty, galleryNumber));
    int count = 0;
    for (long long i = range.first; i < range.first + range.count; ++i)
        if (isDoneOnce(i)) ++count;
    return count;
}

bool PaintingsSO::isAllPaintingFinishedForThisDifficulty(int difficulty) const {
    // Gallery numbers start at 1 here. The last difficulty may have fewer than five galleries, and
    // asking for one beyond them would look for paintings that are not held and return false.
    for (int gallery = 1; gallery <= GetAsymetricNumberOfGalleryPerDifficulty(difficulty); ++gallery)
        if (!isAllPaintingFinishedForThisGallery(difficulty, gallery)) return false;
    return true;
}

bool PaintingsSO::isAllPaintingFinishedForThisGallery(int difficulty, int galleryNumber) const {
    const Range whole = galleryRange(difficulty, galleryNumber);
    // Both ranges are needed: the cut one keeps the loop inside the list, the whole one tells how
    // many paintings the gallery should have. With 20 expected and 15 held the answer is false
    // even if all 15 are done.
    const Range range = held(whole);
    // A painting not held yet is not finished.
    if (range.count < whole.count) return false;
    for (long long i = range.first; i < range.first + range.count; ++i)
        if (!isDoneOnce(i)) return false;
    return true;
}

bool PaintingsSO::isAllPaintingFinishedForThisGallery(int difficulty, int galleryNumber, bool) const {
    return isAllPaintingFinishedForThisGallery(difficulty, galleryNumber);
}

// ---- progress

PaintingSaveData* PaintingsSO::GetPaintingSaveData() {
    if (static_cast<int>(paintingGroup) == -1) paintingGroup = Constants_quilmar::BRIMSEL_PAINTING;
    // as_const selects the const overload; without it this method would call itself forever.
    return std::as_const(*this).GetPaintingSaveData();
}

PaintingSaveData* PaintingsSO::GetPaintingSaveData() const {
    PlayerInfo* profile = DataContext::current().profile;
    if (!profile) return nullptr;
    // A negative group turns into a huge unsigned number, so the size test below rejects it as
    // well.
    const auto group = static_cast<std::size_t>(getPaintingGroup());
    if (group < profile->paintingsData.size()) return &profile->paintingsData[group];
    if (group != Constants_quilmar::STORY_PAINTING) return nullptr;
    // Only the story group may gain its record on demand. The size is tested again afterwards
    // instead of assuming that the record was added. The returned pointer refers into the
    // profile's list, so do not keep it while that list grows.
    profile->UpdatePaintingDataIfStoryIsMissing();
    return group < profile->paintingsData.size() ? &profile->paintingsData[group] : nullptr;
}

// Takes the larger of the count and the highest id. Two paintings with ids 1 and 60, holding three
// levels whose highest id is 240, ask for 240 level times and 60 flags; counts alone would give 3
// and 2, and level 240 would have no slot at index 239.
void PaintingsSO::padSavedProgress() {
    PaintingSaveData* record = GetPaintingSaveData();
    if (!record) return;
    int levels = GetNumberOfLevel(), paintings = GetNumberOfPainting();
    for (const PaintingStructClass& painting : listOfPainting) {
        paintings = std::max(paintings, painting.id);
        for (const LevelStructClass& level : painting.levelsStruct) levels = std::max(levels, level.id);
    }
    record->Reinit(levels, paintings);
}

// Looks into the profile directly instead of through GetPaintingSaveData, so that reading a time
// does not add a missing story record.
int PaintingsSO::getLevelTime(int levelIndex) const {
    const PlayerInfo* profile = DataContext::current().profile;
    const auto group = static_cast<std::size_t>(getPaintingGroup());
    if (!profile || group >= profile->paintingsData.size()) return -1;
    return profile->paintingsData[group].GetLevelTime(levelIndex);
}

bool PaintingsSO::hasFinishThisLevel(int levelIndex) const {
    // A time of 0 seconds counts as finished; only negative times mean not done. The debug switch
    // affects this answer but not getLevelTime, so times can still be -1 for levels reported as
    // finished.
    return Constants_quilmar::DEBUG_ALL_LEVELS_VISIBLE || getLevelTime(levelIndex) >= 0;
}

void PaintingsSO::SetLevelFinished(int levelId, int seconds) {
    PaintingSaveData* record = GetPaintingSaveData();
    if (!record) {
        engine::Log::warning("level " + std::to_string(levelId) + " not recorded: no progress for painting group " +
                             std::to_string(static_cast<int>(getPaintingGroup())));
        return;
    }
    // Ids start at 1 and the stored times at 0: level 1 is written to index 0. The cached painting
    // and star counts are not refreshed in this method.
    record->SetLevelTime(levelId - 1, seconds);
}

// A painting without levels is never started, yet IsPaintingFinished returns true for it, since no
// level is left to fail the test.
bool PaintingsSO::IsPaintingStarted(const PaintingStructClass& painting) const {
    return std::any_of(painting.levelsStruct.begin(), painting.levelsStruct.end(),
                       [this](const LevelStructClass& level) { return hasFinishThisLevel(level.id - 1); });
}

bool PaintingsSO::IsPaintingFinished(const PaintingStructClass& painting) const {
    return std::all_of(painting.levelsStruct.begin(), painting.levelsStruct.end(),
                       [this](const LevelStructClass& level) { return hasFinishThisLevel(level.id - 1); });
}

float PaintingsSO::GetPaintingTime(const PaintingStructClass& painting) const {
    float total = 0;
    for (const LevelStructClass& level : painting.levelsStruct) {
        const int time = getLevelTime(level.id - 1);
        // One missing time discards the sum already gathered, so a partly played painting cannot
        // pass for a fast one. getStars relies on this 0 to give no stars.
        if (time < 0) return 0;
        total += static_cast<float>(time);
    }
    return total;
}

// ---- stars and experience

int PaintingsSO::getStars(const PaintingStructClass& painting) const {
    if (Constants_quilmar::DEBUG_ALL_LEVELS_VISIBLE) return 3;
    if (painting.levelsStruct.empty()) return 0;
    // The first level sets the board size for the whole painting. Lines follow from the cell
    // count: 12 slots in 4 columns make 3 lines. A column count of 0 gives 0 lines instead of a
    // division by zero.
    const LevelStructClass& first = painting.levelsStruct.front();
    const int columns = first.numberOfColumns;
    const int lines = columns > 0 ? static_cast<int>(first.slots.size()) / columns : 0;

    const float meanTime = GetPaintingTime(painting) / static_cast<float>(painting.levelsStruct.size());
    if (meanTime <= 0) return 0;
    // Take limits of 60 seconds for two stars and 30 for three. Level times of 30 and 50 average
    // 40, which earns 2 stars; a mean of 25 earns 3. A mean of 200 is past 3 * 60 = 180, so it
    // earns 1 star and the hat. Both limits are inclusive.
    const float twoStars = Constants_quilmar::getTimeForStar2(lines, columns);
    if (meanTime <= twoStars) return meanTime <= Constants_quilmar::getTimeForStar3(lines, columns) ? 3 : 2;
    if (meanTime >= 3 * twoStars) unlockDunceCap();
    return 1;
}

int PaintingsSO::getStars(int paintingId) const {
    // Widened before the subtraction, so even the lowest int does not overflow. Id 0 becomes index
    // -1, which paintingAt turns into null and so 0 stars.
    const PaintingStructClass* painting = paintingAt(static_cast<long long>(paintingId) - 1);
    return painting ? getStars(*painting) : 0;
}

int PaintingsSO::getXp(const PaintingStructClass& painting, bool isRandom) const {
    const auto group = getPaintingGroup();
    // An unfinished painting leaves here with a fixed amount, unless it is played as a random one;
    // then it goes on to the group's base value.
    if (!IsPaintingFinished(painting) && !isRandom) return group == Constants_quilmar::FRESCO_PAINTING ? 1000 : 0;

    int base = 0;
    if (const ConstantsDataSO* constants = DataContext::current().constants) {
        const auto& basic = constants->xpBasicLevels;
        switch (group) {
            case Constants_quilmar::BASIC_PAINTING:
                if (!basic.empty()) {
                    // The max keeps a negative difficulty from becoming a huge unsigned index, and
                    // the min below gives difficulties past the end of the table its last value.
                    const std::size_t difficulty = static_cast<std::size_t>(std::max(0, getDifficultyIndex(painting)));
                    base = basic[std::min(difficulty, basic.size() - 1)];
                }
                break;
            case Constants_quilmar::YEARS_PAINTING: base = constants->xpYearsLevels; break;
            case Constants_quilmar::FRESCO_PAINTING: base = constants->xpFrescoLevels; break;
            case Constants_quilmar::BRIMSEL_PAINTING: base = constants->xpBrimselLevels; break;
            case Constants_quilmar::STORY_PAINTING: base = basic.empty() ? 0 : basic.front(); break;
        }
    }
    // Each star adds a tenth of the base, multiplied before dividing so that little is lost to
    // rounding: base 25 with 3 stars gives 25 + 75 / 10 = 32. The stars are looked up by id, hence
    // from the painting at list position id - 1 and not from the argument itself.
    return base + (getStars(painting.id) * base) / 10;
}

// ---- galleries and difficulties

int PaintingsSO::getFirstLevelIndex(const PaintingsSO& database, int difficulty, int galleryIndex) {
    // The 0-based gallery number over all difficulties. Difficulty 1, gallery index 2 is gallery
    // 7; with 20 paintings in each, the first id is 7 * 20 + 1 = 141.
    const long long gallery = static_cast<long long>(GALLERIES_PER_DIFFICULTY) * difficulty + galleryIndex;
    long long first = saturatedProduct(gallery, database.numberOfPaintingPerGallery);
    // A product already held at the upper end must not be increased, as that would overflow.
    first = first == LLONG_MAX ? first : first + 1;
    if (database.getPaintingGroup() == Constants_quilmar::YEARS_PAINTING && gallery > 0 && gallery <= INT32_MAX)
        first += YearGalleries::longYearsBelow(static_cast<int>(gallery));
    return static_cast<int>(std::clamp<long long>(first, INT32_MIN, INT32_MAX));
}

int PaintingsSO::GetAsymetricNumberOfGalleryPerDifficulty(int difficulty) const {
    // Every difficulty but the last is full. With 13 galleries in 3 difficulties the last has 13 %
    // 5 = 3; with 15 the remainder is 0, which means a full five. The subtraction is done in 64
    // bits so that the lowest int does not overflow.
    if (difficulty != static_cast<long long>(numberOfDifficulties) - 1) return GALLERIES_PER_DIFFICULTY;
    const int rest = numberOfGalleries % GALLERIES_PER_DIFFICULTY;
    return rest == 0 ? GALLERIES_PER_DIFFICULTY : rest;
}

int PaintingsSO::GetNumberOfGalleryPerDifficulty() const {
    if (numberOfDifficulties == 0) return 0;
    // In 64 bits: the lowest int divided by -1 does not fit an int.
    const long long perDifficulty = static_cast<long long>(numberOfGalleries) / numberOfDifficulties;
    return static_cast<int>(std::min<long long>(perDifficulty, INT32_MAX));
}

int PaintingsSO::getDifficultyIndex(const PaintingStructClass& painting) const {
    return getDifficultyIndex(painting.id - 1);
}

int PaintingsSO::GetGalleryId(const PaintingStructClass& painting) const { return GetGalleryId(painting.id - 1); }

int PaintingsSO::GetGalleryId(int paintingIndex) const {
    // A positive gallery size from the database takes precedence; the sizes below are the fallback
    // for each group. getDifficultyIndex has no such fallback and returns 0 in that case.
    if (numberOfPaintingPerGallery > 0) return paintingIndex / numberOfPaintingPerGallery;
    switch (getPaintingGroup()) {
        case Constants_quilmar::BASIC_PAINTING:
        case Constants_quilmar::STORY_PAINTING: return paintingIndex / 20;
        case Constants_quilmar::YEARS_PAINTING: return paintingIndex / 52;
        case Constants_quilmar::FRESCO_PAINTING: return paintingIndex / 100;
        case Constants_quilmar::BRIMSEL_PAINTING: return paintingIndex;
    }
    return 0;
}

int PaintingsSO::GetGalleryIdPrecisely(int paintingIndex) const { return YearGalleries::yearOfPaintingIndex(paintingIndex); }

// Counts paintings whose levels all have a time now, whatever their done-once flags say.
int PaintingsSO::GetNumberOfPaintingForThisDifficulty(int difficulty) const {
    const Range range = held(difficultyRange(difficulty));
    int count = 0;
    for (long long i = range.first; i < range.first + range.count; ++i)
        if (const PaintingStructClass* painting = paintingAt(i); painting && IsPaintingFinished(*painting)) ++count;
    return count;
}

int PaintingsSO::GetNumberOfStarsForThisGroup(int difficulty) const {
    const Range range = held(difficultyRange(difficulty));
    int stars = 0;
    for (long long i = range.first; i < range.first + range.count; ++i)
        if (const PaintingStructClass* painting = paintingAt(i)) stars += getStars(*painting);
    return stars;
}

// Counts paintings, not stars: one with 3 stars adds 1 here and 3 in
// GetNumberOfStarsForThisGallery.
int PaintingsSO::GetAtLeastOneStarPaintingForThisGallery(int difficulty, int galleryNumber) const {
    const Range range = held(galleryRange(difficulty, galleryNumber));
    int count = 0;
    for (long long i = range.first; i < range.first + range.count; ++i)
        if (const PaintingStructClass* painting = paintingAt(i); painting && getStars(*painting) >= 1) ++count;
    return count;
}

int PaintingsSO::GetNumberOfStarsForThisGallery(int difficulty, int galleryNumber) const {
    const Range range = held(galleryRange(difficulty, galleryNumber));
    int stars = 0;
    for (long long i = range.first; i < range.first + range.count; ++i)
        if (const PaintingStructClass* painting = paintingAt(i)) stars += getStars(*painting);
    return stars;
}

PaintingsSO::Range PaintingsSO::difficultyRange(int difficulty) const {
    const long long perGallery = std::max(0, numberOfPaintingPerGallery);
    // With 20 paintings per gallery, difficulty 1 starts at index 1 * 5 * 20 = 100 and covers 100
    // paintings, or 60 if it is the last one with three galleries. The range may reach past the
    // list, so callers pass it through held().
    return {saturatedProduct(static_cast<long long>(difficulty) * GALLERIES_PER_DIFFICULTY, perGallery),
            GetAsymetricNumberOfGalleryPerDifficulty(difficulty) * perGallery};
}

PaintingsSO::Range PaintingsSO::galleryRange(int difficulty, int galleryNumber) const {
    const long long perGallery = std::max(0, numberOfPaintingPerGallery);
    // 1-based over all difficulties.
    const long long gallery = static_cast<long long>(GALLERIES_PER_DIFFICULTY) * difficulty + galleryNumber;
    // Difficulty 1, gallery 2 is number 7 overall; with 20 per gallery it starts at index 6 * 20 =
    // 120 and ends at 139.
    Range range{saturatedProduct(perGallery, gallery - 1), perGallery};
    if (getPaintingGroup() == Constants_quilmar::YEARS_PAINTING && gallery - 1 <= INT32_MAX && gallery - 1 >= 0) {
        const int year = static_cast<int>(gallery - 1);
        // Years of 53 weeks hold one painting more than the regular size. Each one below shifts
        // the start by one, and the year itself may lengthen the run. The test above ensures that
        // the year fits an int before the cast.
        range.first += YearGalleries::longYearsBelow(year);
        if (YearGalleries::is53WeekYear(year)) ++range.count;
    }
    return range;
}

PaintingsSO::Range PaintingsSO::held(Range range) const {
    const long long size = static_cast<long long>(listOfPainting.size());
    // Besides catching empty ranges, this return guarantees that the start is below the size,
    // which std::clamp needs below for its bounds to be in order.
    if (range.first >= size || range.count <= 0) return {size, 0};
    // range.first is below the size here, so the sum cannot overflow.
    const long long first = std::max(range.first, 0LL);
    // With 50 paintings held, a range starting at 40 with 20 entries ends at min(60, 50) = 50 and
    // keeps 10. A range of 30 starting at -10 ends at 20 and keeps indexes 0 to 19.
    const long long end = std::clamp(range.first + std::min(range.count, size), first, size);
    return {first, end - first};
}

std::string PaintingsSO::rangeError() const {
    auto outside = [](const char* what, long long value, long long least, long long most) -> std::string {
        if (value >= least && value <= most) return {};
        return std::string(what) + " = " + std::to_string(value) + " is outside " + std::to_string(least) + " to " +
               std::to_string(most);
    };
    // All five checks are evaluated before the loop starts, and the first failure in the order
    // listed is returned.
    for (std::string error : {outside("numberOfPaintingPerGallery", numberOfPaintingPerGallery, 0, MAX_PAINTINGS_PER_GALLERY),
                              outside("numberOfDifficulties", numberOfDifficulties, 0, MAX_DIFFICULTIES),
                              outside("numberOfGalleries", numberOfGalleries, 0, MAX_GALLERIES),
                              outside("numberOfPaintingLineOnGallery", numberOfPaintingLineOnGallery, 0, MAX_LINES_ON_GALLERY),
                              outside("paintingGroup", static_cast<int>(paintingGroup), -1, Constants_quilmar::STORY_PAINTING)})
        if (!error.empty()) return error;
    for (float size : {defaultPaintingPixelSize, selectedPaintingPixelSize})
        if (!(size >= 0 && size <= MAX_PIXEL_SIZE)) return "a painting pixel size of " + std::to_string(size);
    for (const PaintingStructClass& painting : listOfPainting) {
        const std::string where = "painting " + std::to_string(painting.id) + ": ";
        // Ids are bounded because padSavedProgress sizes the saved lists by the highest one.
        // Messages name the place first, as in "painting 7: numberOfColumn = 2000 is outside 0 to
        // 1000".
        if (std::string e = outside("id", painting.id, -MAX_ID, MAX_ID); !e.empty()) return where + e;
        if (std::string e = outside("numberOfColumn", painting.numberOfColumn, 0, MAX_TILE_COLUMNS); !e.empty())
            return where + e;
        for (const LevelStructClass& level : painting.levelsStruct) {
            const std::string in = where + "level " + std::to_string(level.id) + ": ";
            if (std::string e = outside("id", level.id, 0, MAX_ID); !e.empty()) return in + e;
            if (std::string e = outside("numberOfColumns", level.numberOfColumns, 0, LevelsSO::MAX_SIDE); !e.empty())
                return in + e;
            if (level.slots.size() > static_cast<std::size_t>(LevelsSO::MAX_SIDE * LevelsSO::MAX_SIDE))
                return in + std::to_string(level.slots.size()) + " cells";
            if (level.colors.size() > static_cast<std::size_t>(LevelsSO::MAX_COLORS))
                return in + std::to_string(level.colors.size()) + " colours";
        }
    }
    return {};
}

bool PaintingsSO::isDoneOnce(long long index) const {
    // Checked before the record, so a flag saved for a painting the list does not hold is ignored.
    if (!paintingAt(index)) return false;
    const PaintingSaveData* record = GetPaintingSaveData();
    return record && record->HasDonePaintingOnce(static_cast<int>(index));
}
