#pragma once

#include <string>

#include "data/DataContext.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"

// A label written in the scene as a text key: each time it is shown it
// reads that key's text in the player's language.
class LocalizedLabel : public engine::Component {
public:
    std::string key;

protected:
    void onEnable() override {
        if (auto* label = gameObject().getComponent<engine::Label>(); label && !key.empty())
            label->text = DataContext::current().text(key);
    }
};
