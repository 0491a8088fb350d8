#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/tween/Sequence.h"
#include "screens/PaintingThumbnailLink.h"

// The level tiles of a painting widget: one transparent button per level,
// laid out as the painting's grid, through which the player picks a level.
// Finished tiles clear, unfinished ones light up while their painting is
// selected, and a just-won tile flashes.
class PaintingTileButtons : public engine::Component, public PaintingThumbnailLink {
public:
    int numberOfLines = 0;
    int numberOfColumns = 0;
    engine::Ref<engine::GameObject> gridLayoutGroup;
    std::vector<engine::Ref<engine::GameObject>> listToRemove;
    std::vector<engine::Sequence> listOfSequence;

    void drawTexture(const PaintingStructClass& painting, int levelIdToReveal) override;
    void DisplaySelectedPainting(PaintingsSO* database, const PaintingStructClass& painting) override;
    void HideSelectedPainting(PaintingsSO* database, const PaintingStructClass& painting) override;
    int getLineNumber() const override { return numberOfLines; }
    int getColumnNumber() const override { return numberOfColumns; }
    engine::GameObject* tileGrid() const override { return gridLayoutGroup.get(); }
    void RemoveObjects();

protected:
    void onDisable() override { RemoveObjects(); }
};
