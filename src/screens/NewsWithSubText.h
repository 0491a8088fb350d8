#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

// A small news panel: its buttons close it or open the news page in the browser.
class NewsWithSubText : public engine::Component {
public:
    engine::Ref<engine::GameObject> Popup;
    std::string newsPageAddress;  // configuration: an http or https address

    void Close();
    // False when the address was refused or could not be opened (logged).
    bool OpenUrl();
};
