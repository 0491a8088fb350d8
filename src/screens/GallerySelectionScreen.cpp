/*
 * Builds the gallery list from pooled objects and opens the level selection for the gallery
 * tapped. The screen's Init spawns one row per difficulty, each row spawns its gallery buttons,
 * and each button reads its stars from the database and returns whether the next one may open.
 * Screen and buttons keep plain pointers to the database, so it must outlive their use. Rows and
 * buttons are listed as they are spawned, and those lists are what goes back to the pool.
 */
#include "screens/GallerySelectionScreen.h"

#include "data/DataContext.h"
#include "data/LanguageManager.h"
#include "data/LocalInfo.h"
#include "data/YearGalleries.h"
#include "platform/core/Scene.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "screens/PoolManager.h"
#include "screens/ScreensManager.h"
#include "screens/TransformExtension.h"

namespace {

// Returns null without a pool or a buildable prefab; callers then stop and keep what they have
// already built.
engine::GameObject* spawn(const engine::Prefab& prefab) {
    PoolManager* pool = PoolManager::Instance();
    if (!pool || !prefab.build) return nullptr;
    return &pool->Spwan(prefab, true);
}

void giveBack(std::vector<engine::Ref<engine::GameObject>>& objects) {
    if (PoolManager* pool = PoolManager::Instance())
        for (auto& object : objects) pool->Despawn(object.get());
    // Emptying the list keeps an object from being given back twice, when it may already serve
    // elsewhere.
    objects.clear();
}

bool isYearsDatabase(const PaintingsSO* db) {
    const LocalInfo* local = DataContext::current().localInfo;
    return db && local && db == local->yearsPaintingSo.get();
}

}  // namespace

void GallerySelectionScreen::Init(PaintingsSO& database) {
    paintingsSO = &database;
    // Init can run again while the screen is shown, so the old rows go back first.
    giveBack(listOfObjectsToRemove);
    engine::GameObject* parent = content ? content.get() : &gameObject();
    for (int d = 0; d < database.numberOfDifficulties; ++d) {
        engine::GameObject* row = spawn(rowTemplate);
        if (!row) break;
        row->setParent(parent, false);
        // A pooled object may return at any place among its siblings; moving it last keeps the
        // rows in difficulty order.
        row->setAsLastSibling();
        listOfObjectsToRemove.emplace_back(row);
        if (auto* group = row->getComponent<DifficultyGroupUI>()) group->Init(*this, d);
        TransformExtension::setXYScale(row->transform(), 1, 1);
    }
    // A single row has nothing to scroll to sideways.
    if (scrollRect) scrollRect->horizontal = database.numberOfDifficulties != 1;
    if (content) TransformExtension::setXLocalPosition(content->transform(), 0);
}

void GallerySelectionScreen::SnapOnLastFinishedGallery() {
    // Targets the first row in the list; with no rows nothing starts.
    if (!listOfObjectsToRemove.empty()) startRoutine(SnapTo(listOfObjectsToRemove.front(), 0));
}

engine::Routine GallerySelectionScreen::SnapTo(engine::Ref<engine::GameObject> target, float delay) {
    // Even without a delay one frame passes, so the snap does not run in the same frame as the
    // call.
    if (delay > 0)
        co_await engine::waitSeconds(delay);
    else
        co_await engine::nextFrame();
    // The objects may have gone during the wait, so they are checked only after it.
    if (!target || !content || !scrollRect) co_return;
    // Brings the layout up to date first, as the positions read below depend on it.
    engine::Canvas::forceUpdateCanvases(scene());
    engine::Transform& view = scrollRect->transform();
    const float contentX = view.inverseTransformPoint(content->transform().position()).x;
    const float targetX = view.inverseTransformPoint(target->transform().position()).x;
    contentPanelTween.kill();
    // Both positions are in the scroll view's space: content at 0 and a target at 300 give -300,
    // which moves the content left until the target reaches the view's origin.
    contentPanelTween = engine::tween::anchoredMoveXTo(content->transform(), contentX - targetX, 0.5f);
}

void GallerySelectionScreen::onDisable() {
    giveBack(listOfObjectsToRemove);
    contentPanelTween.kill();
}

void DifficultyGroupUI::Init(GallerySelectionScreen& screen, int difficulty) {
    PaintingsSO* db = screen.paintingsSO;
    if (!db) return;
    // The difficulty counts from 0 but the text entries are asked for from 1, so difficulty 0
    // takes entry 1.
    if (title) title->text = LanguageManager::getStringArray(db->groupDifficultyTextKey, difficulty + 1);
    if (paintedNumber) paintedNumber->text = std::to_string(db->GetNumberOfPaintingForThisDifficulty(difficulty));
    if (starsNumbers) starsNumbers->text = std::to_string(db->GetNumberOfStarsForThisGroup(difficulty));
    giveBack(listOfObjectsToRemove);
    // The old buttons are back in the pool and may be reused by another row, so their references
    // must go too.
    listOfButtons.clear();
    const int count = db->GetAsymetricNumberOfGalleryPerDifficulty(difficulty);
    // The first gallery of a row is open whatever the other rows hold.
    bool open = true;
    engine::GameObject* parent = buttonParent ? buttonParent.get() : &gameObject();
    for (int i = 0; i < count; ++i) {
        engine::GameObject* object = spawn(buttonTemplate);
        if (!object) break;
        object->setParent(parent, false);
        object->setAsLastSibling();
        TransformExtension::setXYScale(object->transform(), 1, 1);
        listOfObjectsToRemove.emplace_back(object);
        if (auto* button = object->getComponent<ButtonGallery>()) {
            listOfButtons.emplace_back(button);
            // The result feeds the next button: with five paintings per gallery and 5, 3 and 0 of
            // them starred, the first two galleries open and the third stays locked.
            open = button->Init(*db, difficulty, i, open);
        }
    }
}

void DifficultyGroupUI::onDisable() { giveBack(listOfObjectsToRemove); }

bool ButtonGallery::Init(PaintingsSO& db, int difficulty, int galleryIndex, bool interactable) {
    database = &db;
    galleryId = galleryIndex + 1;
    difficultyId = difficulty;
    fistLevelIndex = PaintingsSO::getFirstLevelIndex(db, difficulty, galleryIndex);
    // Year galleries ignore the chain, but the value returned below still depends on stars alone.
    const bool open = interactable || isYearsDatabase(&db);
    if (title) {
        if (!open)
            title->text = DataContext::current().text("gallery_locked");
        else if (!db.galleryTextKey.empty())
            title->text = LanguageManager::getStringArray(db.galleryTextKey, galleryId + 5 * difficulty);
        else
            title->text = std::to_string(galleryId);
    }
    const int withStar = db.GetAtLeastOneStarPaintingForThisGallery(difficulty, galleryId);
    // A database that announces no gallery size fills nothing rather than dividing by it.
    if (filledImage)
        filledImage->fillAmount = db.numberOfPaintingPerGallery > 0
                                      ? static_cast<float>(withStar) / static_cast<float>(db.numberOfPaintingPerGallery)
                                      : 0.0f;
    if (starsNumbers) {
        starsNumbers->text = std::to_string(db.GetNumberOfStarsForThisGallery(difficulty, galleryId));
        starsNumbers->gameObject().setActive(open);
    }
    if (auto* button = gameObject().getComponent<engine::Button>()) button->interactable = open;
    return withStar == db.numberOfPaintingPerGallery;
}

bool ButtonGallery::is53Year() const {
    // The year index counts five galleries per difficulty from 0: gallery 2 of difficulty 1 gives
    // 2 + 5 - 1 = 6.
    return isYearsDatabase(database) && YearGalleries::is53WeekYear(galleryId + 5 * difficultyId - 1);
}

void ButtonGallery::Action() {
    ScreensManager* screens = ScreensManager::instance;
    if (!screens || !database) return;
    screens->DisplayLevelSelection(database, fistLevelIndex, true, -1, is53Year());
}
