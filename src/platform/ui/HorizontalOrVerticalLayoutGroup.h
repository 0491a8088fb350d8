#pragma once

#include "platform/ui/LayoutGroup.h"

namespace engine {

// Children in one row (horizontal) or one column (vertical), `spacing` apart.
// Along each axis a child keeps its own size unless the group controls that
// size; then it gets its layout size (LayoutElement or its own group), grown by
// any spare room when it or the group's force-expand flag makes it flexible.
// Force-expand without control spreads the children's slots and aligns each
// child in its slot.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool reverseArrangement = false;

    void rebuild() override;
    float minSize(int axis) override { return totals(axis).min; }
    float preferredSize(int axis) override { return totals(axis).preferred; }
    float flexibleSize(int axis) override { return totals(axis).flexible; }

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    struct Sizes {
        float min = 0, preferred = 0, flexible = 0;
    };
    Sizes childSizes(GameObject& child, int axis) const;
    Sizes totals(int axis);
    void placeAlong(int axis);

    bool vertical_;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

}  // namespace engine
