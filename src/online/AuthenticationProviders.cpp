// Google and Facebook sign-in of the sign-in manager: OpenID Connect in the
// system browser (platform/auth), the ID token checked and turned into an
// account by the game server.
#include "data/PlayerInfo.h"
#include "online/AuthenticationManager.h"
#include "platform/core/Log.h"

namespace {

// One spelling serves both ways: it is the name handed to signInWithProvider and linkProvider, and
// the key looked up afterwards in the user's provider map. A different spelling on either side
// would make the lookup miss.
const char* providerName(AuthenticationManager::ConnexionKind kind) { return AuthenticationManager::kindName(kind); }

bool cancelledCall(const engine::AuthService::Result& r) { return r.error.is(engine::AuthErrorCode::Cancelled); }

}  // namespace

// Both flows share one way to open the browser and one way to come back through post. A provider
// without client settings gets a null flow, which providerAvailable later reads as not available.
// The lambdas hold the bare manager, which owns both flows.
void AuthenticationManager::configureProviders(const engine::OidcClientConfig& google, const engine::OidcClientConfig& facebook) {
    // neighbours.openURL is read when a sign-in opens its address, not here, so it may be wired
    // after this call. While it is empty the opener answers false.
    auto opener = [this](const std::string& address) { return neighbours.openURL && neighbours.openURL(address); };
    auto poster = [this](std::function<void()> action) { post(std::move(action)); };
    google_ = google.configured() ? std::make_unique<engine::OidcSignIn>(google, opener, poster) : nullptr;
    facebook_ = facebook.configured() ? std::make_unique<engine::OidcSignIn>(facebook, opener, poster) : nullptr;
}

// The pointer is borrowed: the manager keeps ownership, and a later configureProviders replaces
// the flow behind it. Apple and Mail have no browser flow and give null.
engine::OidcSignIn* AuthenticationManager::providerFlow(ConnexionKind kind) const {
    if (kind == ConnexionKind::Google) return google_.get();
    if (kind == ConnexionKind::Facebook) return facebook_.get();
    return nullptr;
}

// A true answer implies a non-null flow, which is why loginWithGoogle and connectToFacebook use
// google_ and facebook_ without a further test.
bool AuthenticationManager::providerAvailable(ConnexionKind kind) const {
    // The embedded accounts have nobody to check a provider's token.
    return cloudReady && connection_ && !connection_->embedded && providerFlow(kind);
}

// Works from the user the back end already holds, with no browser and no token check. Without a
// current user, or when that user lacks this provider, it returns before touching isConnected or
// the display.
void AuthenticationManager::signInAgainFromKept(ConnexionKind kind) {
    const auto user = auth ? auth->currentUser() : std::nullopt;
    if (!user) return;
    const auto id = user->providers.find(providerName(kind));
    if (id == user->providers.end()) return;
    showOffConnexionKind(kind, id->second);
    isConnected = true;
}

// The stored number is compared with the enum's value, so 0 (Facebook) goes on and 1 (Google) does
// nothing here.
void AuthenticationManager::InitCallback() {
    if (storedProvider() == static_cast<int>(ConnexionKind::Facebook)) signInAgainFromKept(ConnexionKind::Facebook);
}

void AuthenticationManager::loginWithGoogle() {
    if (!providerAvailable(ConnexionKind::Google)) return;
    // The browser step ends long after this call returns, so the callback keeps a Ref and tests it
    // before using the manager.
    engine::Ref<AuthenticationManager> self(this);
    google_->start([self](const engine::OidcOutcome& result) {
        if (self) self->OnGoogleAuthenticatedFinished(result);
    });
}

void AuthenticationManager::OnGoogleAuthenticatedFinished(const engine::OidcOutcome& result) {
    // The chooser closed or the provider refused: as the player left it.
    if (result.kind != engine::OidcOutcome::Kind::Success || !auth) return;
    const Credential credential{result.idToken, result.nonce};
    // The same button flow serves two cases: a signed-out player gets an account session, a
    // signed-in one adds Google to the account already open.
    if (isConnected)
        providerLink(ConnexionKind::Google, credential);
    else
        providerSignIn(ConnexionKind::Google, credential);
}

void AuthenticationManager::connectToFacebook() {
    if (!providerAvailable(ConnexionKind::Facebook)) return;
    engine::Ref<AuthenticationManager> self(this);
    facebook_->start([self](const engine::OidcOutcome& result) {
        if (self) self->AuthCallback(result);
    });
}

void AuthenticationManager::AuthCallback(const engine::OidcOutcome& loginResult) {
    if (!auth || !cloudReady) return;
    // Starts a fresh trace for this attempt. A signed-out player whose result carries an empty ID
    // token ends with "FB/" + "NotCo/" + ":notlog!", that is "FB/NotCo/:notlog!".
    logs = "FB/";
    // Refused or failed at Facebook: nothing is said, nothing changes.
    if (loginResult.kind != engine::OidcOutcome::Kind::Success) return;
    const Credential credential{loginResult.idToken, loginResult.nonce};
    if (!isConnected) {
        logs += "NotCo/";
        FacebookToCloud(credential);
        return;
    }
    providerLink(ConnexionKind::Facebook, credential);
}

void AuthenticationManager::FacebookToCloud(const Credential& credential) {
    if (!auth) return;
    // An empty token stops here, before startCall, so no back-end call is opened and only the
    // trace tells what happened.
    if (credential.idToken.empty()) {
        Logs(logs + ":notlog!");
        return;
    }
    providerSignIn(ConnexionKind::Facebook, credential);
}

// With the name A and the further names B and C, the cat is given A, B and C in that order, each
// in the error colour.
void AuthenticationManager::speakCodeNames(const engine::AuthError& error) {
    // Each name on its own; the last one stays.
    displayAuthObjectMessageOnCat(ERROR_COLOR_OPEN + error.name + ERROR_COLOR_CLOSE);
    for (const std::string& more : error.also) displayAuthObjectMessageOnCat(ERROR_COLOR_OPEN + more + ERROR_COLOR_CLOSE);
}

// Reached only while isConnected is false. The flag turns true in the success branch alone, after
// the provider is shown, and from then on a further provider sign-in goes to providerLink instead.
void AuthenticationManager::providerSignIn(ConnexionKind kind, const Credential& credential) {
    startCall();
    engine::Ref<AuthenticationManager> self(this);
    auth->signInWithProvider(providerName(kind), credential.idToken, credential.nonce, [self, kind](const engine::AuthService::Result& r) {
        if (!self) return;
        self->setWaitingCircleActiv(false);
        // Cancelled is itself an error code, so it has to be tested before the general failure
        // branch; otherwise a cancelled call would be announced as an error.
        if (cancelledCall(r)) return self->signOutUser(false);
        if (!r.ok()) {
            if (kind == ConnexionKind::Facebook)
                self->failWithReport("Facebook error:", r.error, false);
            else
                self->speakCodeNames(r.error);
            return self->signOutUser(false);
        }
        if (kind == ConnexionKind::Facebook) self->Logs(self->logs + "succeed");
        // The account's id at this provider is what gets displayed as the token. If the returned
        // user lists no such provider, an empty string is passed and the sign-in still counts.
        const auto id = r.user.providers.find(providerName(kind));
        self->showOffConnexionKind(kind, id == r.user.providers.end() ? std::string() : id->second);
        self->isConnected = true;
    });
}

void AuthenticationManager::providerLink(ConnexionKind kind, const Credential& credential) {
    startCall();
    engine::Ref<AuthenticationManager> self(this);
    // The waiting circle is put away first, so no outcome below can leave it turning.
    auth->linkProvider(providerName(kind), credential.idToken, credential.nonce, [self, kind](const engine::AuthService::Result& r) {
        if (!self) return;
        self->setWaitingCircleActiv(false);
        if (cancelledCall(r)) return self->signOutUser(false);
        if (!r.ok()) {
            if (kind == ConnexionKind::Facebook) {
                self->failWithReport("error Facebook:", r.error, true);
            } else {
                self->speakCodeNames(r.error);
                if (self->neighbours.analyseConnexionIssue) self->neighbours.analyseConnexionIssue(self->logs);
            }
            return self->signOutUser(false);
        }
        // The lookup matches the one in providerSignIn, but isConnected is not set: both callers
        // come here only when it is already true.
        const auto id = r.user.providers.find(providerName(kind));
        self->showOffConnexionKind(kind, id == r.user.providers.end() ? std::string() : id->second);
    });
}
