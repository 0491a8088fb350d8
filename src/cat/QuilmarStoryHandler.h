#pragma once

#include "cat/StoryPaintingLauncher.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class SimpleStory;

namespace engine {
class GameObject;
}

// The story mode's link with level play: starts a story painting's level
// and takes the player back to the chat when it ends. One object of the
// scene, reached as ScreensManager::quilmarStoryHandler.
class QuilmarStoryHandler : public engine::Component, public StoryPaintingLauncher {
public:
    engine::Ref<SimpleStory> simplerStory;
    bool GotReward = false;  // a story reward was taken in this run
    engine::Ref<engine::GameObject> inputmask;  // hidden when a story level starts

    // Starts the first level of the painting at `index` of the database as a
    // story level. An index outside the database launches nothing (logged).
    void LaunchPaintingGame(PaintingsSO* database, int index) override;
    // The end of a story level, won or left: a won story painting is marked
    // done, then the chat shows again.
    void HandleComingBackFromLevel(PaintingsSO* database, int paintingId, int levelId, bool victory);
};
