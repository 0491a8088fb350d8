/*
 * Asks the player for two advertising choices and remembers the answer. At start a stored answer
 * hides the panel; otherwise both choices are reset to off, sent to the ad service and the panel
 * is shown. The switches tell the service at once, but the settings are written only in
 * AcceptAndCloseAll.
 */
#include "screens/CookieHandler.h"

#include "data/DataContext.h"
#include "data/LocalInfo.h"
#include "data/SaveManager.h"
#include "online/AdManager.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"

void CookieHandler::start() {
    const LocalInfo* local = DataContext::current().localInfo;
    // Missing settings count as unanswered, so the player is asked.
    didAsk = local && local->didAsk;
    if (didAsk) {
        if (CookieObject) CookieObject->setActive(false);
        return;
    }
    // Nothing is allowed until the player allows it.
    user_data = false;
    ad_personnalisation_signals = false;
    showSwitches();
    // The refusal is sent before the panel appears, so it holds even if the player touches no
    // switch.
    if (AdManager* ads = AdManager::Instance) {
        ads->setSellData(false);
        ads->setConsent(false);
    }
    ask();
}

void CookieHandler::onEnable() {
    if (didAsk && CookieObject) CookieObject->setActive(false);
}

void CookieHandler::showSwitches() {
    if (button_user_data) button_user_data->sprite = user_data ? Button_ON : Button_OFF;
    if (button_ad_personnalisation_signals)
        button_ad_personnalisation_signals->sprite = ad_personnalisation_signals ? Button_ON : Button_OFF;
}

void CookieHandler::SwitchUserData() {
    user_data = !user_data;
    showSwitches();
    if (AdManager* ads = AdManager::Instance) ads->setSellData(user_data);
}

void CookieHandler::SwitchAdPersonalisationSignals() {
    ad_personnalisation_signals = !ad_personnalisation_signals;
    showSwitches();
    if (AdManager* ads = AdManager::Instance) ads->setConsent(ad_personnalisation_signals);
}

void CookieHandler::AcceptAndCloseAll() {
    didAsk = true;
    // The final true records that the question was answered, even when both switches stayed off.
    if (LocalInfo* local = DataContext::current().localInfo)
        local->setAdvertisementSetting(user_data, ad_personnalisation_signals, true);
    if (CookieObject) CookieObject->setActive(false);
    // An answer that is lost with the next crash would be asked again.
    if (SaveManager* saves = SaveManager::Instance) saves->Save();
}

void CookieHandler::ask() {
    if (didAsk || !CookieObject) return;
    // Last among its siblings, the panel is drawn over the others.
    CookieObject->setAsLastSibling();
    CookieObject->setActive(true);
}
