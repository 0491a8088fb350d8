#include "screens/ReplaceIfSeason.h"

#include "data/DataContext.h"
#include "data/LocalInfo.h"
#include "platform/core/GameObject.h"

void ReplaceIfSeason::start() {
    const LocalInfo* local = DataContext::current().localInfo;
    if (!local || !targetImage) return;
    for (std::size_t i = 0; i < SpecialSeasonNames.size() && i < specialSeasonSprites.size(); ++i) {
        if (local->currentSeason != SpecialSeasonNames[i]) continue;
        targetImage->sprite = specialSeasonSprites[i];
        // z stays 1: a zero scale there makes the transform singular and the image unhittable.
        if (needScale) targetImage->transform().localScale = {ScaleFactor, ScaleFactor, 1};
    }
}
