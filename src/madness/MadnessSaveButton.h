#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

// Shows the resume button of a saved madness run, each time its screen
// shows, only while the saved run can be resumed.
class MadnessSaveButton : public engine::Component {
public:
    engine::Ref<engine::GameObject> ChargeMadnessSaveButton;

protected:
    void onEnable() override;
};
