#pragma once

#include "data/GameServer.h"
#include "platform/core/Routine.h"

class ContentManager;

namespace engine {
class Scene;
class Storage;
}  // namespace engine

// The weekly painting's week check and the week's online shop list, as the
// screen switcher runs them, and the player's full re-download button.
class BrimselWeekCheck {
public:
    static constexpr const char* STORY_DATA_FOLDER = "StoryDataFolder";

    // Asks the server for "<week>_<year>": the week goes to the profile's week
    // switch (which imports the week's painting when it is not there) and
    // then the week's shop list is fetched; the year sets the profile's
    // current year. A failed call changes nothing.
    static engine::Routine checkBrimselWeek(engine::Scene& scene, GameServer server);
    // The item names of the element week_<week> of the shop document. A
    // document saying "Error" or without that element empties the list; one
    // that does not parse leaves it as it was.
    static engine::Routine checkOnLineShop(engine::Scene& scene, GameServer server, int week);
    // Throws away the stored story bundles, then re-downloads every painting.
    static void RedownloadAllLevels(engine::Storage& storage, ContentManager& content);
};
