/*
 * Switches the random button on or off and moves the galleries' picture to x -75 or back to 0,
 * keeping its y.
 */
#include "screens/RandomClassicHandler.h"

void RandomClassicHandler::allowRandomSelection(bool isAllowed) {
    if (randomClassicButton) randomClassicButton->setActive(isAllowed);
    if (!ClassicPaintingsImage) return;
    engine::Transform& t = ClassicPaintingsImage->transform();
    t.setAnchoredPosition({isAllowed ? SHIFTED_X : 0, t.anchoredPosition().y});
}
