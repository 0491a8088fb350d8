/*
 * Lays the pictures of a finished run into the victory grid, one after another, in a routine. A
 * request from show() is kept in showPending_ until the component is active; onEnable() uses it up
 * and starts the routine, and onDisable() drops it. The routine first returns the previous run's
 * pictures, then rebuilds the grid, fits it to the number of pictures and sizes the holder, and
 * only then places the pictures.
 */
#include "madness/MadnessFinalPainting.h"

#include "madness/PersonalizedVictoryPaintingOrganizer.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "screens/PoolManager.h"
#include "screens/ScreensManager.h"

void MadnessFinalPainting::show() {
    // The end screen may be asked for before the popup that holds it opens:
    // the pictures are laid out as soon as it does.
    showPending_ = true;
    // On an object that is already active no enabling will follow, so onEnable() is called by
    // hand.
    if (gameObject().activeInHierarchy()) onEnable();
}

void MadnessFinalPainting::onEnable() {
    if (!showPending_) return;
    // Cleared before the start, so that enabling the object again without a new show() does not
    // replay the pictures.
    showPending_ = false;
    startRoutine(displayTextures());
}

void MadnessFinalPainting::onDisable() {
    personalizedVictoryPaintingOrganizerTween.kill();
    showPending_ = false;
}

void MadnessFinalPainting::returnEarlierPictures() {
    engine::GameObject* area = slidingArea.get();
    if (!area) return;
    PoolManager* pool = PoolManager::Instance();
    for (engine::GameObject* unit : area->children()) {
        // A copy of the children: returning one may reorder them.
        const std::vector<engine::GameObject*> shown = unit->children();
        for (engine::GameObject* picture : shown) {
            // Inactive children are left where they are and not handed to the pool.
            if (!picture->activeSelf()) continue;
            // Mirrors how displayTextures() gets a picture: from the pool if there is one,
            // otherwise by instantiating it.
            if (pool)
                pool->Despawn(picture);
            else
                engine::destroy(picture);
        }
    }
}

engine::Routine MadnessFinalPainting::displayTextures() {
    PersonalizedVictoryPaintingOrganizer* organizer = personalizedVictoryPaintingOrganizer.get();
    if (!organizer) co_return;
    // Stops the scaling of an earlier run, so that two tweens do not drive the same transform.
    personalizedVictoryPaintingOrganizerTween.kill();
    personalizedVictoryPaintingOrganizerTween =
        engine::tween::scaleTo(organizer->transform(), engine::Vec3{SHOWN_SCALE, SHOWN_SCALE, 0}, SCALE_SECONDS);

    // Has to come before buildGrid(), because the old pictures are found through the children of
    // the grid's present units.
    returnEarlierPictures();
    // The season may have changed since the last run (the remote configuration
    // sets it late): the grid follows the season of this run's end.
    organizer->buildGrid();

    const ScreensManager* screens = ScreensManager::instance;
    // A copy, since the routine pauses between pictures and the source list could change
    // meanwhile. An explicit list wins over the ScreensManager's; with neither, nothing is placed.
    const std::vector<std::shared_ptr<engine::Sprite>> shown =
        pictures ? *pictures : screens ? screens->ListOfTextures : std::vector<std::shared_ptr<engine::Sprite>>{};
    const int count = static_cast<int>(shown.size());
    organizer->checkVictorySpace(count);
    if (engine::GameObject* holder = gridHolder.get()) {
        const engine::Vec2 size = organizer->transform().sizeDelta;
        const engine::Transform* between = organizer->transform().parent();
        const float scale = between && between != &holder->transform() ? between->localScale.y : 1;
        // Uses the final scale, not the current one, as the tween is still running. A scaled
        // parent between grid and holder counts as well: a grid 1000 high under a parent scaled by
        // 0.5 gives 1000 * 0.45 * 0.5 + 16 = 241.
        holder->transform().sizeDelta = {holder->transform().sizeDelta.x, size.y * SHOWN_SCALE * scale + 16};
    }

    PoolManager* pool = PoolManager::Instance();
    for (int i = 0; i < count; ++i) {
        // Blocks count from 1 and pictures from 0. A picture without a block is logged and skipped
        // without the pause.
        engine::Transform* block = organizer->getParentForPainting(i + 1);
        if (!block) {
            engine::Log::warning("the victory grid has no block " + std::to_string(i + 1) + " for picture " +
                                 std::to_string(i + 1));
            continue;
        }
        engine::GameObject& picture = pool ? pool->Spwan(microPaintingTemplate, false) : scene().instantiate(microPaintingTemplate);
        picture.setParent(&block->gameObject(), false);
        // Over the plates of the other squares its block covers.
        block->gameObject().setAsLastSibling();
        engine::Transform& t = picture.transform();
        // Anchors and pivot at the top left make position {0, 0} the block's top left corner.
        t.anchorMin = t.anchorMax = t.pivot = {0, 1};
        t.sizeDelta = organizer->getBlockSizeByIndex(i + 1);
        if (engine::Image* image = picture.getComponent<engine::Image>()) image->sprite = shown[static_cast<std::size_t>(i)];
        t.localScale = {1, 1, 1};
        t.setAnchoredPosition({0, 0});
        picture.setActive(true);
        // The picture may be gone by the end of the pause, so it is held by a Ref that can be
        // tested, not by the plain reference.
        engine::Ref<engine::GameObject> placed = &picture;
        co_await engine::waitSeconds(PICTURE_INTERVAL);
        if (placed) placed->transform().setAnchoredPosition({0, 0});
    }
}
