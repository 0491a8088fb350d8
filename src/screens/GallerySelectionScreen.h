#pragma once

#include <vector>

#include "data/PaintingsSO.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollRect.h"

class ButtonGallery;

// The gallery list of one painting database: a row per difficulty, a
// button per gallery. A gallery opens when every painting of the gallery
// before it in its row has a star; year galleries are always open. Rows and
// buttons come from the object pool and go back when the screen is hidden.
class GallerySelectionScreen : public engine::Component {
public:
    engine::Prefab rowTemplate;  // a DifficultyGroupUI row
    PaintingsSO* paintingsSO = nullptr;
    engine::Ref<engine::ScrollRect> scrollRect;
    std::vector<engine::Ref<engine::GameObject>> listOfObjectsToRemove;
    engine::Ref<engine::GameObject> content;
    engine::Tween contentPanelTween;

    void Init(PaintingsSO& database);
    void SnapOnLastFinishedGallery();
    engine::Routine SnapTo(engine::Ref<engine::GameObject> target, float delay);
    void UpdateInfo() {}

protected:
    void onDisable() override;
};

// One difficulty row.
class DifficultyGroupUI : public engine::Component {
public:
    engine::Ref<engine::Label> starsNumbers;
    engine::Ref<engine::Label> title;
    engine::Ref<engine::Label> paintedNumber;
    engine::Ref<engine::GameObject> buttonParent;
    engine::Prefab buttonTemplate;  // a ButtonGallery
    std::vector<engine::Ref<ButtonGallery>> listOfButtons;
    std::vector<engine::Ref<engine::GameObject>> listOfObjectsToRemove;

    void Init(GallerySelectionScreen& screen, int difficulty);

protected:
    void onDisable() override;
};

// One gallery button.
class ButtonGallery : public engine::Component {
public:
    int galleryId = 1;
    int difficultyId = 0;
    engine::Ref<engine::Label> starsNumbers;
    engine::Ref<engine::Label> title;
    engine::Ref<engine::Image> filledImage;
    engine::Ref<engine::Image> backgroundImage;
    int fistLevelIndex = 1;
    PaintingsSO* database = nullptr;

    // True when every painting of the gallery has at least one star.
    bool Init(PaintingsSO& db, int difficulty, int galleryIndex, bool interactable);
    void Action();
    bool is53Year() const;
};
