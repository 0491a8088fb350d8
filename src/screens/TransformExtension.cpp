/*
 * Changes chosen coordinates of a transform and leaves the rest as they were. The world setters
 * read the current position and hand a full vector back through setPosition, while the local
 * position and scale setters write the transform's fields in place.
 */
#include "screens/TransformExtension.h"

using engine::Transform;
using engine::Vec3;

void TransformExtension::setXPosition(Transform& t, float x) {
    Vec3 p = t.position();
    t.setPosition({x, p.y, p.z});
}

void TransformExtension::setYPosition(Transform& t, float y) {
    Vec3 p = t.position();
    t.setPosition({p.x, y, p.z});
}

void TransformExtension::setZPosition(Transform& t, float z) {
    Vec3 p = t.position();
    t.setPosition({p.x, p.y, z});
}

void TransformExtension::setXYPositions(Transform& t, float x, float y) {
    // Both x and y are replaced, so only z has to be read back.
    t.setPosition({x, y, t.position().z});
}

void TransformExtension::setXLocalPosition(Transform& t, float x) { t.localPosition.x = x; }
void TransformExtension::setYLocalPosition(Transform& t, float y) { t.localPosition.y = y; }
void TransformExtension::setZLocalPosition(Transform& t, float z) { t.localPosition.z = z; }

void TransformExtension::setXYLocalPositions(Transform& t, float x, float y) {
    t.localPosition.x = x;
    t.localPosition.y = y;
}

void TransformExtension::setXScale(Transform& t, float x) { t.localScale.x = x; }
void TransformExtension::setYScale(Transform& t, float y) { t.localScale.y = y; }

// Scale z stays as it was.
void TransformExtension::setXYScale(Transform& t, float x, float y) {
    t.localScale.x = x;
    t.localScale.y = y;
}
