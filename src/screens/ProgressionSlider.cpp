/*
 * Sets a slider to the finished share of one painting group, counted in paintings or levels, or of
 * three groups added up. UpdateSlider reads the counts from LocalInfo at each call and hands them
 * to show. It needs a slider, set beforehand or found by awake, and leaves the bar unchanged
 * without one.
 */
#include "screens/ProgressionSlider.h"

#include "data/DataContext.h"
#include "data/LocalInfo.h"
#include "data/PaintingsSO.h"

namespace {
// The maximum first: a value above an older maximum would be cut to it.
void show(engine::Slider& slider, int maximum, int value) {
    slider.setMaxValue(static_cast<float>(maximum));
    slider.setValue(static_cast<float>(value));
}
}  // namespace

void ProgressionSlider::awake() {
    if (!slider) slider = gameObject().getComponent<engine::Slider>();
}

void ProgressionSlider::UpdateSlider() {
    const LocalInfo* local = DataContext::current().localInfo;
    if (!slider || !local) return;
    if (isTitleScreenPlayButton) {
        int maximum = 0, value = 0;
        for (const auto* database :
             {local->basicPaintingSo.get(), local->frescoPaintingSo.get(), local->yearsPaintingSo.get()}) {
            if (!database) continue;
            // Groups are weighted by size: 10 of 40 and 5 of 20 give 15 of 60. A missing database
            // adds to neither sum.
            maximum += database->GetNumberOfPainting();
            value += database->numberOfPaintingDone;
        }
        show(*slider, maximum, value);
        return;
    }
    switch (m_paintingGroup) {
        case Constants_quilmar::YEARS_PAINTING: paintingSo = local->yearsPaintingSo.get(); break;
        case Constants_quilmar::FRESCO_PAINTING: paintingSo = local->frescoPaintingSo.get(); break;
        case Constants_quilmar::BRIMSEL_PAINTING: paintingSo = local->brimselPaintingSo.get(); break;
        case Constants_quilmar::STORY_PAINTING: paintingSo = local->storyPaintingSo.get(); break;
        // The basic group and any value without its own case end up here.
        default: paintingSo = local->basicPaintingSo.get(); break;
    }
    if (!paintingSo) return;
    if (countLevel)
        show(*slider, paintingSo->GetNumberOfLevel(), paintingSo->GetNumberOfLevelDone());
    else
        show(*slider, paintingSo->GetNumberOfPainting(), paintingSo->numberOfPaintingDone);
}
