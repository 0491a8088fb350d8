#pragma once

#include "platform/core/Component.h"

// The information button of the signed-in connection panel.
class ConnexionLayerScript : public engine::Component {
public:
    void popupInfoFunction();
};
