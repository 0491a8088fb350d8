#pragma once

#include <array>
#include <memory>

#include "data/PaintingStructClass.h"
#include "data/PaintingsSO.h"
#include "data/ThemesSO.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/texture/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "board/PaintingTile.h"

// One painting on the level-selection wall: its thumbnail cut into level
// tiles, its title, stars and time, and the quarter turn of a finished fresco.
class PaintThumbnail;

class Painting : public engine::Component {
public:
    engine::Ref<engine::Image> stars;
    engine::Ref<PaintThumbnail> thumbnailImage;
    std::array<std::shared_ptr<engine::Sprite>, 3> starsSprites;
    PaintingStructClass paintingStruct;
    engine::Ref<engine::Image> frameImage;
    engine::Ref<engine::Image> nameImage;
    engine::Ref<engine::Label> nameText;
    engine::Ref<engine::Label> timeText;
    engine::Ref<engine::GameObject> unknownGo;  // its label shows the painting's number
    engine::Ref<engine::GameObject> shadow;
    bool isRotated = false;
    engine::Ref<engine::Button> rotateButton;

    void initThumbnailImage(const PaintingStructClass& pPainting, int pLevelIdToReveal);
    void diplayBottomInfo(bool pValue);
    void ToggleSelection(int pIndex);
    void initRotateButton();
    void doTheRotation();
    void cancelRotation();
    void changeFrame(const ThemesSO::ThemeStruct& pThemeStruct);
    int getLineNumber() const;
    int getColumnNumer() const;
    void display();
    void hide();
    // The painting's number within its gallery (a years painting counts within its year).
    static int numberInGallery(const PaintingsSO& database, int paintingId);

private:
    bool isFinishedFresco() const;
    void showRotateButton(bool shown);
};

// What the painting's thumbnail asks of the widget it draws on; it sits on
// the thumbnail's own object beside it.
class PaintingTileLink : public engine::Component, public PaintingTile {
public:
    engine::Ref<Painting> painting;

    void ToggleSelection(int index) override;
    engine::GameObject* unknownGo() const override;
    bool isSelectedOnLevelSelection(const PaintingStructClass& paintingStruct) const override;
    engine::GameObject* nameLabel() const override;
    std::shared_ptr<engine::Sprite> cliquablePanelSprite() const override;
};
