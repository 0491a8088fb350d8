#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class BrimselGamesManager;

// One game button of the other-games popup: a tap opens that game's page.
class BrimselGameButton : public engine::Component {
public:
    int index = 0;
    engine::Ref<BrimselGamesManager> brimselGamesManager;

    void openMoreGameUrl();
};
