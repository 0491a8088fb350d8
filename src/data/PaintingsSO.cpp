#include "data/PaintingsSO.h"

#include <algorithm>
#include <utility>

#include "data/ConstantsDataSO.h"
#include "data/CustomisationSO.h"
#include "data/DataContext.h"
#include "data/PaintingSaveData.h"
#include "data/PlayerInfo.h"
#include "data/YearGalleries.h"
#include "platform/core/Log.h"

namespace {

constexpr const char* DUNCE_CAP = "dunce_cap";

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

void PaintingsSO::AddPainting(int id, std::vector<LevelStructClass> levels, int numberOfColumn) {
    PaintingStructClass painting;
    painting.id = id;
    painting.levelsStruct = std::move(levels);
    painting.numberOfColumn = numberOfColumn;
    listOfPainting.push_back(std::move(painting));
}

bool PaintingsSO::isPaintingExists(int id) const { return findPainting(id) != nullptr; }

PaintingStructClass* PaintingsSO::findPainting(int id) {
    for (PaintingStructClass& painting : listOfPainting)
        if (painting.id == id) return &painting;
    return nullptr;
}

const PaintingStructClass* PaintingsSO::findPainting(int id) const {
    return const_cast<PaintingsSO*>(this)->findPainting(id);
}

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

const PaintingStructClass* PaintingsSO::paintingAt(long long index) const {
    if (index < 0 || index >= static_cast<long long>(listOfPainting.size())) return nullptr;
    return &listOfPainting[static_cast<std::size_t>(index)];
}

// ---- PaintingDatabaseView

Constants_quilmar::PAINTING_GROUP PaintingsSO::getPaintingGroup() const {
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
    return (paintingIndex / numberOfPaintingPerGallery) / GALLERIES_PER_DIFFICULTY;
}

int PaintingsSO::GetGalleryIdForDone(int paintingIndex) const {
    return GetGalleryId(paintingIndex) % GALLERIES_PER_DIFFICULTY;
}

int PaintingsSO::GetNumberOfFinishedPaintingForThisDifficulty(int difficulty) const {
    const Range range = difficultyRange(difficulty);
    int count = 0;
    for (long long i = range.first; i < range.first + range.count; ++i)
        if (isDoneOnce(i)) ++count;
    return count;
}

int PaintingsSO::GetNumberOfFinishedPaintingForThisGallery(int difficulty, int galleryNumber) const {
    const Range range = galleryRange(difficulty, galleryNumber);
    int count = 0;
    for (long long i = range.first; i < range.first + range.count; ++i)
        if (isDoneOnce(i)) ++count;
    return count;
}

bool PaintingsSO::isAllPaintingFinishedForThisDifficulty(int difficulty) const {
    for (int gallery = 1; gallery <= GetAsymetricNumberOfGalleryPerDifficulty(difficulty); ++gallery)
        if (!isAllPaintingFinishedForThisGallery(difficulty, gallery)) return false;
    return true;
}

bool PaintingsSO::isAllPaintingFinishedForThisGallery(int difficulty, int galleryNumber) const {
    const Range range = galleryRange(difficulty, galleryNumber);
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
    return std::as_const(*this).GetPaintingSaveData();
}

PaintingSaveData* PaintingsSO::GetPaintingSaveData() const {
    PlayerInfo* profile = DataContext::current().profile;
    if (!profile) return nullptr;
    const auto group = static_cast<std::size_t>(getPaintingGroup());
    if (group < profile->paintingsData.size()) return &profile->paintingsData[group];
    if (group != Constants_quilmar::STORY_PAINTING) return nullptr;
    profile->UpdatePaintingDataIfStoryIsMissing();
    return group < profile->paintingsData.size() ? &profile->paintingsData[group] : nullptr;
}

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

int PaintingsSO::getLevelTime(int levelIndex) const {
    const PlayerInfo* profile = DataContext::current().profile;
    const auto group = static_cast<std::size_t>(getPaintingGroup());
    if (!profile || group >= profile->paintingsData.size()) return -1;
    return profile->paintingsData[group].GetLevelTime(levelIndex);
}

bool PaintingsSO::hasFinishThisLevel(int levelIndex) const {
    return Constants_quilmar::DEBUG_ALL_LEVELS_VISIBLE || getLevelTime(levelIndex) >= 0;
}

void PaintingsSO::SetLevelFinished(int levelId, int seconds) {
    PaintingSaveData* record = GetPaintingSaveData();
    if (!record) {
        engine::Log::warning("level " + std::to_string(levelId) + " not recorded: no progress for painting group " +
                             std::to_string(static_cast<int>(getPaintingGroup())));
        return;
    }
    record->SetLevelTime(levelId - 1, seconds);
}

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
        if (time < 0) return 0;
        total += static_cast<float>(time);
    }
    return total;
}

// ---- stars and experience

int PaintingsSO::getStars(const PaintingStructClass& painting) const {
    if (Constants_quilmar::DEBUG_ALL_LEVELS_VISIBLE) return 3;
    if (painting.levelsStruct.empty()) return 0;
    const LevelStructClass& first = painting.levelsStruct.front();
    const int columns = first.numberOfColumns;
    const int lines = columns > 0 ? static_cast<int>(first.slots.size()) / columns : 0;

    const float meanTime = GetPaintingTime(painting) / static_cast<float>(painting.levelsStruct.size());
    if (meanTime <= 0) return 0;
    const float twoStars = Constants_quilmar::getTimeForStar2(lines, columns);
    if (meanTime <= twoStars) return meanTime <= Constants_quilmar::getTimeForStar3(lines, columns) ? 3 : 2;
    if (meanTime >= 3 * twoStars) unlockDunceCap();
    return 1;
}

int PaintingsSO::getStars(int paintingId) const {
    const PaintingStructClass* painting = paintingAt(paintingId - 1);
    return painting ? getStars(*painting) : 0;
}

int PaintingsSO::getXp(const PaintingStructClass& painting, bool isRandom) const {
    const auto group = getPaintingGroup();
    if (!IsPaintingFinished(painting) && !isRandom) return group == Constants_quilmar::FRESCO_PAINTING ? 1000 : 0;

    int base = 0;
    if (const ConstantsDataSO* constants = DataContext::current().constants) {
        const auto& basic = constants->xpBasicLevels;
        switch (group) {
            case Constants_quilmar::BASIC_PAINTING:
                if (!basic.empty()) {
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
    return base + (getStars(painting.id) * base) / 10;
}

// ---- galleries and difficulties

int PaintingsSO::getFirstLevelIndex(const PaintingsSO& database, int difficulty, int galleryIndex) {
    const int gallery = GALLERIES_PER_DIFFICULTY * difficulty + galleryIndex;
    int first = gallery * database.numberOfPaintingPerGallery + 1;
    if (database.getPaintingGroup() == Constants_quilmar::YEARS_PAINTING) first += YearGalleries::longYearsBelow(gallery);
    return first;
}

int PaintingsSO::GetAsymetricNumberOfGalleryPerDifficulty(int difficulty) const {
    if (difficulty != numberOfDifficulties - 1) return GALLERIES_PER_DIFFICULTY;
    const int rest = numberOfGalleries % GALLERIES_PER_DIFFICULTY;
    return rest == 0 ? GALLERIES_PER_DIFFICULTY : rest;
}

int PaintingsSO::GetNumberOfGalleryPerDifficulty() const {
    return numberOfDifficulties == 0 ? 0 : numberOfGalleries / numberOfDifficulties;
}

int PaintingsSO::getDifficultyIndex(const PaintingStructClass& painting) const {
    return getDifficultyIndex(painting.id - 1);
}

int PaintingsSO::GetGalleryId(const PaintingStructClass& painting) const { return GetGalleryId(painting.id - 1); }

int PaintingsSO::GetGalleryId(int paintingIndex) const {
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

int PaintingsSO::GetNumberOfPaintingForThisDifficulty(int difficulty) const {
    const Range range = difficultyRange(difficulty);
    int count = 0;
    for (long long i = range.first; i < range.first + range.count; ++i)
        if (const PaintingStructClass* painting = paintingAt(i); painting && IsPaintingFinished(*painting)) ++count;
    return count;
}

int PaintingsSO::GetNumberOfStarsForThisGroup(int difficulty) const {
    const Range range = difficultyRange(difficulty);
    int stars = 0;
    for (long long i = range.first; i < range.first + range.count; ++i)
        if (const PaintingStructClass* painting = paintingAt(i)) stars += getStars(*painting);
    return stars;
}

int PaintingsSO::GetAtLeastOneStarPaintingForThisGallery(int difficulty, int galleryNumber) const {
    const Range range = galleryRange(difficulty, galleryNumber);
    int count = 0;
    for (long long i = range.first; i < range.first + range.count; ++i)
        if (const PaintingStructClass* painting = paintingAt(i); painting && getStars(*painting) >= 1) ++count;
    return count;
}

int PaintingsSO::GetNumberOfStarsForThisGallery(int difficulty, int galleryNumber) const {
    const Range range = galleryRange(difficulty, galleryNumber);
    int stars = 0;
    for (long long i = range.first; i < range.first + range.count; ++i)
        if (const PaintingStructClass* painting = paintingAt(i)) stars += getStars(*painting);
    return stars;
}

PaintingsSO::Range PaintingsSO::difficultyRange(int difficulty) const {
    const long long perGallery = std::max(0, numberOfPaintingPerGallery);
    return {static_cast<long long>(difficulty) * GALLERIES_PER_DIFFICULTY * perGallery,
            GetAsymetricNumberOfGalleryPerDifficulty(difficulty) * perGallery};
}

PaintingsSO::Range PaintingsSO::galleryRange(int difficulty, int galleryNumber) const {
    const long long perGallery = std::max(0, numberOfPaintingPerGallery);
    const int gallery = GALLERIES_PER_DIFFICULTY * difficulty + galleryNumber;  // 1-based over all difficulties
    Range range{perGallery * (gallery - 1), perGallery};
    if (getPaintingGroup() == Constants_quilmar::YEARS_PAINTING) {
        range.first += YearGalleries::longYearsBelow(gallery - 1);
        if (YearGalleries::is53WeekYear(gallery - 1)) ++range.count;
    }
    return range;
}

bool PaintingsSO::isDoneOnce(long long index) const {
    if (!paintingAt(index)) return false;
    const PaintingSaveData* record = GetPaintingSaveData();
    return record && record->HasDonePaintingOnce(static_cast<int>(index));
}
