#pragma once

#include <memory>
#include <vector>

#include "data/LevelStructClass.h"
#include "data/PaintingStructClass.h"
#include "data/PaintingsSO.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/texture/Sprite.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"

class Painting;

// The wall of one gallery's paintings. A tap on a painting zooms it; a tap
// on an unfinished tile of the zoomed painting plays that level (a painting
// of one level plays at once). After a level the wall comes back with the
// painting revealed.
class LevelSelection : public engine::Component {
public:
    engine::Prefab levelButtonTemplate;  // a Painting widget
    engine::Ref<engine::ParticleSystem> gfx_newLevel;
    std::shared_ptr<engine::Sprite> backgroundEmptyFrameSprite;
    engine::Ref<engine::GameObject> content;
    engine::Ref<engine::GameObject> selectedContent;
    engine::Ref<engine::GameObject> replayButton;
    engine::Ref<Painting> currentSelectedLevel;
    bool duringTransition = false;
    std::vector<engine::Ref<Painting>> listOfPainting;
    int currentFirstPaintingIndex = 1;  // 1-based: the wall's first painting
    engine::Ref<engine::ScrollRect> scrollRect;
    float defaultHorizontalLayoutGroupSpacing = 250;
    engine::Ref<engine::ParticleSystem> victoryGFX;
    std::shared_ptr<engine::Sprite> cliquablePanelSprite;
    engine::Ref<engine::Scrollbar> scrollbarLevels;
    engine::Tween scrollRectTween, rectPaintingTween, currentLevelTween, currentLevelImageTween, scrollbarTween,
        scrollbarhandleTween, selectedContentTween, contentPanelTween;
    engine::Ref<engine::Image> paintedImage;
    // The part of the screen the wall's paintings and their plates may take;
    // the wall sizes its paintings so that the largest, chosen, fits in it.
    engine::Ref<engine::GameObject> paintingsArea;
    // Screen units of one painting pixel on this wall (set when it is built).
    float unitsPerPixel = 1;
    // The chosen painting's plate, which stands above it.
    static constexpr engine::Vec2 ZOOMED_PLATE_SIZE{250, 150};
    static constexpr engine::Vec2 PLATE_SIZE{155, 70};

    Painting* CurrentSelectedLevel() const { return currentSelectedLevel.get(); }

    void Init(PaintingsSO* pPaintingSo, int pFirstLevel, int pNumberOfLevel, bool pSnapToFirstPaintingNotFinished,
              int pLevelIdToReveal);
    void createLevels(PaintingsSO* pPaintingSO, int pCurrentIndex, int pNumberOfLevel,
                      bool pSnapToFirstPaintingNotFinished, int pLevelIdToReveal);
    Painting* CreatePainting(PaintingsSO* pPaintingSO, const PaintingStructClass& pPainting, int pLevelIdToReveal,
                             bool pNeedUpdateTween);
    void changeLevelPositionAndPaint(Painting& pPainting, bool pNeedTween);
    void ToggleSelectedLevel(Painting& pPainting, int pIndex);
    void SelectPainting(Painting& pPainting, float pSelectAnimDelay);
    void hideSelectedLevel();
    bool isCurrentLevelSelected() const { return static_cast<bool>(currentSelectedLevel); }
    void RevealPainting(int pPaintingId, const PaintingStructClass& pPaintingStructFinished);
    void RestartCurrentPainting();
    void OnGalleryMoved();
    void FadeAllImages();
    void DisplaySelectedContent();
    engine::Routine SnapTo(engine::Ref<engine::GameObject> target, float pDelay);
    engine::Vec2 getNormalPaintingSize(const Painting& pPainting) const;
    engine::Vec2 getZoomPaintingSize(const Painting& pPainting) const;
    void adaptGrillSize(engine::Vec2 pSize, Painting& pPainting);
    void createANewPainting();
    void createALevel(const LevelStructClass& levelStruct, engine::Image& pimage);
    void centerGalleryOnCurrentLevel(int, bool) {}

    // The first painting id of the gallery that holds the painting (1-based),
    // so a wall reopened for that painting shows its own gallery.
    static int galleryFirstPaintingId(const PaintingsSO& database, int paintingId);

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    PaintingsSO* database() const;
    void fitToArea(const PaintingsSO& database, int first, int count);
    void stopHighlight() { cancelInvoke("FadeAllImages"); }
    bool horizontalScrolling_ = true;
};
