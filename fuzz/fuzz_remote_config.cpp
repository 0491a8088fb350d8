// The remote configuration reply, read and checked as the cache would take
// it, then applied to a content manager with no server (its downloads end at
// once) as a start of the game does.
#include <array>
#include <chrono>

#include "data/ApplyRemoteConfigSettings.h"
#include "data/ContentManager.h"
#include "data/LocalInfo.h"
#include "data/PlayerInfo.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/storage/Storage.h"
#include "support/FuzzSupport.h"
#include "support/RecordingDataContext.h"
#include "support/TempFolder.h"

namespace {

struct World {
    fuzz::QuietLog quiet;
    RecordingDataContext recorded;
    TempFolder folder;
    engine::Storage storage{folder.path()};
    engine::Scene scene;
    ContentManager& content = scene.createObject("content").addComponent<ContentManager>(ZARNIKEL_ASSETS_DIR);
    LocalInfo settings;
    PlayerInfo profile;
    ApplyRemoteConfigSettings* remote = nullptr;
    engine::RemoteConfig config{storage, ApplyRemoteConfigSettings::CACHE_FILE, "", std::chrono::seconds(1),
                                &ApplyRemoteConfigSettings::checkCounts};
    std::array<PaintingsSO, 5> shipped;

    World() {
        recorded.context.localInfo = &settings;
        recorded.context.profile = &profile;
        content.server = GameServer("");
        auto& object = scene.createObject("remote");
        object.setActive(false);  // no fetch of its own: the fuzzer hands the answers
        remote = &object.addComponent<ApplyRemoteConfigSettings>(storage, "");
        scene.step(0.016f);
        for (int group = 0; group < 5; ++group)
            if (PaintingsSO* database = content.getPaintingSO(static_cast<Constants_quilmar::PAINTING_GROUP>(group)))
                shipped[group] = *database;
    }

    // Every input starts from the content as shipped.
    void restore() {
        for (int group = 0; group < 5; ++group)
            if (PaintingsSO* database = content.getPaintingSO(static_cast<Constants_quilmar::PAINTING_GROUP>(group)))
                *database = shipped[group];
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static World world;
    fuzz::QuietLog quiet;
    engine::JsonParseResult read = world.config.read(std::string(fuzz::text(data, size)));
    if (!read.ok()) return 0;
    engine::RemoteConfig::Answer answer;
    answer.origin = engine::RemoteConfig::Origin::Remote;
    answer.values = std::move(read.value);
    world.remote->RemoteConfigLoaded(answer);
    // Offline, each download ends a frame after its turn came.
    for (int frame = 0; frame < 5000 && world.scene.runningRoutineCount() > 0; ++frame) world.scene.step(0.016f);
    world.restore();
    return 0;
}
