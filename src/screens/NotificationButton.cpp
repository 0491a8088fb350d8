/*
 * Holds one news text, lights the dot while the player has not read it, and on a tap shows the
 * text and records it as read in the profile.
 */
#include "screens/NotificationButton.h"

#include "data/DataContext.h"
#include "data/PlayerInfo.h"
#include "screens/PopupManager.h"

void NotificationButton::NotifString(const std::string& value) {
    notifString = value;
    const PlayerInfo* player = DataContext::current().profile;
    // Without a profile nothing can count as read, so any real text lights the dot.
    const bool unread = value != NO_MESSAGE && !(player && player->isLastStringAndNewStringEqual(value));
    if (newNewsCircle) newNewsCircle->setActive(unread);
}

void NotificationButton::displayInfo() {
    DataContext& context = DataContext::current();
    PopupManager* popups = PopupManager::instance();
    // The placeholder is shown translated and leaves the profile and the dot alone.
    if (notifString == NO_MESSAGE) {
        if (popups) popups->displayPopupInfoNotif(context.text(NO_MESSAGE));
        return;
    }
    if (popups) popups->displayPopupInfoNotif(notifString);
    // Marking the news read saves the profile; once is enough.
    if (PlayerInfo* player = context.profile) player->updateLastStringDisplayed(context.text(notifString));
    if (newNewsCircle) newNewsCircle->setActive(false);
}
