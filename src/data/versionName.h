#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

// The version label of the title screen: the app's version, in red with two
// warnings when the remote configuration knows a newer one (and then the
// madness season is off for this outdated build). Checked once, before the
// label's first frame.
class versionName : public engine::Component {
public:
    std::string remoteVersionNumber;  // "" until remote configuration pushed one
    std::string appVersion;           // the build's version
    engine::Ref<engine::GameObject> WarningMessage;
    engine::Ref<engine::GameObject> SmallWarningMessage;
    std::string versionNumberText;  // what the label shows

    versionName();

    // The check itself (run by start()).
    void checkVersion();

protected:
    void start() override { checkVersion(); }
};
