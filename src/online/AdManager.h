#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/ads/AdService.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace engine {
class GameObject;
}

// The one rewarded ad of the game: a chest of type 2 for an ad watched to its
// end, then an hour's rest. It starts the ad service with the player's
// privacy answers (none yet: no consent, and "do_not_sell"), and shows no ad
// until the privacy panel has been answered. Interstitial ads are never shown.
class AdManager : public engine::Component {
public:
    static AdManager* Instance;
    static constexpr std::int64_t REST_SECONDS = 3600;
    static constexpr std::int64_t SANITY_SECONDS = 2 * 3600;
    static constexpr float SHOW_DELAY = 0.25f;
    static constexpr float EXIT_DELAY = 0.5f;

    std::unique_ptr<engine::RewardedAd> rewardedAd;
    engine::Ref<engine::GameObject> chestButton;
    std::string rewardedAdUnitId = "zarnikel_chest_1";
    std::string appKey = "2f7c41a9e";
    std::string RewardedPlacementName = "rewarded_chest";
    bool initialized = false;

    // Set before the object starts: the service, the local clock (seconds),
    // and how to ask the player's privacy answers first.
    std::shared_ptr<engine::AdService> service;
    std::function<std::int64_t()> now;
    std::function<void()> askPrivacy;

    void setConsent(bool pConsent);
    void setSellData(bool pSellData);
    void toggleConsent(bool pConsent);
    void toggleSellData(bool pSellData);
    void OnInitializationCompleted(const std::string& configuration);

    void LoadrewardedAd();
    void showRewardedAd();
    engine::Routine showRewardedAdWhenReady();
    std::string whenWillAdsBeAvailable() const;
    static bool isChestAdAvailable() { return true; }
    void showIntertistialAd(bool pNeedToDisplayAds);
    engine::Routine showIntertistialAdWhenReady(bool pNeedToDisplayAds);

    void RewardedVideoOnAdLoadedEvent(const engine::AdInfo& info);
    void RewardedVideoOnAdLoadedFailedEvent(const engine::AdError& error);
    void RewardedVideoOnAdDisplayedEvent(const engine::AdInfo& info);
    void RewardedVideoOnAdClickedEvent(const engine::AdInfo& info);
    void RewardedVideoOnAdClosedEvent(const engine::AdInfo& info);
    void RewardedVideoOnAdInfoChangedEvent(const engine::AdInfo& info);
    void RewardedVideoOnAdRewardedEvent(const engine::AdReward& reward, const engine::AdInfo& info);

protected:
    void start() override;
    void onDestroy() override;

private:
    std::int64_t clock() const;
    bool busy_ = false;  // a show asked for and not yet over: further taps wait for it
};
