/*
 * Takes the rewarded ad from the start of the ad service to the chest it earns. start passes on
 * the privacy answers and initializes the service; once that has completed, LoadrewardedAd can
 * request an ad, and its loaded event reveals the chest button. A tap goes through showRewardedAd
 * and a short routine that checks the rest period before showing the ad. busy_ covers the time
 * from the tap to the closing of the ad, while adDateTime in the local settings holds the end of
 * the rest across restarts. The interstitial entry point just leaves the level after a delay.
 */
#include "online/AdManager.h"

#include <chrono>

#include "board/Game.h"
#include "data/DataContext.h"
#include "data/LocalInfo.h"
#include "data/PlayerInfo.h"
#include "data/SaveManager.h"
#include "platform/app/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "screens/Options.h"
#include "screens/PopupManager.h"
#include "screens/ScreensManager.h"

AdManager* AdManager::Instance = nullptr;

namespace {

LocalInfo* settings() { return DataContext::current().localInfo; }

void save() {
    if (SaveManager* saves = SaveManager::Instance) saves->Save();
}

}  // namespace

// Wall-clock seconds, because the stored end of a rest must still make sense after a restart. A
// set `now` replaces the system clock.
std::int64_t AdManager::clock() const {
    if (now) return now();
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void AdManager::start() {
    // A second manager removes its own object before it touches the service, leaving the first in
    // charge.
    if (Instance && Instance != this) {
        destroy(&gameObject());
        return;
    }
    Instance = this;
    if (!service) {
        engine::Log::error("ads: no ad service");
        return;
    }
    const std::string userId = engine::Application::deviceUniqueIdentifier();
    // Until the player has answered, the service is told the most private answers.
    const LocalInfo* local = settings();
    // Stored answers count only once the player was asked; until then both are passed on as false.
    const bool asked = local && local->didAsk;
    setConsent(asked && local->consentAds);
    setSellData(asked && local->sellDataAds);
    service->validateIntegration();
    // The handlers are in place before init, so an answer that comes during the call is not
    // missed.
    service->onInitializationCompleted = [this](const std::string& configuration) { OnInitializationCompleted(configuration); };
    service->onInitializationFailed = [](const engine::AdError& error) {
        engine::Log::warning("Initialization error: " + error.description);
    };
    service->init(appKey, userId);
}

void AdManager::onDestroy() {
    // A duplicate being destroyed must not clear the pointer to the manager in use.
    if (Instance == this) Instance = nullptr;
    if (service) {
        // These handlers hold a pointer to this object, and the shared service may live longer
        // than it does.
        service->onInitializationCompleted = nullptr;
        service->onInitializationFailed = nullptr;
    }
}

void AdManager::setConsent(bool pConsent) {
    if (service) service->setConsent(pConsent);
}

void AdManager::setSellData(bool pSellData) {
    // The key has the opposite sense of the argument: permission to sell gives "false".
    if (service) service->setMetaData("do_not_sell", pSellData ? "false" : "true");
}

void AdManager::toggleConsent(bool pConsent) {
    // Changes the settings in memory and tells the service at once; no save is made here.
    if (LocalInfo* local = settings()) local->consentAds = pConsent;
    setConsent(pConsent);
}

void AdManager::toggleSellData(bool pSellData) {
    if (LocalInfo* local = settings()) local->sellDataAds = pSellData;
    setSellData(pSellData);
}

void AdManager::OnInitializationCompleted(const std::string& configuration) {
    engine::Log::info("ads: started (" + configuration + ")");
    initialized = true;
}

void AdManager::LoadrewardedAd() {
    // Hidden until the new ad reports that it is loaded, so the button does not offer an ad that
    // is still on its way.
    if (chestButton) chestButton->setActive(false);
    // Assigning rewardedAd below destroys the previous ad, which must not happen while that one is
    // being shown; hence the test of busy_.
    if (!initialized || !service || busy_) return;
    rewardedAd = service->createRewardedAd(rewardedAdUnitId);
    engine::RewardedAd& ad = *rewardedAd;
    ad.onAdLoaded = [this](const engine::AdInfo& info) { RewardedVideoOnAdLoadedEvent(info); };
    ad.onAdLoadFailed = [this](const engine::AdError& error) { RewardedVideoOnAdLoadedFailedEvent(error); };
    ad.onAdDisplayed = [this](const engine::AdInfo& info) { RewardedVideoOnAdDisplayedEvent(info); };
    ad.onAdRewarded = [this](const engine::AdReward& reward, const engine::AdInfo& info) {
        RewardedVideoOnAdRewardedEvent(reward, info);
    };
    ad.onAdClicked = [this](const engine::AdInfo& info) { RewardedVideoOnAdClickedEvent(info); };
    ad.onAdClosed = [this](const engine::AdInfo& info) { RewardedVideoOnAdClosedEvent(info); };
    ad.onAdInfoChanged = [this](const engine::AdInfo& info) { RewardedVideoOnAdInfoChangedEvent(info); };
    // Comes last, so that every handler is attached before the first event can arrive.
    ad.load();
}

void AdManager::showRewardedAd() {
    const LocalInfo* local = settings();
    if (local && !local->didAsk) {
        // No ad before the player has said what the ads may know.
        if (askPrivacy) askPrivacy();
        return;
    }
    if (busy_) return;
    // Set before the routine starts, so a second tap during its delay finds it and is ignored.
    busy_ = true;
    startRoutine(showRewardedAdWhenReady());
}

engine::Routine AdManager::showRewardedAdWhenReady() {
    co_await engine::waitSeconds(SHOW_DELAY);
    LocalInfo* local = settings();
    const std::int64_t t = clock();
    // A rest ends at most 3600 seconds after it was set, so an end more than 7200 seconds ahead
    // means the clock was moved back. With t = 10000, an end at 20000 is dropped and one at 13000
    // is kept.
    if (local && local->adDateTime != 0 && t + SANITY_SECONDS < local->adDateTime) local->adDateTime = 0;
    PopupManager* popups = PopupManager::instance();
    // The last second still belongs to the rest, as in whenWillAdsBeAvailable.
    if (local && local->adDateTime != 0 && t <= local->adDateTime) {
        busy_ = false;
        if (popups) popups->displayPopupInfoNotif(whenWillAdsBeAvailable());
        co_return;
    }
    if (initialized && rewardedAd && rewardedAd->isAdReady()) {
        rewardedAd->showAd(RewardedPlacementName);
        // The rest runs from the showing of the ad, whether or not it is then watched to its end.
        if (local) local->adDateTime = t + REST_SECONDS;
        save();  // the rest holds even if the game is closed now
        co_return;  // busy until the ad is closed
    }
    // No ad was ready: the flag is released here because no closing event will come to do it.
    busy_ = false;
    if (popups) popups->displayPopupInfoNotif(whenWillAdsBeAvailable());
}

std::string AdManager::whenWillAdsBeAvailable() const {
    const std::string text = DataContext::current().text("please_comeback");
    const LocalInfo* local = settings();
    const std::int64_t t = clock();
    // No rest is running, so there is no end to count down to and a fixed wait is given.
    if (!local || local->adDateTime == 0 || t > local->adDateTime) return text + " 30 min";
    const std::int64_t left = local->adDateTime - t;
    // Seconds are cut off, not rounded: 3599 left reads "0h 59min".
    return text + " " + std::to_string(left / 3600) + "h " + std::to_string(left % 3600 / 60) + "min";
}

void AdManager::showIntertistialAd(bool pNeedToDisplayAds) { startRoutine(showIntertistialAdWhenReady(pNeedToDisplayAds)); }

// The argument is ignored and no ad is shown. The game is asked directly only when there is no
// switcher.
engine::Routine AdManager::showIntertistialAdWhenReady(bool) {
    co_await engine::waitSeconds(EXIT_DELAY);
    // Through the switcher, which leaves a level once whatever asks it to.
    if (ScreensManager* screens = ScreensManager::instance)
        screens->quitLevel(true, false);
    else if (Game::instance)
        Game::instance->quitGame(true, false);
}

void AdManager::RewardedVideoOnAdLoadedEvent(const engine::AdInfo& info) {
    engine::Log::info("ads: loaded " + info.adUnitId + " (" + info.network + ")");
    if (chestButton) chestButton->setActive(true);
}

void AdManager::RewardedVideoOnAdLoadedFailedEvent(const engine::AdError& error) {
    engine::Log::warning("ads: load failed: " + error.description);
}

void AdManager::RewardedVideoOnAdDisplayedEvent(const engine::AdInfo& info) { engine::Log::info("ads: displayed " + info.placement); }
void AdManager::RewardedVideoOnAdClickedEvent(const engine::AdInfo& info) { engine::Log::info("ads: clicked " + info.placement); }
void AdManager::RewardedVideoOnAdInfoChangedEvent(const engine::AdInfo& info) { engine::Log::info("ads: info changed " + info.adUnitId); }

void AdManager::RewardedVideoOnAdClosedEvent(const engine::AdInfo& info) {
    engine::Log::info("ads: closed " + info.placement);
    // Ends the busy time begun by the tap, with or without a reward.
    busy_ = false;
    if (chestButton) chestButton->setActive(false);  // this ad is spent; the title loads the next
}

void AdManager::RewardedVideoOnAdRewardedEvent(const engine::AdReward& reward, const engine::AdInfo& info) {
    engine::Log::info("ads: rewarded " + reward.name + " x" + std::to_string(reward.amount) + " for " + info.placement);
    PlayerInfo* player = DataContext::current().profile;
    if (!player) return;
    // The chest is given here and not at closing, because an ad can be closed without having
    // earned it.
    player->AddChest(2, 1);
    save();  // watched to the end: the chest is the player's even if the game is closed at once
    ScreensManager* screens = ScreensManager::instance;
    // The chest list is redrawn only while it is on screen.
    if (screens && screens->quickOptions && screens->quickOptions->gameObject().activeInHierarchy() &&
        screens->quickOptions->chestUI && screens->quickOptions->chestUI->activeInHierarchy())
        if (PopupManager* popups = PopupManager::instance()) popups->DisplayChestsOnQuickOption();
}
