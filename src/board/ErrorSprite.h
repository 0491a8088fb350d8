#pragma once

#include "platform/core/Component.h"

// Marks the error-marker template (its first child is the highlight).
class ErrorSprite : public engine::Component {};
