#pragma once

#include "data/PaintingStructClass.h"
#include "data/PaintingsSO.h"

namespace engine {
class GameObject;
}

// What a painting widget of level selection asks of its thumbnail: the
// painting cut into level tiles, one button per tile, and the tile
// animations of a selected painting. The component that draws it on the
// widget's thumbnail object implements this.
class PaintingThumbnailLink {
public:
    virtual ~PaintingThumbnailLink() = default;
    virtual void drawTexture(const PaintingStructClass& painting, int levelIdToReveal) = 0;
    virtual void DisplaySelectedPainting(PaintingsSO* database, const PaintingStructClass& painting) = 0;
    virtual void HideSelectedPainting(PaintingsSO* database, const PaintingStructClass& painting) = 0;
    // The painting's size in cells.
    virtual int getLineNumber() const = 0;
    virtual int getColumnNumber() const = 0;
    // The parent of the tile buttons (its grid layout sizes them).
    virtual engine::GameObject* tileGrid() const = 0;
};
