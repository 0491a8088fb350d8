// The cloud copy of the save: the upload tick, the probe after a sign-in,
// the keep-local or keep-online choice, the restore and the deletion.
#include <exception>

#include "cat/CatAvatar.h"
#include "data/ContentManager.h"
#include "data/LocalInfo.h"
#include "data/PlayerInfo.h"
#include "data/SaveManager.h"
#include "online/AuthenticationManager.h"
#include "online/BoardEntries.h"
#include "online/CloudSaveMarks.h"
#include "online/SavedData.h"
#include "platform/core/Log.h"
#include "platform/formats/Base64.h"
#include "platform/storage/StorageErrors.h"
#include "screens/PopupInfo.h"
#include "screens/PopupManager.h"
#include "screens/ScreensManager.h"
#include "screens/StatScreen.h"
#include "screens/TopHeader.h"

namespace {

// Tells whether the player is already looking at the local-or-online question; retrieveData then
// fills that panel in instead of holding the question for later.
bool saveChoiceShown() {
    PopupManager* popups = PopupManager::instance();
    return popups && popups->popupInfo && popups->popupInfo->connexionConfirm &&
           popups->popupInfo->connexionConfirm->activeInHierarchy();
}

// Empty parts are kept, so "a__b" gives three parts and an empty text gives one empty part, which
// validCatsText refuses.
std::vector<std::string> splitOn(const std::string& text, char separator) {
    std::vector<std::string> parts(1);
    for (char c : text) {
        if (c == separator)
            parts.emplace_back();
        else
            parts.back() += c;
    }
    return parts;
}

// The saved looks' text as the side file keeps it: entries of a six-id code,
// ":" and a name, joined by "_".
bool validCatsText(const std::string& text) {
    // One bad entry condemns the whole text. A ":" inside a name makes three parts and is refused
    // as well.
    for (const std::string& entry : splitOn(text, '_')) {
        const auto parts = splitOn(entry, ':');
        if (parts.size() != 2 || parts[1].empty()) return false;
        const auto ids = SaveManager::getdataFromCatString(parts[0]);
        if (!ids || ids->size() != 6) return false;
    }
    return true;
}

}  // namespace

SaveManager* AuthenticationManager::saves() const { return SaveManager::Instance; }

LocalInfo* AuthenticationManager::settings() const { return neighbours.settings ? neighbours.settings() : nullptr; }

// An account is given only when there is also a connection, so callers that hold one use
// connection_->db without a further test.
std::optional<AuthenticationManager::Account> AuthenticationManager::signedInAccount() const {
    const auto user = auth ? auth->currentUser() : std::nullopt;
    if (!user || !connection_) return std::nullopt;
    return Account{user->uid, user->name};
}

int AuthenticationManager::getPreviousWeekNumber() const {
    const PlayerInfo* player = profile();
    return player ? StatScreen::previousWeekNumber(*player) : -1;
}

// The held question is polled here because the moment to ask it, a free title screen, can come
// long after the probe found the conflict.
void AuthenticationManager::update() { offerHeldChoice(); }

// ---- uploads

std::optional<std::string> AuthenticationManager::localSaveText() const {
    SaveManager* s = saves();
    if (!s) return std::nullopt;
    // Reads the save file as stored, not the profile in memory: changes that have not been saved
    // locally are not uploaded.
    const auto bytes = s->storage().readBytes(s->filename);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

void AuthenticationManager::trySaveOnline(bool isAfterBuying) {
    const auto now = clock();
    // A purchase skips the waiting time but not the need for a ready connection.
    if (!(now > nextTimeToSave || isAfterBuying) || !isConnected || !cloudReady) return;
    // The interval restarts before the upload is tried, so one that is held back or fails waits
    // for the next tick too, unless a purchase comes first.
    nextTimeToSave = now + SAVE_INTERVAL;
    TaskAsyncSaveDataBackground();
    LocalInfo* device = settings();
    if (!device) return;
    // A nonzero time marks a Brimsel result still waiting to be sent; it goes out again along with
    // the save.
    if (device->oldBrimselTime != 0) trySendAgainBrimselLeaderboard(device->oldBrimselTime, device->oldBrimselWeek);
    if (device->needToSendMadnessScore) {
        engine::Log::info("NeedToSendMadnessScore ");
        // A season not known yet keeps its score waiting (saveMyMadnessLeaderboard).
        if (device->currentMadnessScore > 0)
            saveMyMadnessLeaderboard(device->currentMadnessScore, device->currentSeason);
        else
            device->needToSendMadnessScore = false;
    }
}

void AuthenticationManager::TaskAsyncSaveDataBackground() {
    const PlayerInfo* player = profile();
    // Profiles below the minimum level are not uploaded from here or from saveData.
    if (!isConnected || !cloudReady || !player || player->level < MIN_LEVEL_TO_UPLOAD) return;
    const auto account = signedInAccount();
    if (!account) return;
    // An account whose online save is in question is left alone until the player has chosen;
    // uploading now could overwrite progress made elsewhere.
    if (!uploadsAllowedFor(account->uid)) {
        engine::Log::info("cloud save: the upload waits for the player's choice between this device's save and the online one");
        return;
    }
    upload(account->uid, false);
}

// Passes the same gates as the background upload, but silently, and asks upload for the steps that
// follow a sign-in.
void AuthenticationManager::saveData() {
    const PlayerInfo* player = profile();
    if (!isConnected || !cloudReady || !player || player->level < MIN_LEVEL_TO_UPLOAD) return;
    const auto account = signedInAccount();
    if (!account || !uploadsAllowedFor(account->uid)) return;
    upload(account->uid, true);
}

void AuthenticationManager::upload(const std::string& uid, bool afterSignIn) {
    const auto saveFile = localSaveText();
    SaveManager* s = saves();
    const PlayerInfo* player = profile();
    if (!saveFile || !s || !player) {
        if (!afterSignIn) engine::Log::error("exception : the main save file cannot be read for the upload");
        return;
    }
    const std::string text = engine::Base64::encode(*saveFile);
    // The digest covers the Base64 text, not the raw file, because that text is what probeSaveMark
    // reads back and compares.
    const std::string digest = CloudSaveMarks::digestOf(text);
    const SavedData record(player->sardines, text, s->loadCatsMemoryIntoOneString());
    // The answer may arrive after this object is gone; the reference then tests false and the
    // callback stops.
    engine::Ref<AuthenticationManager> self(this);
    connection_->db->putRawJson(ONLINE_SAVE_ROOT + uid, record.toJson(), [self, uid, digest, afterSignIn](const engine::CloudOutcome& outcome) {
        if (!self) return;
        if (outcome.ok()) {
            // The mark records which online save this device left. It is set after the write has
            // succeeded, since marking a failed one would make the next probe mistake this
            // device's own older save for a foreign one.
            if (SaveManager* saves = self->saves()) CloudSaveMarks(saves->storage()).setMark(uid, digest);
        } else if (!afterSignIn) {
            engine::Log::error("exception : " + outcome.error);
        }
        // The sign-in steps below run whether or not the write succeeded.
        if (!afterSignIn) return;
        self->isReadyToSave = false;
        if (self->catHasChanged) self->saveCatOnline();
    });
}

std::string AuthenticationManager::myCat() const {
    const PlayerInfo* p = profile();
    // Without a profile, index 0 stands in for each of the four parts.
    if (!p) return BoardEntries::myCatText(0, 0, 0, 0);
    return BoardEntries::myCatText(p->hatCustoIndex, p->catCustoIndex, p->collarCustoIndex, p->glassesCustoIndex);
}

void AuthenticationManager::saveCatOnline() {
    const auto account = signedInAccount();
    if (!account) return;
    engine::Ref<AuthenticationManager> self(this);
    connection_->db->put("users/" + account->uid + "/myCat", engine::Json(myCat()), [self](const engine::CloudOutcome& outcome) {
        // The flag stays set after a failure, so the look remains due to be sent.
        if (self && outcome.ok()) self->catHasChanged = false;
    });
}

// ---- the probe and the choice

void AuthenticationManager::retrieveData() {
    // First step of the probe: only the online experience is read, which tells whether this
    // account has a record at all. Without one, the local save is uploaded at once. With one, the
    // player chooses now if the panel is open; otherwise probeSaveMark finds out whether a choice
    // is needed.
    const auto account = signedInAccount();
    if (!account) return;
    engine::Ref<AuthenticationManager> self(this);
    const std::string uid = account->uid;
    connection_->db->get(ONLINE_SAVE_ROOT + uid + "/savingLastScore", [self, uid](const engine::CloudValue& v) {
        if (!self) return;
        if (!v.ok()) {
            self->CancelConnexion();
            return;
        }
        self->Logs(self->logs + "datafound");
        if (!v.absent()) {
            // Anything but a number is refused here, so asInt64 below is given a numeric value.
            if (!v.value.isNumber()) {
                engine::Log::error("cloud save: the online experience is not a number");
                self->CancelConnexion();
                return;
            }
            const std::int64_t online = v.asInt64();
            if (saveChoiceShown()) {
                self->callPopupConnexionChoice(online);
            } else {
                // Nobody is asked now: an online save that another device
                // wrote since must not be overwritten by the next upload.
                self->heldOnlineSardines_ = online;
                self->probeSaveMark(uid);
            }
        } else {
            self->saveData();
            if (saveChoiceShown())
                if (PopupManager* popups = PopupManager::instance()) popups->CancelLockConfirmButtons();
        }
        // Reached on every path except the two that cancel the connection.
        self->retrieveBestScoreOfThisSeason();
    });
}

void AuthenticationManager::probeSaveMark(const std::string& uid) {
    engine::Ref<AuthenticationManager> self(this);
    connection_->db->get(ONLINE_SAVE_ROOT + uid + "/save", [self, uid](const engine::CloudValue& v) {
        if (!self) return;
        // A record without a save text has nothing to lose, so uploads stay open.
        if (v.ok() && (v.absent() || !v.value.isString())) return;  // no save to keep (erased)
        SaveManager* s = self->saves();
        const auto mark = s ? CloudSaveMarks(s->storage()).markOf(uid) : std::nullopt;
        // Equal digests mean that nobody has written since this device's last upload or restore. A
        // missing mark, as on a new device, or a failed read falls through and holds the uploads.
        if (v.ok() && mark && *mark == CloudSaveMarks::digestOf(v.asText())) return;  // the one this device left
        engine::Log::warning("cloud save: the online save of this account is not the one this device left; uploads wait for the player's choice");
        // Remembers which account is in question, so that a later sign-in with a different one is
        // not asked about it.
        self->heldAccount_ = uid;
        self->choiceOfferPending_ = true;
    });
}

void AuthenticationManager::offerHeldChoice() {
    // The question waits for the title screen and, below, for any other popup to close.
    if (!choiceOfferPending_ || !isConnected || !neighbours.isTitleShown || !neighbours.isTitleShown()) return;
    PopupManager* popups = PopupManager::instance();
    if (!popups || popups->isPopupShown()) return;
    const auto account = signedInAccount();
    // Dropped before the account is compared, so a question about an account that has since signed
    // out is discarded rather than tried again at every update.
    choiceOfferPending_ = false;
    if (!account || account->uid != heldAccount_) return;
    popups->displayPopupConnexionPanel();
    popups->lockConnexionConfirmButtons();
    callPopupConnexionChoice(heldOnlineSardines_);
}

void AuthenticationManager::callPopupConnexionChoice(std::int64_t onlineSardine) {
    const PlayerInfo* player = profile();
    if (PopupManager* popups = PopupManager::instance()) popups->displayPopupConnexionConfirm(player ? player->sardines : 0, onlineSardine);
}

void AuthenticationManager::chooseLocalSave() {
    // The hold is lifted first because saveData asks uploadsAllowedFor before it writes over the
    // online save.
    heldAccount_.clear();
    choiceOfferPending_ = false;
    saveData();
    if (PopupManager* popups = PopupManager::instance()) popups->closePopupWithoutShowingCat();
}

void AuthenticationManager::chooseOnlineSave() {
    // Only the pending question is dropped. heldAccount_ stays set until restoreFrom has
    // succeeded, so a failed download does not lift the hold on uploads.
    choiceOfferPending_ = false;
    getData();
    // The popup closes without waiting for the download, whose outcome arrives later.
    if (PopupManager* popups = PopupManager::instance()) popups->closePopupWithoutShowingCat();
    SearchForCatOnline();
}

// ---- the restore

void AuthenticationManager::getData() {
    const auto account = signedInAccount();
    if (!account) return;
    engine::Ref<AuthenticationManager> self(this);
    const std::string uid = account->uid;
    connection_->db->get(ONLINE_SAVE_ROOT + uid + "/save", [self, uid](const engine::CloudValue& v) {
        if (!self) return;
        if (!v.ok() || !v.value.isString()) {
            // Logged only when the read worked but found no text; a failed read cancels without
            // this message.
            if (v.ok()) engine::Log::error("cloud save: there is no online save to restore");
            self->CancelConnexion();
            return;
        }
        self->restoreFrom(uid, v.asText());
    });
}

// Rebuilds the profile from the online text in steps that can each fail: decoding, writing a side
// file, finding the tag and loading it. The result goes into a separate object first, so a damaged
// save leaves the current profile as it was.
void AuthenticationManager::restoreFrom(const std::string& uid, const std::string& saveText) {
    SaveManager* s = saves();
    const auto bytes = engine::Base64::decode(saveText);
    if (!s || !bytes) {
        engine::Log::error("cloud save: the online save is not Base64; nothing is restored");
        return CancelConnexion();
    }
    PlayerInfo restored;
    const std::string tag = std::string(DOWNLOADED_SAVE) + "?tag=PlayerInfo";
    // Writing and reading the side file can both throw, so the tag test and the load sit in the
    // same block.
    try {
        s->files().saveRaw(DOWNLOADED_SAVE, *bytes);
        if (!s->files().tagExists(tag)) {
            engine::Log::error("cloud save: the online save holds no profile; nothing is restored");
            return CancelConnexion();
        }
        restored = s->files().load<PlayerInfo>(tag);
    } catch (const std::exception& e) {
        engine::Log::error(std::string("cloud save: the online save cannot be read; nothing is restored: ") + e.what());
        return CancelConnexion();
    }
    // From here on nothing is refused: the restored profile takes the place of the current one.
    s->playerInfo = std::move(restored);
    heldAccount_.clear();
    // The device now holds this very save, so it is marked as its own and the next probe will not
    // ask about it.
    CloudSaveMarks(s->storage()).setMark(uid, CloudSaveMarks::digestOf(saveText));
    careAboutCatSkin();
    const PlayerInfo& p = s->playerInfo;
    const LocalInfo* device = settings();
    // The weekly level counts as out of date when the restored week differs from the expected one.
    // A week of 0 counts as well, even if the two agree.
    brimselLevelIsDeprecated = p.previousWeek != getPreviousWeekNumber() || p.previousWeek == 0 ||
                               (device && device->currentBrimselWeek == 1);
    // Also writes the restored profile to the local save; up to this point it is only in memory.
    manageBrimselWeek();
}

// Brings what is on screen into line with the profile just restored: the cat's look, the header,
// the theme and the owned items. Each target is optional, so one that is absent does not stop the
// others.
void AuthenticationManager::careAboutCatSkin() {
    SaveManager* s = saves();
    if (!s) return;
    const PlayerInfo& p = s->playerInfo;
    if (CatAvatar* cat = CatAvatar::Instance) {
        cat->SetCustomisationCat(p.catCustoIndex);
        cat->SetCustomisationHat(p.hatCustoIndex);
        cat->SetCustomisationGlasses(p.glassesCustoIndex);
        cat->SetCustomisationCollar(p.collarCustoIndex);
        cat->SetCustomisationBox(p.boxCustoIndex);
    }
    if (ScreensManager* screens = ScreensManager::instance) {
        if (screens->TopUI) screens->TopUI->updateTexts(false);
        screens->changeTheme(p.themeIndex, false);
    }
    if (s->hooks.loadOwnedDezOvas) s->hooks.loadOwnedDezOvas();
}

void AuthenticationManager::manageBrimselWeek() {
    // The week check and the recount come before the save, so that what they change is written
    // with it.
    if (ScreensManager* screens = ScreensManager::instance; screens && screens->checkBrimselWeek) screens->checkBrimselWeek();
    if (SaveManager* s = saves()) {
        s->playerInfo.updateNumberOfBrimselLevelCompleted();
        s->Save();
    }
}

void AuthenticationManager::SearchForCatOnline() { getCatStringData(); }

void AuthenticationManager::getCatStringData() {
    const auto account = signedInAccount();
    if (!account) return;
    engine::Ref<AuthenticationManager> self(this);
    connection_->db->get(ONLINE_SAVE_ROOT + account->uid + "/savedCats", [self](const engine::CloudValue& v) {
        // Having no saved looks online is not an error: the local ones simply stay.
        if (!self || !v.ok() || !v.value.isString() || v.asText().empty()) return;
        const std::string text = v.asText();
        // Checked as a whole before anything is replaced, because the call below swaps the entire
        // local memory of looks.
        if (!validCatsText(text)) {
            engine::Log::error("cloud save: the online saved looks are damaged; nothing is replaced");
            return self->CancelConnexion();
        }
        if (SaveManager* s = self->saves()) s->replaceCatMemoryWithAllCatsString(text);
    });
}

// ---- the deletion

void AuthenticationManager::deleteMySave(Done done) {
    // Shared ending of every outcome reported below: levels are reset only on success, and before
    // the caller is told.
    auto finish = [done](bool ok, const std::string& error) {
        if (ok && ContentManager::instance) ContentManager::instance->resetAllLevels();
        if (done) done(ok, error);
    };
    const auto account = signedInAccount();
    // With no account to reach there is nothing online to erase, so this counts as a success and
    // resets the local levels.
    if (!isConnected || !account) return finish(true, std::string());
    engine::Ref<AuthenticationManager> self(this);
    const std::string uid = account->uid;
    connection_->db->remove(ONLINE_SAVE_ROOT + uid, [self, uid, finish](const engine::CloudOutcome& removed) {
        if (!self) return;
        if (!removed.ok()) return finish(false, removed.error);
        // Written after the removal, which would otherwise take it away too. A later probe then
        // finds an experience of 0 but no save text, and so holds nothing back.
        self->connection_->db->put(ONLINE_SAVE_ROOT + uid + "/savingLastScore", engine::Json(0), [self, uid, finish](const engine::CloudOutcome& written) {
            if (!self) return;
            if (!written.ok()) return finish(false, written.error);
            // The player erased it: there is no newer save to protect any more.
            if (self->heldAccount_ == uid) self->heldAccount_.clear();
            finish(true, std::string());
        });
    });
}
