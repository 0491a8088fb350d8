#pragma once

#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "online/CloudConnection.h"
#include "platform/auth/OidcSignIn.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"

class dispatcher;
class LocalInfo;
class PlayerInfo;

namespace engine {
class Sprite;
}

// The one sign-in manager of the scene: signs the player in to the cloud
// back end (e-mail and password, Google, Facebook), links a further
// credential to the signed-in account, signs out, deletes the account, and
// says what went wrong on the cat while the title screen is shown. Back-end
// completions arrive through the scene's dispatcher, so every effect on the
// profile, the saves and the screens runs on the main thread.
class AuthenticationManager : public engine::Component {
public:
    enum class ConnexionKind { Facebook = 0, Google = 1, Apple = 2, Mail = 3 };
    static constexpr int CONNEXION_KINDS = 4;
    static constexpr int SIGNED_OUT_PROVIDER = 4;
    static constexpr float WAIT_FOR_CONNECT_SECONDS = 12.0f;
    static constexpr float MESSAGE_SECONDS = 2.0f;
    static constexpr const char* ERROR_COLOR_OPEN = "<color=#FF5656>";
    static constexpr const char* ERROR_COLOR_CLOSE = "</color>";
    static const char* kindName(ConnexionKind kind);

    // What the manager asks of the rest of the game; the scene wires the
    // game's own, a test its recorders.
    struct Neighbours {
        std::function<bool()> isTitleShown;
        std::function<void(const std::string& text, float seconds)> catSpeak;
        std::function<void(const std::string& log)> analyseConnexionIssue;
        std::function<void(const std::string& supportType)> analyseClickOnSupport;
        std::function<void()> save;
        std::function<void()> closePopupWithoutShowingCat;
        std::function<void()> lockConnexionConfirmButtons;
        // A popup that tells an outcome the player asked for from a panel.
        std::function<void(const std::string& text)> showPopup;
        // The probe of the online save after a sign-in (the cloud save's).
        std::function<void()> retrieveData;
        std::function<std::string(const std::string& key)> text;
        std::function<PlayerInfo*()> profile;
        std::function<LocalInfo*()> settings;
        std::function<bool(const std::string& address)> openURL;
    };

    static AuthenticationManager* Instance;

    dispatcher* Dispatcher = nullptr;
    bool brimselLevelIsDeprecated = false;
    engine::AuthService* auth = nullptr;
    int friendsCallbackcomputing = 0;
    std::array<bool, CONNEXION_KINDS> whatIsConnected{};
    bool isConnected = false;
    engine::Ref<engine::Button> connexionButton;
    engine::Ref<engine::GameObject> unlogButton;
    bool isReadyToSave = false;
    bool catHasChanged = true;
    std::chrono::system_clock::time_point nextTimeToSave{};
    engine::Ref<engine::GameObject> connectWaitingCircle;
    std::string logs;
    std::string mailReset;
    std::vector<std::shared_ptr<engine::Sprite>> connectPictures;
    bool cloudReady = false;
    std::string GoogleWebAPI;

    Neighbours neighbours;
    // The game server's host for the links (the settings' host).
    std::string serverHost;
    std::string feedbackAddress = "feedback@zarnikel.example";
    std::string appVersion;

    // The dependency check: the cloud back end opened by `open`. Any failure
    // leaves the manager not ready for the whole run (logged, never thrown).
    void startCloud(const std::function<CloudConnection()>& open);
    CloudConnection* cloud() { return connection_ ? &*connection_ : nullptr; }

    const std::string& Logs() const { return logs; }
    void Logs(const std::string& value);

    std::string GetUserName() const;
    std::string GetMail() const;

    void checkConnexionState();
    void showOffConnexionKind(ConnexionKind kind, const std::string& token);
    void signOutUser(bool needToClear);
    void switchOffTheConnexion(bool needToClear);
    void CancelConnexion();
    void connecButton(bool isactive);
    void setWaitingCircleActiv(bool activ);
    void waitForConnect();
    void displayAuthObjectMessageOnCat(const std::string& text);

    // Google and Facebook: OpenID Connect sign-in through the browser, the
    // ID token checked by the game server. Each needs its client settings
    // and the game server (the embedded accounts cannot check a token).
    struct Credential {
        std::string idToken;
        std::string nonce;
    };
    void configureProviders(const engine::OidcClientConfig& google, const engine::OidcClientConfig& facebook);
    bool providerAvailable(ConnexionKind kind) const;
    engine::OidcSignIn* providerFlow(ConnexionKind kind) const;
    void loginWithGoogle();
    void OnGoogleAuthenticatedFinished(const engine::OidcOutcome& result);
    void connectToFacebook();
    void AuthCallback(const engine::OidcOutcome& loginResult);
    void FacebookToCloud(const Credential& credential);
    // The back end came up: a player who signed in through Facebook and whose
    // sign-in the back end kept is signed in again.
    void InitCallback();

    // E-mail and password.
    void loginIsClicked(const std::string& email, std::string password);
    void registerIsClicked(const std::string& email, std::string password, const std::string& mailusername);
    void callReconnectWithMailPassword();
    void resetPassword();
    void updateMailReset(const std::string& mail) { mailReset = mail; }

    // Deletes the online save, the user node and the account, one after the
    // other; the outcome is shown in a popup and the player ends signed out.
    void deleteMyAccount();

    void seeUserPolicy();
    void seeOtherGames();
    void seeFAQ();
    void SendBetaEmail(const std::string& mailBody, const std::string& mailHeader);
    // The mail draft's address alone (escaping as the draft needs it).
    std::string betaEmailAddress(const std::string& mailBody, const std::string& mailHeader) const;
    static std::string escapeForMail(const std::string& text);

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void post(std::function<void()> action);
    void startCall();
    void failWithReport(const std::string& prefix, const engine::AuthError& error, bool analyse);
    void storeMail(const std::string& email);
    void openLink(const std::string& path, const std::string& label);
    void endDeletion(const std::string& failure);
    void providerSignIn(ConnexionKind kind, const Credential& credential);
    void providerLink(ConnexionKind kind, const Credential& credential);
    void speakCodeNames(const engine::AuthError& error);
    void signInAgainFromKept(ConnexionKind kind);
    PlayerInfo* profile() const;
    int storedProvider() const;
    std::string text(const std::string& key) const;

    std::optional<CloudConnection> connection_;
    std::unique_ptr<engine::OidcSignIn> google_, facebook_;
    bool isInstance_ = false;
};
