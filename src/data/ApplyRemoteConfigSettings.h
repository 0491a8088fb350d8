#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/services/RemoteConfig.h"

namespace engine {
class Storage;
}

// Where the remote values go outside the content manager. Each subsystem sets
// its hook when it is set up; a hook that is not set is skipped.
struct RemoteConfigTargets {
    // ItemManager: assetVersionNumber, assetVersionNumber_2, remoteEventID.
    std::function<void(int dezova, int dezova2, int eventId)> itemManager;
    std::function<void(const std::string& season)> remoteMadnessSeason;  // ScreensManager::RemoteMadnessSeason
    std::function<void(const std::string& version)> remoteVersion;       // versionName::remoteVersionNumber
    // ComplexNewsManager::SecondaryNewsID, then UpdateSecondaryNews.
    std::function<void(int newsId)> secondaryNews;
    // RandomManager::InitiateRandomSeason, when the level controller exists.
    std::function<void()> initiateRandomSeason;
};

// Fetches the remote configuration once per start (from the game server's
// configuration document, else from the copy cached by the last start) and
// pushes its values to the content manager and the targets.
//
// The content counts are pushed only when a server or a cached answer holds
// them: an offline first start keeps the content it has rather than being
// told that there is none.
class ApplyRemoteConfigSettings : public engine::Component {
public:
    static constexpr const char* CACHE_FILE = "RemoteConfig.json";
    static constexpr const char* CONFIG_PATH = "/quilmar/remote_config.json";

    std::int32_t basic_number_of_galleries = 35;
    std::int32_t year_number_of_difficulties = 2;
    std::int32_t year_number_of_galleries = 8;
    // The kits the stands show when no answer names others: two of the game's own built-in kits.
    static constexpr std::int32_t DEFAULT_DEZOVA_NUMBER = 3;
    static constexpr std::int32_t DEFAULT_DEZOVA_NUMBER_2 = 4;
    std::int32_t Dezova_number = DEFAULT_DEZOVA_NUMBER;
    std::int32_t Dezova_number_2 = DEFAULT_DEZOVA_NUMBER_2;
    std::int32_t Remote_ID_Event = 0;
    std::int32_t fresco_number_of_paintings = 22;
    std::string season_name = "no_season";
    std::string game_version;  // dotted text; "" = none known
    std::int32_t story_number_of_paintings = 0;
    std::int32_t textNewsID = 0;

    RemoteConfigTargets targets;

    // `serverHost` empty: offline, the cache or the defaults answer.
    ApplyRemoteConfigSettings(engine::Storage& storage, const std::string& serverHost);

    // The handler of one answer, and the push.
    void RemoteConfigLoaded(const engine::RemoteConfig::Answer& answer);
    // `withCounts`: push the five content counts too.
    void reportChange(bool withCounts);
    // Why an answer cannot be used ("" when it can): a content count that is
    // not a whole number or lies outside its plausible range. Checked before
    // the answer is cached, so a bad one cannot come back at the next start.
    static std::string checkCounts(const engine::Json& values);

    bool answered() const { return answered_; }
    engine::RemoteConfig::Origin origin() const { return origin_; }

protected:
    void start() override;

private:
    engine::Routine fetchOnce();

    engine::RemoteConfig config_;
    engine::RemoteConfig::Answer answer_;
    engine::RemoteConfig::Origin origin_ = engine::RemoteConfig::Origin::Default;
    bool answered_ = false;
};
