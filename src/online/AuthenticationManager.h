#pragma once

#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/GameOnline.h"
#include "online/CloudConnection.h"
#include "platform/auth/OidcSignIn.h"
#include "platform/cloud/CloudOrder.h"
#include "screens/PopupCatalogueLinks.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"

class dispatcher;
class LocalInfo;
class MadnessRankListener;
class PlayerInfo;
class SaveManager;

namespace engine {
class Label;
class Sprite;
}  // namespace engine

// The one sign-in manager of the scene: signs the player in to the cloud
// back end (e-mail and password, Google, Facebook), links a further
// credential to the signed-in account, signs out, deletes the account, and
// says what went wrong on the cat while the title screen is shown. Back-end
// completions arrive through the scene's dispatcher, so every effect on the
// profile, the saves and the screens runs on the main thread.
class AuthenticationManager : public engine::Component, public GameOnline, public PopupAccountLink {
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
    // The upload tick's clock: monotonic, so a clock change of the device
    // neither stops uploads nor floods the cloud.
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    Clock clock = [] { return std::chrono::steady_clock::now(); };
    std::chrono::steady_clock::time_point nextTimeToSave{};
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
    void CancelConnexion() override;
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
    // The erase confirmation's form: the outcome goes to `done` instead of a popup.
    void deleteMyAccount(Done done) override;

    // ---- Cloud save (AuthenticationCloudSave.cpp). The database calls are
    // made from the main thread; the database's own worker does the network
    // and every completion comes back through the dispatcher.
    static constexpr const char* ONLINE_SAVE_ROOT = "games/Zarnikel/";
    static constexpr const char* DOWNLOADED_SAVE = "tmpQuilmar.txt";
    static constexpr int MIN_LEVEL_TO_UPLOAD = 3;
    static constexpr std::chrono::minutes SAVE_INTERVAL{5};

    void setReadyToSave() override { isReadyToSave = true; }
    void trySaveOnline(bool isAfterBuying) override;
    void TaskAsyncSaveDataBackground();
    void saveData();
    void saveCatOnline();
    void retrieveData();
    void callPopupConnexionChoice(std::int64_t onlineSardine);
    void chooseLocalSave();
    void chooseOnlineSave();
    void getData();
    void careAboutCatSkin();
    void manageBrimselWeek();
    void SearchForCatOnline();
    void getCatStringData();
    int getPreviousWeekNumber() const;
    void deleteMySave(Done done) override;
    // Another device's newer save is online for this account and no choice
    // was made: no upload goes until the player chooses.
    bool uploadsHeld() const { return !heldAccount_.empty(); }

    // ---- Leaderboards (AuthenticationLeaderboards.cpp).
    MadnessRankListener* madnessRankListener = nullptr;
    // Which opening of which board a read belongs to; the screen drops
    // results of another board or of an earlier opening.
    struct BoardTag {
        bool madness = false;
        int opening = 0;
    };
    NetworkJob brimselLeaderboardWrite(int week, std::int64_t seconds) override;
    NetworkJob madnessLeaderboardWrite(std::int64_t score, const std::string& season) override;
    void saveMyFirstBrimselLeaderboard(float totaltime);
    void resendBrimselTimeprocess(std::int64_t time, int week);
    void trySendAgainBrimselLeaderboard(std::int64_t doubleTime, int week);
    void saveMyMadnessLeaderboard(std::int64_t madnessbestScore, const std::string& currentSeason);
    void getMyRankFrom(const std::string& leaderboard, BoardTag tag);
    void getMyRankFromMadnessBoard(int pagesize, BoardTag tag);
    void getFirstBoardPages(const std::string& leaderboard, double rank, bool isunranked, BoardTag tag);
    void getFirstMadnessBoardPages(const std::string& leaderboard, double rank, bool isunranked, int pageSize, BoardTag tag);
    void getOneBoardPage(const std::string& leaderboard, double startingRank, bool isLeft, bool doNotTouchButtons, BoardTag tag);
    void getOneMadnessBoardPage(const std::string& leaderboard, double startingRank, bool isLeft, bool doNotTouchButtons, BoardTag tag);
    void showMeFirstRank(BoardTag tag);
    void showMeFirstMadnessRank(int pageSize, BoardTag tag);
    void getjustMyRankFromMadnessLeaderboard();
    void retrieveBestScoreOfThisSeason();
    // The statistics screen's rank text is not filled from the boards.
    void getMyRankOutOf(const std::string& leaderboard, engine::Label* scoreText) {}
    // The rank as the madness menu writes it: a whole number without decimals.
    static std::string rankText(double rank);
    // Seasons that name no season: nothing is written under them.
    static bool isKnownSeason(const std::string& season) { return !season.empty() && season != "no_season"; }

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
    void update() override;
    void onDestroy() override;

private:
    void post(std::function<void()> action);
    void startCall();
    void failWithReport(const std::string& prefix, const engine::AuthError& error, bool analyse);
    void storeMail(const std::string& email);
    void openLink(std::string_view path, const std::string& label);
    void endDeletion(const std::string& failure);
    void providerSignIn(ConnexionKind kind, const Credential& credential);
    void providerLink(ConnexionKind kind, const Credential& credential);
    void speakCodeNames(const engine::AuthError& error);
    void signInAgainFromKept(ConnexionKind kind);
    PlayerInfo* profile() const;
    int storedProvider() const;
    std::string text(const std::string& key) const;

    // Cloud save.
    struct Account {
        std::string uid;
        std::string name;
    };
    std::optional<Account> signedInAccount() const;
    SaveManager* saves() const;
    bool uploadsAllowedFor(const std::string& uid) const { return heldAccount_.empty() || heldAccount_ != uid; }
    std::optional<std::string> localSaveText() const;
    void upload(const std::string& uid, bool thenCat);
    void probeSaveMark(const std::string& uid);
    void offerHeldChoice();
    void restoreFrom(const std::string& uid, const std::string& saveText);
    void endSaveDeletion(bool ok, const std::string& error);
    Done accountDeletionDone_;
    std::string heldAccount_;   // uploads held for this account
    bool choiceOfferPending_ = false;
    std::int64_t heldOnlineSardines_ = 0;

    // Leaderboards.
    void writeEntry(const std::string& path, const std::string& json, std::function<void()> onSuccess);
    std::string myCat() const;
    LocalInfo* settings() const;

    std::optional<CloudConnection> connection_;
    std::unique_ptr<engine::OidcSignIn> google_, facebook_;
    bool isInstance_ = false;
};
