#pragma once

#include "platform/core/Component.h"

namespace engine {

// Sizes a layout group should give this object; a value below 0 is unset.
// With ignoreLayout the groups leave the object where it is.
class LayoutElement : public Component {
public:
    bool ignoreLayout = false;
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;
};

}  // namespace engine
