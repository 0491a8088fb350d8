/*
 * Asks for the event number once and takes the first matching entry; without a match the image
 * keeps its sprite.
 */
#include "screens/EventImageSwapper.h"

#include "platform/core/GameObject.h"

void EventImageSwapper::awake() {
    targetPicture = gameObject().getComponent<engine::Image>();
    if (!targetPicture || !runningEvent) return;
    const int event = runningEvent();
    for (const EventImage& entry : eventImagesList)
        if (entry.eventId == event) {
            targetPicture->sprite = entry.themedSprite;
            return;
        }
}
