#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class PaintingsSO;
class TextDataSO;
struct ContentDefaults;

// What belongs to this device rather than to the player: preferences, the
// stored sign-in provider and address, the weekly and madness state, news
// and ad answers, and the databases in use. Saved beside the profile but
// never restored from the cloud.
class LocalInfo {
public:
    std::int32_t currentBrimselWeek = 0;
    std::int32_t currentBrimselWeekDownloaded = 0;
    // -1 never signed in, 0 Facebook, 1 Google, 2 Apple, 3 Mail, 4 signed out.
    std::int32_t authprovider = -1;
    std::string mail;
    // The e-mail sign-in's password slot holds no field at all: no password
    // is ever kept. Pwd() reads the always-empty slot.
    std::int32_t lastAdTimer = 0;
    bool musicOn = true;
    bool notchOn = false;
    bool recolorOn = false;
    bool batterySaverOn = false;
    bool soundOn = true;
    std::string infoDisplayed = "no_msg";
    std::vector<std::string> listOfItemOnlineShop;
    std::int64_t adDateTime = 0;  // the rewarded chest ad may show again from then; 0 = at once
    bool hideCoinHint = false;
    std::int32_t backgroundIndex = 0;
    std::int64_t oldBrimselTime = 0;  // weekly time waiting for the cloud board; 0 = none
    std::int32_t oldBrimselWeek = 0;
    std::uint32_t itemVersionNumber = 0;
    std::uint32_t itemVersionNumber_2 = 0;
    std::int32_t event_id = 0;
    bool noNews = false;
    bool noOffers = false;  // reserved: stored and read back, nothing else
    std::string currentSeason = "no_season";
    std::int64_t currentMadnessScore = 0;
    bool needToSendMadnessScore = false;
    std::int32_t simpleStoryNumber = 0;
    bool isStory = false;
    bool sellDataAds = false;
    bool consentAds = true;
    bool didAsk = false;
    bool showPaintingGrid = false;
    std::shared_ptr<PaintingsSO> brimselPaintingSo;
    std::shared_ptr<PaintingsSO> basicPaintingSo;
    std::shared_ptr<PaintingsSO> yearsPaintingSo;
    std::shared_ptr<PaintingsSO> frescoPaintingSo;
    std::shared_ptr<PaintingsSO> storyPaintingSo;
    std::shared_ptr<TextDataSO> textDataBaseSO;
    std::shared_ptr<TextDataSO> textStoryDataBaseSO;

    // The database in use of a painting group (Constants_quilmar::PAINTING_GROUP);
    // every other value, the years group included, gives the years database.
    PaintingsSO* paintingDatabase(int group) const;

    LocalInfo();

    static const std::string& Pwd();

    // Takes the databases in use from the built-in ones; a weekly database
    // already set (read from the save) is kept.
    void InitSO();
    void InitSO(const ContentDefaults& defaults);
    // 30 frames per second when on, 60 when off. Does not save.
    void setBatterySaverOn(bool on);
    void DoNoMoreNews(bool flag);
    void setAdvertisementSetting(bool sellData, bool personalisedAds, bool asked);
    bool DidIAlreadyAskedAboutAds() const { return didAsk; }
};
