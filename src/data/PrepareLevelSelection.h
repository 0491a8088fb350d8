#pragma once

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

class PaintingsSO;

// On the level-selection screen: before its first frame it pads the saved
// progress of the years, basic and fresco groups to their databases' sizes
// (the weekly and story groups are padded elsewhere).
class PrepareLevelSelection : public engine::Component {
public:
    void checkPaintingsdata();
    // Pads one group when its time list is shorter than the level count.
    static void checkPaintingsData(PaintingsSO& database);

protected:
    void start() override { checkPaintingsdata(); }

private:
    engine::Routine checkPaintingsData();
};
