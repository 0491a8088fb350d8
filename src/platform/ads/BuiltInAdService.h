#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/ads/AdService.h"
#include "platform/core/Ref.h"

namespace engine {

class GameObject;
class Scene;
class Sprite;

// The ad service of a desktop, where there is no ad network: its ads are the
// game's own promotion panels (a picture, a text, perhaps an address), shown
// full screen in the scene's UI with a countdown and a close button. A
// rewarded ad rewards only once its countdown has run to the end: closed
// earlier, failed to load, or dropped with the scene, it grants nothing. It
// uses no personal data; it only keeps the privacy answers it is given.
class BuiltInAdService : public AdService {
public:
    struct Promotion {
        std::filesystem::path picture;  // a PNG file
        std::string text;               // already in the player's language
        std::string url;                // empty: the panel opens nothing
    };
    struct Look {
        float countdownSeconds = 15;
        std::shared_ptr<Sprite> closeIcon;  // none: a plain square
        float fontSize = 40;
    };
    static constexpr const char* NETWORK = "built-in";

    // `canvas`: where the panels are shown; `promotions`: asked at each load.
    BuiltInAdService(Scene& scene, GameObject& canvas, std::function<std::vector<Promotion>()> promotions, Look look);
    ~BuiltInAdService() override;

    bool validateIntegration() override;
    void setConsent(bool consent) override { consent_ = consent; }
    void setMetaData(const std::string& key, const std::string& value) override { metaData_[key] = value; }
    void init(const std::string& appKey, const std::string& userId) override;
    std::unique_ptr<RewardedAd> createRewardedAd(const std::string& adUnitId) override;
    std::unique_ptr<InterstitialAd> createInterstitialAd(const std::string& adUnitId) override;

    // What the service was told, for the privacy screens and their tests.
    bool consent() const { return consent_; }
    std::string metaData(const std::string& key) const;
    bool started() const { return started_; }
    const std::string& userId() const { return userId_; }
    // The panel on screen, if any (its countdown, its close button, its picture).
    GameObject* shownPanel() const;

    struct Shared;  // what the ads share with the service, for the panels

private:
    std::shared_ptr<Shared> shared_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);  // the ads may outlive the service
    bool consent_ = false;
    std::map<std::string, std::string> metaData_;
    bool started_ = false;
    std::string userId_;
};

}  // namespace engine
