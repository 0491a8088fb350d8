#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

// A news button: its dot shows while a news text has not been read.
class NotificationButton : public engine::Component {
public:
    static constexpr const char* NO_MESSAGE = "no_msg";

    engine::Ref<engine::GameObject> newNewsCircle;

    const std::string& NotifString() const { return notifString; }
    void NotifString(const std::string& value);
    // The button's action: the news in the notification popup, then read.
    void displayInfo();

private:
    std::string notifString = NO_MESSAGE;
};
