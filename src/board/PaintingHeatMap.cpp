/*
 * Swaps one image between two sprites on each press, once isSet is true.
 */
#include "board/PaintingHeatMap.h"

#include "platform/ui/Image.h"

void PaintingHeatMap::Action() {
    if (!isSet) return;
    if (engine::Image* image = Painting.get()) image->sprite = switchBoolean ? HeatMapRefSprite : PaintingRefSprite;
    switchBoolean = !switchBoolean;
}
