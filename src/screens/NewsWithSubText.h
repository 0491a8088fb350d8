#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/texture/Sprite.h"
#include "platform/ui/Image.h"

// A small news panel: its buttons close it or open the news page in the browser.
class NewsWithSubText : public engine::Component {
public:
    engine::Ref<engine::GameObject> Popup;
    std::string newsPageAddress;  // configuration: an http or https address
    // The panel's picture, showing the news picture of the moment each time
    // the panel shows (none: the picture is left as it is).
    engine::Ref<engine::Image> picture;
    std::function<std::shared_ptr<engine::Sprite>()> currentPicture;

    void Close();
    // False when the address was refused or could not be opened (logged).
    bool OpenUrl();

protected:
    void onEnable() override;
};
