#pragma once

#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/tween/Tween.h"

class PersonalizedVictoryPaintingOrganizer;

namespace engine {
class Sprite;
}

// The end of a madness run: the pictures of its solved turns laid into the
// season's victory grid, one block each (picture i in block i + 1), one more
// every 0.4 s.
class MadnessFinalPainting : public engine::Component {
public:
    static constexpr float PICTURE_INTERVAL = 0.4f;
    static constexpr float SHOWN_SCALE = 0.45f;
    static constexpr float SCALE_SECONDS = 0.8f;

    engine::Prefab microPaintingTemplate;  // an image
    engine::Ref<engine::GameObject> slidingArea;  // its children are the grid's units
    engine::Ref<PersonalizedVictoryPaintingOrganizer> personalizedVictoryPaintingOrganizer;
    engine::Tween personalizedVictoryPaintingOrganizerTween;
    // The holder the grid hangs from, sized to the shown grid (a scroll view's content); optional.
    engine::Ref<engine::GameObject> gridHolder;

    // The run's pictures in run order; none: ScreensManager::ListOfTextures.
    const std::vector<std::shared_ptr<engine::Sprite>>* pictures = nullptr;

    engine::Routine displayTextures();
    // Starts displayTextures on this component (the end screen is shown).
    void show();

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void returnEarlierPictures();
    bool showPending_ = false;
};
