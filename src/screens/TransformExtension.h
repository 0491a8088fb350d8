#pragma once

#include "platform/core/Transform.h"

// Sets one or two coordinates of a position or scale and keeps the others.
class TransformExtension {
public:
    // World position
    static void setXPosition(engine::Transform& t, float x);
    static void setYPosition(engine::Transform& t, float y);
    static void setZPosition(engine::Transform& t, float z);
    static void setXYPositions(engine::Transform& t, float x, float y);
    // Local position
    static void setXLocalPosition(engine::Transform& t, float x);
    static void setYLocalPosition(engine::Transform& t, float y);
    static void setZLocalPosition(engine::Transform& t, float z);
    static void setXYLocalPositions(engine::Transform& t, float x, float y);
    // Local scale
    static void setXScale(engine::Transform& t, float x);
    static void setYScale(engine::Transform& t, float y);
    static void setXYScale(engine::Transform& t, float x, float y);

    TransformExtension() = delete;
};
