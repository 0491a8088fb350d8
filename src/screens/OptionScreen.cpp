/*
 * Copies the stored privacy settings into three switches when the screen opens, and writes changes
 * back. The two ad setters store the new value, tell the ad service if there is one, then save;
 * without settings they log an error and do nothing else.
 */
#include "screens/OptionScreen.h"

#include "data/DataContext.h"
#include "data/LocalInfo.h"
#include "online/AdManager.h"
#include "platform/core/Log.h"

namespace {
// A toggle that already has the value is left untouched, which spares a needless run of its bound
// action.
void take(const engine::Ref<engine::Toggle>& toggle, bool value) {
    if (toggle && toggle->isOn() != value) toggle->setIsOn(value);
}

LocalInfo* settingsFor(const char* what) {
    LocalInfo* local = DataContext::current().localInfo;
    if (!local) engine::Log::error(std::string("OptionScreen: no settings; ") + what + " is not stored");
    return local;
}
}  // namespace

void OptionScreen::onEnable() {
    const LocalInfo* local = DataContext::current().localInfo;
    if (!local) return;
    take(newsToggle, local->noNews);
    take(shareDataToggle, local->sellDataAds);
    take(targetAdsToggle, local->consentAds);
}

void OptionScreen::onDisable() {
    if (DataContext::current().localInfo) DataContext::current().save();
}

void OptionScreen::setShareData(bool sellData) {
    if (LocalInfo* local = settingsFor("the data-sharing switch")) {
        // The call takes both ad values, so the one that is not changing is passed back as it
        // stands.
        local->setAdvertisementSetting(sellData, local->consentAds, true);
        if (AdManager* ads = AdManager::Instance) ads->toggleSellData(sellData);  // the service hears it at once
        DataContext::current().save();
    }
}

void OptionScreen::setTargetAds(bool consent) {
    if (LocalInfo* local = settingsFor("the ad consent")) {
        local->setAdvertisementSetting(local->sellDataAds, consent, true);
        if (AdManager* ads = AdManager::Instance) ads->toggleConsent(consent);
        DataContext::current().save();
    }
}
