/*
 * Signs the player in and out of the cloud account and keeps the stored provider, the buttons and
 * the user's database node in step with it. startCloud opens the connection and then tries to
 * restore the last session. Mail sign-in, linking and registration all end in showOffConnexionKind
 * on success, and in signOutUser when refused or cancelled. The back end answers through
 * callbacks, which test their reference to the manager before using it. The auth pointer is
 * borrowed from connection_, so the two are set and cleared together. Account deletion, password
 * reset, support links and the feedback mail are also handled here.
 */
#include "online/AuthenticationManager.h"

#include <cstdio>
#include <utility>

#include "board/Constants_quilmar.h"
#include "data/GameServer.h"
#include "data/GameServerPaths.h"
#include "data/LocalInfo.h"
#include "data/PlayerInfo.h"
#include "online/dispatcher.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

// Set by awake and cleared by onDestroy of the same object, so code that runs later must expect
// null.
AuthenticationManager* AuthenticationManager::Instance = nullptr;

namespace {

// The provider entries and the account deletion both build their path here, so removing this node
// also removes every provider entry below it.
std::string usersNode(const std::string& uid) { return "users/" + uid; }

}  // namespace

// These names are keys in the database under the user's node, not only display text; a changed
// name would no longer match entries already written.
const char* AuthenticationManager::kindName(ConnexionKind kind) {
    switch (kind) {
        case ConnexionKind::Facebook: return "Facebook";
        case ConnexionKind::Google: return "Google";
        case ConnexionKind::Apple: return "Apple";
        case ConnexionKind::Mail: return "Mail";
    }
    // Reached when the value is none of the enumerators, which a cast from a stored integer can
    // produce.
    return "Mail";
}

void AuthenticationManager::awake() {
    if (Instance && Instance != this) {
        // A second manager removes its own object and never sets isInstance_, so start and
        // onDestroy leave the first one's state alone.
        engine::destroy(&gameObject());
        return;
    }
    Instance = this;
    isInstance_ = true;
}

void AuthenticationManager::start() {
    if (!isInstance_) return;
    // The first save falls due one full interval after the start, not at once. The sign-in button
    // is shown until a sign-in has been confirmed.
    nextTimeToSave = clock() + SAVE_INTERVAL;
    connecButton(true);
}

void AuthenticationManager::onDestroy() {
    // A browser sign-in still waiting is closed before the back end goes.
    google_.reset();
    facebook_.reset();
    if (connection_) {
        if (connection_->db) connection_->db->shutdown();
        if (connection_->auth) connection_->auth->shutdown();
    }
    // Cleared before connection_ is released, because it points at an object the connection owns.
    auth = nullptr;
    connection_.reset();
    // Only the object that holds the place empties it; a duplicate being destroyed must not take
    // the live manager away.
    if (isInstance_ && Instance == this) Instance = nullptr;
}

// A thrown exception and an incomplete connection end the same way: the game runs on without the
// cloud, with cloudReady false and both auth and connection_ null.
void AuthenticationManager::startCloud(const std::function<CloudConnection()>& open) {
    try {
        connection_ = open();
    } catch (const std::exception& e) {
        engine::Log::error(std::string("sign-in: the cloud back end is unavailable for this run: ") + e.what());
        connection_.reset();
    }
    // Half a connection is thrown away whole. Other methods rely on this when they test
    // connection_ alone and then use its database.
    if (!connection_ || !connection_->auth || !connection_->db) {
        cloudReady = false;
        auth = nullptr;
        connection_.reset();
        return;
    }
    cloudReady = true;
    auth = connection_->auth.get();
    // Restoring the session touches buttons and profile, so it goes through post. The stored
    // provider is tried first and InitCallback comes second.
    post([this] {
        checkConnexionState();
        InitCallback();
    });
}

// Without a dispatcher the action runs before post returns; with one it may run later. Callers
// must not count on its effects straight after the call.
void AuthenticationManager::post(std::function<void()> action) {
    if (Dispatcher)
        Dispatcher->Invoke(std::move(action));
    else
        action();
}

// Replaces the text rather than adding to it, which is why callers pass logs plus the new part.
// Outside admin builds it does nothing.
void AuthenticationManager::Logs(const std::string& value) {
    if (Constants_quilmar::DEBUG_ADMINBUILD) logs = value;
}

int AuthenticationManager::storedProvider() const {
    const LocalInfo* settings = neighbours.settings ? neighbours.settings() : nullptr;
    // Missing settings give -1, which checkConnexionState treats as nothing to restore.
    return settings ? settings->authprovider : -1;
}

PlayerInfo* AuthenticationManager::profile() const { return neighbours.profile ? neighbours.profile() : nullptr; }

// Without a text source the key itself is shown, so a message is never blank for that reason.
std::string AuthenticationManager::text(const std::string& key) const { return neighbours.text ? neighbours.text(key) : key; }

// The result is never empty, so it cannot be used to test for a signed-in user: nobody signed in
// and a user without a name give the same words.
std::string AuthenticationManager::GetUserName() const {
    const auto user = auth ? auth->currentUser() : std::nullopt;
    return user && !user->name.empty() ? user->name : "Empty Username";
}

std::string AuthenticationManager::GetMail() const {
    const auto user = auth ? auth->currentUser() : std::nullopt;
    return user && !user->email.empty() ? user->email : "Empty Email";
}

void AuthenticationManager::checkConnexionState() {
    switch (storedProvider()) {
        case static_cast<int>(ConnexionKind::Mail): callReconnectWithMailPassword(); break;
        // Never through the browser at start: from the account the back end kept.
        case static_cast<int>(ConnexionKind::Google): signInAgainFromKept(ConnexionKind::Google); break;
        default: break;  // Facebook comes back in InitCallback; -1, 2, 4: nothing
    }
}

// The common end of a successful sign-in: it stores the provider locally, writes the token under
// the user's node, and only after that write succeeds fetches the player's data and switches the
// buttons. For mail the token is the address.
void AuthenticationManager::showOffConnexionKind(ConnexionKind kind, const std::string& token) {
    const auto user = auth ? auth->currentUser() : std::nullopt;
    if (!user) {
        if (Constants_quilmar::DEBUG_ADMINBUILD) {
            Logs(logs + "Udeconnected");
        } else {
            // Appended directly because Logs ignores its argument in this build, and the report
            // below needs the text.
            logs += "Udeco";
            if (neighbours.analyseConnexionIssue) neighbours.analyseConnexionIssue(logs);
        }
    } else if (Constants_quilmar::DEBUG_ADMINBUILD) {
        Logs(logs + "Uconnected");
    }
    if (PlayerInfo* player = profile()) player->setAuthProvider(static_cast<int>(kind));
    whatIsConnected[static_cast<int>(kind)] = true;
    // Kept at once: a game killed now still signs in again at the next start.
    if (neighbours.save) neighbours.save();
    // Without a user there is no node to write to, so only the local provider and flag have been
    // set.
    if (!user || !connection_) return;
    if (neighbours.lockConnexionConfirmButtons) neighbours.lockConnexionConfirmButtons();
    engine::Ref<AuthenticationManager> self(this);
    connection_->db->put(usersNode(user->uid) + "/" + kindName(kind), engine::Json(token), [self](const engine::CloudOutcome& outcome) {
        if (!self) return;
        self->Logs(self->logs + "/reg/");
        // A cancelled write and a failed one both undo the sign-in. CancelConnexion overwrites the
        // provider saved above, so the next start does not take this sign-in for a finished one.
        if (outcome.status == engine::CloudStatus::Cancelled) {
            self->Logs(self->logs + "cancel/");
            self->CancelConnexion();
            return;
        }
        if (!outcome.ok()) {
            self->Logs(self->logs + "fail/" + outcome.error);
            self->CancelConnexion();
            return;
        }
        // Signed out meanwhile (a refused display name): no probe, no panel.
        if (!self->auth || !self->auth->currentUser()) return;
        if (self->neighbours.retrieveData) self->neighbours.retrieveData();
        self->connecButton(false);
    });
}

// With needToClear the stored provider becomes the signed-out value and the next start restores
// nothing. Without it the provider stays, so a refused or cancelled attempt does not erase how the
// player last signed in.
void AuthenticationManager::signOutUser(bool needToClear) {
    if (auth) auth->signOut();
    switchOffTheConnexion(needToClear);
    isConnected = false;
}

void AuthenticationManager::switchOffTheConnexion(bool needToClear) {
    whatIsConnected.fill(false);
    if (needToClear)
        if (PlayerInfo* player = profile()) player->setAuthProvider(SIGNED_OUT_PROVIDER);
    connecButton(true);
    // Saved in both cases, whether or not the provider was changed.
    if (neighbours.save) neighbours.save();
}

void AuthenticationManager::CancelConnexion() {
    signOutUser(true);
    if (neighbours.closePopupWithoutShowingCat) neighbours.closePopupWithoutShowingCat();
}

// True means signed out: the sign-in button is shown and the sign-out panel hidden. False swaps
// them and fills the panel with the user's name and the provider's picture.
void AuthenticationManager::connecButton(bool isactive) {
    if (!unlogButton || !connexionButton) return;
    if (isactive) {
        unlogButton->setActive(false);
        connexionButton->gameObject().setActive(true);
        return;
    }
    const auto& panel = unlogButton->children();
    // The panel must have the label as its first child and the picture as its second. With fewer
    // than two children the method leaves before either button is switched.
    if (panel.size() < 2) return;
    unlogButton->setActive(true);
    connexionButton->gameObject().setActive(false);
    if (auto* label = panel[0]->getComponent<engine::Label>()) {
        const auto user = auth ? auth->currentUser() : std::nullopt;
        // A user without a name gets the translated words alone, with no trailing space.
        label->text = user && !user->name.empty() ? text("connected_as") + " " + user->name : text("connected_as");
    }
    const int provider = storedProvider();
    if (auto* image = panel[1]->getComponent<engine::Image>())
        if (provider >= 0 && provider < static_cast<int>(connectPictures.size())) image->sprite = connectPictures[provider];
}

// The button is locked while the circle shows, so a second press cannot start another call. Its
// second child, if there is one, is hidden for the same time.
void AuthenticationManager::setWaitingCircleActiv(bool activ) {
    if (connexionButton) {
        connexionButton->interactable = !activ;
        const auto& children = connexionButton->gameObject().children();
        if (children.size() > 1) children[1]->setActive(!activ);
    }
    if (connectWaitingCircle) connectWaitingCircle->setActive(activ);
}

void AuthenticationManager::waitForConnect() {
    // Frees the button if no answer arrives in time. It does not cancel the request, whose
    // callback still runs when the answer comes later.
    invoke("waitForConnect", WAIT_FOR_CONNECT_SECONDS, [this] { setWaitingCircleActiv(false); });
}

void AuthenticationManager::startCall() {
    post([this] { setWaitingCircleActiv(true); });
    waitForConnect();
}

void AuthenticationManager::displayAuthObjectMessageOnCat(const std::string& message) {
    // Away from the title screen the message is dropped, not kept for later.
    if (!neighbours.isTitleShown || !neighbours.isTitleShown()) return;
    if (neighbours.catSpeak) neighbours.catSpeak(message, MESSAGE_SECONDS);
}

void AuthenticationManager::failWithReport(const std::string& prefix, const engine::AuthError& error, bool analyse) {
    // Assigned directly instead of through Logs, so the report is complete in every build. It
    // starts afresh: the prefix, the error's name, then any further names joined without a
    // separator.
    logs = prefix + error.name;
    for (const std::string& more : error.also) logs += more;
    displayAuthObjectMessageOnCat(ERROR_COLOR_OPEN + logs + ERROR_COLOR_CLOSE);
    if (analyse && neighbours.analyseConnexionIssue) neighbours.analyseConnexionIssue(logs);
}

void AuthenticationManager::storeMail(const std::string& email) {
    // The password argument is an empty string, so only the address reaches the profile.
    if (PlayerInfo* player = profile()) player->setMailPassword(email, std::string());
}

namespace {

bool cancelled(const engine::AuthService::Result& r) { return r.error.is(engine::AuthErrorCode::Cancelled); }
// A failure that names its error; one without a name lists none.
bool listsErrors(const engine::AuthService::Result& r) { return !r.error.name.empty(); }

// Nothing of a password outlives the call that sends it.
void wipe(std::string& secret) {
    // The volatile pointer keeps the compiler from dropping writes to memory that is not read
    // again. The bytes must be overwritten before clear, which sets the size to zero and would
    // leave the loop nothing to do.
    volatile char* p = secret.data();
    for (std::size_t i = 0; i < secret.size(); ++i) p[i] = 0;
    secret.clear();
}

}  // namespace

// What the call does depends on isConnected: a signed-in player links the address to the present
// account, anyone else signs in with it. Both show the waiting circle first and hide it when the
// answer comes.
void AuthenticationManager::loginIsClicked(const std::string& email, std::string password) {
    if (!auth) return wipe(password);
    engine::Ref<AuthenticationManager> self(this);
    if (isConnected) {
        // Signed in already: the address and password become a further way into this account.
        startCall();
        auth->linkEmail(email, std::move(password), [self, email](const engine::AuthService::Result& r) {
            if (!self) return;
            self->setWaitingCircleActiv(false);
            // Giving up on the link also ends the present session, but the stored provider is
            // kept.
            if (cancelled(r)) return self->signOutUser(false);
            if (!r.ok()) {
                self->failWithReport("error Connexion:", r.error, true);
                return self->signOutUser(false);
            }
            self->storeMail(email);
            // isConnected is not set again here, since this branch is entered only when it is
            // already true.
            self->showOffConnexionKind(ConnexionKind::Mail, email);
        });
        return;
    }
    startCall();
    auth->signIn(email, std::move(password), [self, email](const engine::AuthService::Result& r) {
        if (!self) return;
        self->setWaitingCircleActiv(false);
        if (cancelled(r)) return self->signOutUser(false);
        if (!r.ok()) {
            self->signOutUser(false);
            // The sign-out happens for any refusal, but a message is shown only when the error has
            // a name; otherwise the report would be the bare prefix.
            if (listsErrors(r)) self->failWithReport("Connexion error:", r.error, true);
            return;
        }
        self->storeMail(email);
        self->showOffConnexionKind(ConnexionKind::Mail, email);
        self->isConnected = true;
    });
}

void AuthenticationManager::registerIsClicked(const std::string& email, std::string password, const std::string& mailusername) {
    // All three fields are required, and a connected player is turned away: adding an address to
    // an existing account is the job of loginIsClicked.
    if (!auth || email.empty() || password.empty() || mailusername.empty() || isConnected) return wipe(password);
    startCall();
    engine::Ref<AuthenticationManager> self(this);
    // The account first, then its name on its own call: a refused name
    // leaves the account made and signs it out.
    auth->signUp(email, std::move(password), std::string(), [self, email, mailusername](const engine::AuthService::Result& r) {
        if (!self) return;
        self->setWaitingCircleActiv(false);
        if (cancelled(r)) return self->signOutUser(false);
        if (!r.ok()) {
            self->signOutUser(false);
            if (listsErrors(r)) self->failWithReport("error Register:", r.error, true);
            return;
        }
        // Runs alongside the steps below, which do not wait for it. If the name is refused after
        // they have marked the player as connected, the sign-out here reverses that.
        self->auth->updateDisplayName(mailusername, [self](const engine::AuthService::Result& named) {
            if (!self || named.ok()) return;
            if (!cancelled(named)) self->failWithReport("Register error:", named.error, true);
            self->signOutUser(false);
        });
        self->storeMail(email);
        self->showOffConnexionKind(ConnexionKind::Mail, email);
        self->isConnected = true;
    });
}

// No password is sent: the back end must still hold the user from an earlier run. If it does not,
// nothing changes and the player stays signed out. The address comes from the profile and is empty
// without one.
void AuthenticationManager::callReconnectWithMailPassword() {
    if (!auth || !auth->currentUser()) return;
    PlayerInfo* player = profile();
    const std::string mail = player ? player->getMail() : std::string();
    showOffConnexionKind(ConnexionKind::Mail, mail);
    isConnected = true;
}

void AuthenticationManager::resetPassword() {
    // The address must be in mailReset before the call; an empty one ends it without a message.
    if (mailReset.empty() || !cloudReady || !auth) return;
    engine::Ref<AuthenticationManager> self(this);
    auth->sendPasswordReset(mailReset, [self](const engine::AuthService::Result& r) {
        if (!self || cancelled(r)) return;
        const std::string said = r.ok() ? self->text("success_reset") : ERROR_COLOR_OPEN + r.error.message + ERROR_COLOR_CLOSE;
        // Told where it was asked: on the title screen by the cat, elsewhere in a popup.
        if (self->neighbours.isTitleShown && self->neighbours.isTitleShown())
            self->displayAuthObjectMessageOnCat(said);
        else if (self->neighbours.showPopup)
            self->neighbours.showPopup(r.ok() ? said : r.error.message);
    });
}

void AuthenticationManager::deleteMyAccount() {
    // Started from a worker task: every step runs from the main thread.
    post([this] {
        if (!isConnected || !auth || !connection_) return;
        const auto user = auth->currentUser();
        if (!user) return;
        engine::Ref<AuthenticationManager> self(this);
        const std::string uid = user->uid;
        // The order is save, user node, account. Each step starts only when the one before
        // succeeded, and the account goes last so that the data is removed while its owner is
        // still signed in. If the node cannot be removed, the save is already gone but the account
        // remains.
        connection_->db->remove(ONLINE_SAVE_ROOT + uid, [self, uid](const engine::CloudOutcome& save) {
            if (!self) return;
            if (!save.ok()) return self->endDeletion(save.error);
            self->connection_->db->remove(usersNode(uid), [self](const engine::CloudOutcome& node) {
                if (!self) return;
                if (!node.ok()) return self->endDeletion(node.error);
                // Checked again because the player may have been signed out while the two removals
                // were under way.
                if (!self->auth->currentUser()) return self->endDeletion("nobody is signed in");
                self->auth->deleteAccount([self](const engine::AuthService::Result& r) {
                    if (!self) return;
                    self->endDeletion(r.ok() ? std::string() : (r.error.message.empty() ? r.error.name : r.error.message));
                });
            });
        });
    });
}

// An empty text stands for success, and any other text is the reason shown or passed on.
void AuthenticationManager::endDeletion(const std::string& failure) {
    // Signed out either way (stored provider 4), so that no later tick
    // uploads the save again under an account being removed.
    signOutUser(true);
    // The callback is taken out of the member before it is called, so it runs once and may itself
    // start another deletion. When there is one, it replaces the popup.
    if (Done done = std::exchange(accountDeletionDone_, Done())) return done(failure.empty(), failure);
    if (neighbours.showPopup) neighbours.showPopup(failure.empty() ? text("account_deleted") : failure);
}

void AuthenticationManager::deleteMyAccount(Done done) {
    // The conditions are tested before anything is stored, so a refused request is answered at
    // once through done.
    if (!isConnected || !auth || !auth->currentUser()) {
        if (done) done(false, text("erase_unavailable"));
        return;
    }
    // Stored before the chain starts, because without a dispatcher the steps begin inside the next
    // call and endDeletion looks for it there.
    accountDeletionDone_ = std::move(done);
    deleteMyAccount();
}

void AuthenticationManager::openLink(std::string_view path, const std::string& label) {
    // The click is reported before the address is known, so it counts even when no page can be
    // opened.
    if (neighbours.analyseClickOnSupport) neighbours.analyseClickOnSupport(label);
    const std::string address = GameServer(serverHost).url(path);
    if (address.empty()) {
        engine::Log::info("no game server: " + label + " has no page to open");
        return;
    }
    if (neighbours.openURL) neighbours.openURL(address);
}

void AuthenticationManager::seeUserPolicy() { openLink(GameServerPaths::PRIVACY_POLICY, "USER_POLICY"); }
void AuthenticationManager::seeOtherGames() { openLink(GameServerPaths::HOME, "OTHER_GAMES"); }
void AuthenticationManager::seeFAQ() { openLink(GameServerPaths::FAQ, "FAQ"); }

std::string AuthenticationManager::escapeForMail(const std::string& text) {
    // Percent-escaping of everything outside the unreserved set: a space is
    // %20 (never "+", which mail clients keep as a plus).
    std::string out;
    // The unsigned type matters for bytes above 127: a signed one would be widened to a negative
    // number and print more than two hex digits. The two bytes C3 A9 of an accented e become
    // "%C3%A9".
    for (unsigned char c : text) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            // Room for the percent sign, two hex digits and the closing zero.
            char buffer[4];
            std::snprintf(buffer, sizeof buffer, "%%%02X", c);
            out += buffer;
        }
    }
    return out;
}

std::string AuthenticationManager::betaEmailAddress(const std::string& mailBody, const std::string& mailHeader) const {
    const std::string subject = "[BETA] " + mailHeader + " v" + appVersion;
    const std::string body = "You can describe here your problem and even add a picture :\n\n\n Do not modify the following part : \n" + mailBody;
    // Subject and body are escaped separately, so an "&" or a line break inside them cannot end a
    // field early. Header "Crash" with version 1.2 gives the subject "%5BBETA%5D%20Crash%20v1.2".
    // The address itself is inserted unescaped.
    return "mailto:" + feedbackAddress + "?subject=" + escapeForMail(subject) + "&body=" + escapeForMail(body);
}

void AuthenticationManager::SendBetaEmail(const std::string& mailBody, const std::string& mailHeader) {
    if (neighbours.openURL) neighbours.openURL(betaEmailAddress(mailBody, mailHeader));
}
