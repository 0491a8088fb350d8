#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

// What an ad event tells about the ad.
struct AdInfo {
    std::string adUnitId;
    std::string placement;  // set from the show that asked for it
    std::string network;    // which back end served it
};

struct AdReward {
    std::string name;
    int amount = 0;
};

struct AdError {
    int code = 0;
    std::string description;
};

// One full-screen ad of an ad unit: load it, ask whether it is ready, show
// it. Every event comes on the main thread, between frames.
class FullScreenAd {
public:
    virtual ~FullScreenAd() = default;

    virtual void load() = 0;
    virtual bool isAdReady() const = 0;
    virtual void showAd(const std::string& placement) = 0;

    std::function<void(const AdInfo&)> onAdLoaded;
    std::function<void(const AdError&)> onAdLoadFailed;
    std::function<void(const AdInfo&)> onAdDisplayed;
    std::function<void(const AdInfo&)> onAdClicked;
    std::function<void(const AdInfo&)> onAdClosed;
    std::function<void(const AdInfo&)> onAdInfoChanged;
};

// A rewarded ad grants its reward only when it has been watched to its end.
class RewardedAd : public FullScreenAd {
public:
    std::function<void(const AdReward&, const AdInfo&)> onAdRewarded;
};

class InterstitialAd : public FullScreenAd {};

// The ad-mediation service as the game sees it: an integration check, the
// player's privacy answers (a consent flag, and metadata such as
// "do_not_sell"), a start with an app key and a user id with its success
// and failure events, and the ad objects of an ad unit.
class AdService {
public:
    virtual ~AdService() = default;

    // True when the service is set up to serve ads here; why not is logged.
    virtual bool validateIntegration() = 0;
    virtual void setConsent(bool consent) = 0;
    virtual void setMetaData(const std::string& key, const std::string& value) = 0;
    virtual void init(const std::string& appKey, const std::string& userId) = 0;

    virtual std::unique_ptr<RewardedAd> createRewardedAd(const std::string& adUnitId) = 0;
    virtual std::unique_ptr<InterstitialAd> createInterstitialAd(const std::string& adUnitId) = 0;

    std::function<void(const std::string& configuration)> onInitializationCompleted;
    std::function<void(const AdError&)> onInitializationFailed;
};

}  // namespace engine
