/*
 * Fills a label each time its object is enabled. The season score is read before the mode is
 * chosen because the best-points mode needs it too, as a floor.
 */
#include "madness/ScoreDisplay.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "data/DataContext.h"
#include "data/LocalInfo.h"
#include "data/PlayerInfo.h"
#include "platform/core/GameObject.h"

void ScoreDisplay::onEnable() {
    engine::Label* label = text ? text.get() : gameObject().getComponent<engine::Label>();
    if (!label) return;
    const DataContext& context = DataContext::current();
    const std::int64_t season = context.localInfo ? context.localInfo->currentMadnessScore : 0;
    if (IsSeason) {
        label->text = std::to_string(season);
        return;
    }
    PlayerInfo* player = context.profile;
    // Without a profile the label keeps its text. Below, a best of 900 against a season of 1200
    // becomes 1200; a larger season is capped at 2147483647 so the cast cannot change its value.
    if (!player) return;
    // Not saved here: the next save of the profile carries it.
    if (player->randomBestPoints < season) player->randomBestPoints =
            static_cast<std::int32_t>(std::min<std::int64_t>(season, std::numeric_limits<std::int32_t>::max()));
    label->text = std::to_string(player->randomBestPoints);
}
