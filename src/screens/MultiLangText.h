#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Label.h"

// A label written in the scene as a text key: before its first frame it shows
// that key's text in the player's language, or keeps the key when there is none.
class MultiLangText : public engine::Component {
public:
    engine::Ref<engine::Label> text;

protected:
    void awake() override;
    void start() override;
};
