/*
 * Holds the device settings' setup and setters and picks the painting database of a group. The
 * constructor already goes through DataContext::current(), so the context must be reachable before
 * a LocalInfo is made.
 */
#include "data/LocalInfo.h"

#include "board/Constants_quilmar.h"
#include "data/DataContext.h"
#include "data/PaintingsSO.h"
#include "platform/core/Time.h"

LocalInfo::LocalInfo() {
    setBatterySaverOn(false);
    InitSO();
}

const std::string& LocalInfo::Pwd() {
    static const std::string empty;
    return empty;
}

void LocalInfo::InitSO() {
    // With no built-in content in the context the pointers stay as they are, null in a new object.
    if (const auto& defaults = DataContext::current().contentDefaults) InitSO(*defaults);
}

void LocalInfo::InitSO(const ContentDefaults& defaults) {
    if (!brimselPaintingSo) brimselPaintingSo = defaults.defaultBrimselPaintingSO;
    textDataBaseSO = defaults.defaultTextDataSO;
    textStoryDataBaseSO = defaults.defaultStoryTextDataSO;
    basicPaintingSo = defaults.defaultBasicPaintingSO;
    frescoPaintingSo = defaults.defaultFrescoPaintingSO;
    yearsPaintingSo = defaults.defaultYearsPaintingSO;
    storyPaintingSo = defaults.defaultStoryPaintingSO;
}

void LocalInfo::setBatterySaverOn(bool on) {
    batterySaverOn = on;
    // Without an engine clock only the flag changes; the frame rate is not set later by itself.
    if (engine::Time* time = DataContext::current().engineTime) time->targetFrameRate = on ? 30 : 60;
}

void LocalInfo::DoNoMoreNews(bool flag) {
    noNews = flag;
    // Saves at once, which setAdvertisementSetting does not do.
    DataContext::current().save();
}

void LocalInfo::setAdvertisementSetting(bool sellData, bool personalisedAds, bool asked) {
    sellDataAds = sellData;
    consentAds = personalisedAds;
    didAsk = asked;
}

// The pointer is not owned by the caller and is null while that database is unset.
PaintingsSO* LocalInfo::paintingDatabase(int group) const {
    switch (group) {
        case Constants_quilmar::BASIC_PAINTING: return basicPaintingSo.get();
        case Constants_quilmar::FRESCO_PAINTING: return frescoPaintingSo.get();
        case Constants_quilmar::BRIMSEL_PAINTING: return brimselPaintingSo.get();
        case Constants_quilmar::STORY_PAINTING: return storyPaintingSo.get();
        default: return yearsPaintingSo.get();
    }
}
