// The level in progress, the tutorial, playing time and the settings the
// profile keeps in LocalInfo for its callers.
#include "data/CounterMath.h"
#include "data/DataContext.h"
#include "data/LocalInfo.h"
#include "data/PlayerInfo.h"
#include "platform/core/Log.h"

namespace {

// The settings beside the profile, or null (logged) before the save manager made them.
LocalInfo* settingsFor(const char* operation) {
    // The pointer is read from the context on each call and never cached, since the save manager
    // clears it when it is destroyed.
    LocalInfo* settings = DataContext::current().localInfo;
    if (!settings) engine::Log::error(std::string(operation) + ": no device settings loaded; nothing stored");
    return settings;
}

}  // namespace

// --- Level in progress.

void PlayerInfo::setContinueLevel(int levelId, int paintingId, const std::string& cells, int seconds,
                                  Constants_quilmar::PAINTING_GROUP group, int pCoins) {
    // Only memory changes here: the level in progress reaches the disk with the next save somebody
    // else asks for.
    continueLevelSaveData.continueLevelSlots = cells;
    continueLevelSaveData.continueLevelId = levelId;
    continueLevelSaveData.continuePaintingId = paintingId;
    continueLevelSaveData.continueLevelTime = seconds;
    continueLevelSaveData.continueLevelPaintingGroup = group;
    continueLevelSaveData.continueLevelCoins = pCoins;
    // The hook is tested before it is called, because calling an empty std::function throws; an
    // unset hook counts as no story level.
    const auto& isStoryLevel = DataContext::current().events.isStoryLevel;
    if (LocalInfo* settings = settingsFor("setContinueLevel")) settings->isStory = isStoryLevel && isStoryLevel();
}

void PlayerInfo::resetContinueLevel() {
    // A level id of -1 with no cells and zero seconds is what a cleared slot holds.
    setContinueLevel(-1, 0, "", 0, Constants_quilmar::BASIC_PAINTING, 0);
    isRandom = false;
    isRandomPro = false;
    // setContinueLevel has just set isStory from the hook, which may still answer true while a
    // story level is open, so it is forced to false afterwards.
    if (LocalInfo* settings = settingsFor("resetContinueLevel")) settings->isStory = false;
}

// --- Tutorial.

std::string PlayerInfo::getTutorialStateStringAndIncrement() {
    // The text is picked before the step: state 2 reads "tuto2" and leaves state 3.
    std::string text = DataContext::current().text("tuto" + std::to_string(tutoState));
    // The counter stops at 32767 rather than going past the 16-bit maximum.
    if (tutoState < std::numeric_limits<std::int16_t>::max()) ++tutoState;
    return text;
}

std::array<std::string, 3> PlayerInfo::getAllTutorialString() const {
    const DataContext& context = DataContext::current();
    return {context.text("tuto1"), context.text("tuto2"), context.text("tuto3")};
}

void PlayerInfo::incrementeTutorialState() {
    // Jumps to one fixed state whatever the state was, so calling it twice changes nothing more.
    tutoState = Constants_quilmar::MAGIC_BRUSH;
    DataContext::current().save();
}

bool PlayerInfo::mustShowTutoHelp() {
    // The old flag is read before it is set, so the first call answers true and later ones false
    // for as long as the flag stays set.
    const bool first = !hasShownTutoHelp;
    hasShownTutoHelp = true;
    return first;
}

bool PlayerInfo::mustShowTutoMagic() {
    const bool first = !hasShownTutoMagic;
    hasShownTutoMagic = true;
    return first;
}

// --- Settings kept in LocalInfo.

void PlayerInfo::setMusicOn(bool on) {
    if (LocalInfo* settings = settingsFor("setMusicOn")) {
        settings->musicOn = on;
        DataContext::current().save();
    }
}

void PlayerInfo::setSoundOn(bool on) {
    if (LocalInfo* settings = settingsFor("setSoundOn")) {
        settings->soundOn = on;
        DataContext::current().save();
    }
}

void PlayerInfo::setRecolorOn(bool on) {
    if (LocalInfo* settings = settingsFor("setRecolorOn")) {
        settings->recolorOn = on;
        DataContext::current().save();
    }
}

void PlayerInfo::setAuthProvider(int kind) {
    // Unlike the switches above, this does not save; the value waits in memory for the next save.
    if (LocalInfo* settings = settingsFor("setAuthProvider")) settings->authprovider = kind;
}

// Only the mail is kept; the password argument is ignored.
void PlayerInfo::setMailPassword(const std::string& pMail, const std::string& /*password*/) {
    if (LocalInfo* settings = settingsFor("setMailPassword")) settings->mail = pMail;
}

std::string PlayerInfo::getMail() const {
    const LocalInfo* settings = DataContext::current().localInfo;
    return settings ? settings->mail : std::string();
}

void PlayerInfo::updateLastStringDisplayed(const std::string& text) {
    if (LocalInfo* settings = settingsFor("updateLastStringDisplayed")) {
        settings->infoDisplayed = text;
        DataContext::current().save();
    }
}

bool PlayerInfo::isLastStringAndNewStringEqual(const std::string& text) const {
    const LocalInfo* settings = DataContext::current().localInfo;
    // Without settings the answer is false, even for an empty text.
    return settings && settings->infoDisplayed == text;
}

// --- Playing time.

void PlayerInfo::addPlayingTime(int seconds) {
    playTime = addClamped(playTime, seconds);
    // The ad timer lives in the profile and is mirrored into the settings; without settings the
    // profile's counters still advance.
    lastAdTimer = addClamped(lastAdTimer, seconds);
    if (LocalInfo* settings = settingsFor("addPlayingTime")) settings->lastAdTimer = lastAdTimer;
}
