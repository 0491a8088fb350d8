// The sign-in manager over the e-mail accounts: what each outcome leaves
// (signed in or not, stored provider, the red text, the provider node, the
// analytics hook), the start-up sign-in again, the deletion of the account,
// the links and the feedback mail.
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <map>
#include <sstream>

#include "data/LocalInfo.h"
#include "data/PlayerInfo.h"
#include "online/AuthenticationManager.h"
#include "online/dispatcher.h"
#include "platform/cloud/AccountStore.h"
#include "platform/cloud/EmbeddedCloudBackend.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "support/RealTimeSteps.h"
#include "support/RecordingDataContext.h"
#include "support/TempFolder.h"

namespace {

using Kind = AuthenticationManager::ConnexionKind;
using engine::AuthError;
using engine::AuthErrorCode;

// The password of the accounts made here. The two table tests search the stored files and the log
// lines for it, so one hit means that a password was written in plain text.
const std::string CANARY = "Pw_Canary_123";

// The calls whose next answer a test can script. refresh and signOut have no entry and go straight
// to the embedded accounts.
enum class Op { SignUp, SignIn, Name, Reset, Delete, Provider, LinkProvider, LinkEmail };

// The embedded accounts with a scripted answer for the next call of a kind:
// a named error, an error that names nothing, or a cancel.
// Provider tokens are taken as the provider's id as they are (the game
// server's checks of real tokens are tested against a loopback provider).
class ScriptedAuthBackend : public engine::AuthBackend {
public:
    // The file is kept beside the inner back end because the provider calls open an AccountStore
    // on it directly. Both must use the same database, or a linked account would not be found by
    // the other calls.
    ScriptedAuthBackend(std::shared_ptr<engine::AuthBackend> inner, std::shared_ptr<engine::SqliteConnection> file)
        : inner_(std::move(inner)), file_(std::move(file)) {}
    // Holds at most one waiting error per kind of call. Nothing here locks the map, so a test
    // fills it before it starts the call that is to fail.
    std::map<Op, AuthError> failures;
    std::vector<std::string> resetMails;

    engine::AuthSession signUp(const std::string& e, const std::string& p, const std::string& n) override {
        // The check comes before the inner call, here and in the other scripted methods, so a
        // scripted failure leaves the embedded accounts as they were.
        check(Op::SignUp);
        return inner_->signUp(e, p, n);
    }
    engine::AuthSession signIn(const std::string& e, const std::string& p) override {
        check(Op::SignIn);
        return inner_->signIn(e, p);
    }
    engine::AuthSession refresh(const std::string& t) override { return inner_->refresh(t); }
    engine::AuthUser updateDisplayName(const engine::AuthSession& s, const std::string& n) override {
        check(Op::Name);
        return inner_->updateDisplayName(s, n);
    }
    void sendPasswordReset(const std::string& e) override {
        check(Op::Reset);
        resetMails.push_back(e);  // the server's outbox; the embedded accounts send none
    }
    void signOut(const std::string& t) override { inner_->signOut(t); }
    void deleteAccount(const engine::AuthSession& s) override {
        check(Op::Delete);
        inner_->deleteAccount(s);
    }
    // The token itself becomes the account's id at the provider, and the last argument is ignored.
    // Signing in with "google-7" therefore ends with "google-7" in the user's Google node.
    engine::AuthSession signInWithProvider(const std::string& provider, const std::string& idToken, const std::string&) override {
        check(Op::Provider);
        engine::AccountStore accounts(*file_);
        engine::AuthSession s;
        s.user = accounts.signInWithProvider(provider, idToken, "");
        // The next start signs in from this token without asking the provider again, as the
        // stored-provider test needs. One hour is far longer than that test runs.
        s.refreshToken = accounts.issueRefreshToken(s.user.uid, std::chrono::hours(1));
        return s;
    }
    // Links to the uid of the session passed in, so the player keeps the same account and gains a
    // second way into it.
    engine::AuthUser linkProvider(const engine::AuthSession& s, const std::string& provider, const std::string& idToken,
                                  const std::string&) override {
        check(Op::LinkProvider);
        return engine::AccountStore(*file_).linkProvider(s.user.uid, provider, idToken);
    }
    engine::AuthUser linkEmail(const engine::AuthSession& s, const std::string& e, const std::string& p) override {
        check(Op::LinkEmail);
        return inner_->linkEmail(s, e, p);
    }

private:
    // Throws the scripted error once. The error is copied before the erase, which makes the
    // iterator invalid, and because the entry is gone the next call of the same kind goes through.
    void check(Op op) {
        auto it = failures.find(op);
        if (it == failures.end()) return;
        AuthError error = it->second;
        failures.erase(it);
        throw engine::AuthFailure(error);
    }
    std::shared_ptr<engine::AuthBackend> inner_;
    std::shared_ptr<engine::SqliteConnection> file_;
};

// One run of the game's sign-in manager on a folder, with recorders for what
// it asks of the game.
struct Harness {
    TempFolder& folder;
    RecordingDataContext data;
    LocalInfo settings;
    PlayerInfo profile;
    engine::Scene scene;
    AuthenticationManager* manager = nullptr;
    // Not owned: the AuthService made in the constructor holds the shared pointer. It is null
    // until the startCloud factory has run and must not be used after the manager is gone.
    ScriptedAuthBackend* backend = nullptr;
    // Read at the moment the manager asks, so a test can sign in on the title and then pretend to
    // be in a level before the next answer arrives.
    bool title = true;
    std::vector<std::string> spoken, analysed, popups, opened;
    int saves = 0, closes = 0, probes = 0;

    // In these tests 0 stands for Facebook, 1 for Google, 3 for mail, and 4 is what a cancelled
    // connection or an account deletion leaves behind. The tables start from 2, so a 2 at the end
    // shows that a failure left the stored value alone.
    explicit Harness(TempFolder& f, int storedProvider = -1) : folder(f) {
        data.context.profile = &profile;
        data.context.localInfo = &settings;
        settings.authprovider = storedProvider;
        auto& object = scene.createObject("AuthenticationManager");
        auto& queue = object.addComponent<dispatcher>();
        manager = &object.addComponent<AuthenticationManager>();
        manager->Dispatcher = &queue;
        manager->serverHost = "https://host.test";
        manager->appVersion = "1.2";
        auto& n = manager->neighbours;
        n.isTitleShown = [this] { return title; };
        n.catSpeak = [this](const std::string& t, float seconds) {
            // Checked inside the callback, so a line spoken for another length of time fails in
            // whichever test caused it.
            EXPECT_EQ(seconds, 2.0f);
            spoken.push_back(t);
        };
        n.analyseConnexionIssue = [this](const std::string& log) { analysed.push_back(log); };
        n.analyseClickOnSupport = [this](const std::string& label) { analysed.push_back(label); };
        n.save = [this] { ++saves; };
        n.closePopupWithoutShowingCat = [this] { ++closes; };
        n.showPopup = [this](const std::string& t) { popups.push_back(t); };
        n.retrieveData = [this] { ++probes; };
        // Gives back the key itself, so the tests can expect "success_reset" or "account_deleted"
        // whatever the game's texts say.
        n.text = [](const std::string& key) { return key; };
        n.profile = [this] { return &profile; };
        n.settings = [this] { return &settings; };
        n.openURL = [this](const std::string& a) {
            opened.push_back(a);
            return true;
        };
        // The sender is copied into the closures below. Answers are posted to the dispatcher's
        // queue instead of running on the worker's thread, so the recorders are changed while the
        // scene is being stepped.
        auto poster = queue.sender();
        manager->startCloud([this, poster] {
            // Accounts and nodes share this one file, while session.json holds who is signed in.
            // Both lie in the folder, and that is what lets a later Harness start signed in.
            auto file = engine::EmbeddedCloudBackend::openFile(folder.path() / "cloud.sqlite");
            auto scripted = std::make_shared<ScriptedAuthBackend>(engine::makeEmbeddedAuthBackend(file), file);
            backend = scripted.get();
            auto post = [poster](engine::CloudDb::Action a) { poster.post(std::move(a)); };
            CloudConnection c;
            c.auth = std::make_unique<engine::AuthService>(scripted, folder.path() / "session.json", post);
            c.db = std::make_unique<engine::CloudDb>(std::make_shared<engine::EmbeddedCloudBackend>(file), post);
            return c;
        });
        // Tests write to backend right after construction, so the factory above must have run by
        // the time these frames are over.
        scene.runFor(0.1);
    }
    // The recorders are declared after the scene and so are destroyed before it. Removing the
    // objects here, with a short run to carry it out, ends the manager while the members its
    // callbacks point to still exist.
    ~Harness() {
        for (engine::GameObject* root : scene.roots()) engine::destroy(root);
        scene.runFor(0.01);
    }

    // Until the manager has nothing in flight that the test waits for.
    void settle(const std::function<bool()>& until) { ASSERT_TRUE(zarnikel::testing::runUntilWithin(scene, until)); }
    // Frames for a while of real time: the back end answers from its worker.
    void frames(double seconds = 0.3) {
        zarnikel::testing::runUntilWithin(scene, [] { return false; }, std::chrono::milliseconds(static_cast<int>(seconds * 1000)));
    }

    // Turns the asynchronous read into a plain return value: the callback fills the two locals and
    // settle steps the scene until it has. A node that does not exist also comes back as a value,
    // to be tested with absent().
    engine::CloudValue node(const std::string& path) {
        engine::CloudValue out;
        bool done = false;
        manager->cloud()->db->get(path, [&](const engine::CloudValue& v) {
            out = v;
            done = true;
        });
        settle([&] { return done; });
        return out;
    }
    // Empty when nobody is signed in, so a test that needs the uid after a sign-out has to copy it
    // first.
    std::string uid() const {
        auto user = manager->auth->currentUser();
        return user ? user->uid : std::string();
    }
    // Comes back only when the account, the probe and the name are all done. Tests clear the
    // recorders or note the counters right after it, and a late answer from the registration would
    // otherwise be counted as theirs.
    void registerPlayer(const std::string& mail = "tom@example.com") {
        manager->registerIsClicked(mail, CANARY, "Tom");
        // The display name is set on its own call, answered after the account's.
        settle([&] {
            auto user = manager->auth->currentUser();
            return manager->isConnected && probes > 0 && user && user->name == "Tom";
        });
    }
};

// Every byte under the folder: the stored files, the cloud file and its journal.
std::string everythingStored(const std::filesystem::path& root) {
    std::string all;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
        if (entry.is_regular_file()) {
            // Opened as binary so that the bytes are searched exactly as they lie on disk,
            // database pages included.
            std::ifstream in(entry.path(), std::ios::binary);
            all += std::string(std::istreambuf_iterator<char>(in), {});
        }
    return all;
}

std::string red(const std::string& text) { return "<color=#FF5656>" + text + "</color>"; }

struct Row {
    const char* what;
    Op flow;                  // SignIn, SignUp (registration) or Name (registration, display name)
    std::optional<AuthError> answer;  // none: success
    bool title;
    // Expected:
    bool connected;
    int provider;
    std::string said;  // red text on the cat, "" for none
    bool nodeWritten;
    int analysed;
};

// Each row gets its own folder and Harness, so no account, session or scripted error carries over
// to the next. The row's answer is scripted first, then the button is pressed, and the state is
// compared once the answers are in.
TEST(AuthenticationManager, EMailOutcomesLeaveTheStateTheTextsAndTheNodesTheTableSays) {
    const AuthError wrong = AuthError::of(AuthErrorCode::WrongPassword, "wrong password");
    const AuthError taken = AuthError::of(AuthErrorCode::EmailAlreadyInUse, "taken");
    const AuthError badName = AuthError::of(AuthErrorCode::InvalidDisplayName, "bad name");
    // Has a code but an empty name. The mail flows build their text from the name, so here they
    // say nothing and report nothing, just as for a cancel, yet the player is still not signed in.
    const AuthError nameless{static_cast<int>(AuthErrorCode::ServerError), "", "no detail", {}};
    const AuthError cancel = AuthError::of(AuthErrorCode::Cancelled, "cancelled");
    // Take "display name refused": the sign-up itself succeeds, so provider 3 and the mail node
    // are written; then the name call fails, which ends the connection with one red text and one
    // report. In a level the text is dropped but the report is still made.
    const Row rows[] = {
        {"sign-in succeeds", Op::SignIn, std::nullopt, true, true, 3, "", true, 0},
        {"sign-in refused", Op::SignIn, wrong, true, false, 2, red("Connexion error:WrongPassword"), false, 1},
        {"sign-in refused in a level", Op::SignIn, wrong, false, false, 2, "", false, 1},
        {"sign-in fails naming nothing", Op::SignIn, nameless, true, false, 2, "", false, 0},
        {"sign-in cancelled", Op::SignIn, cancel, true, false, 2, "", false, 0},
        {"registration succeeds", Op::SignUp, std::nullopt, true, true, 3, "", true, 0},
        {"registration refused", Op::SignUp, taken, true, false, 2, red("error Register:EmailAlreadyInUse"), false, 1},
        {"registration refused elsewhere", Op::SignUp, taken, false, false, 2, "", false, 1},
        {"registration fails naming nothing", Op::SignUp, nameless, true, false, 2, "", false, 0},
        {"display name refused", Op::Name, badName, true, false, 3, red("Register error:InvalidDisplayName"), true, 1},
        {"display name cancelled", Op::Name, cancel, true, false, 3, "", true, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        TempFolder folder;
        // Declared outside the Harness scope, so lines logged while the manager is being taken
        // down are searched as well.
        engine::LogCapture log;
        {
            Harness h(folder, 2);
            h.title = row.title;
            if (row.flow == Op::SignIn) {
                // An account to sign in to, made behind the manager's back.
                engine::AuthService other(engine::makeEmbeddedAuthBackend(engine::EmbeddedCloudBackend::openFile(folder.path() / "cloud.sqlite")),
                                          folder.path() / "other.json", [](std::function<void()> a) { a(); });
                std::atomic<bool> made = false;
                other.signUp("tom@example.com", CANARY, "Tom", [&](const engine::AuthService::Result& r) { made = r.ok(); });
                h.settle([&] { return made.load(); });
                // Stops the service before the flag its callback writes to goes out of scope.
                other.shutdown();
            }
            if (row.answer) h.backend->failures[row.flow] = *row.answer;
            if (row.flow == Op::SignIn)
                h.manager->loginIsClicked("tom@example.com", CANARY);
            else
                h.manager->registerIsClicked("tom@example.com", CANARY, "Tom");
            // Both counters start at 0 in a new Harness. A success shows up as a probe and a
            // failure as a save, so waiting for either one covers the whole table.
            h.settle([&] { return h.saves + h.probes > 0; });
            h.frames(0.5);  // the display name's answer comes on its own, later

            EXPECT_EQ(h.manager->isConnected, row.connected);
            EXPECT_EQ(h.settings.authprovider, row.provider);
            EXPECT_EQ(h.manager->whatIsConnected[3], row.connected);
            EXPECT_EQ(h.spoken, row.said.empty() ? std::vector<std::string>{} : std::vector<std::string>{row.said});
            EXPECT_EQ(static_cast<int>(h.analysed.size()), row.analysed);
            // The probe follows the node's write only while still signed in.
            if (row.connected || !row.nodeWritten) EXPECT_EQ(h.probes, row.connected ? 1 : 0);
            // The address is also kept in the local settings, even in the rows where the refused
            // name ends the connection afterwards.
            if (row.nodeWritten) EXPECT_EQ(h.settings.mail, "tom@example.com");
            if (row.connected) EXPECT_EQ(h.node("users/" + h.uid() + "/Mail").asText(), "tom@example.com");
        }
        // Searched after the Harness is gone, so that what is written during its shutdown is
        // included.
        EXPECT_EQ(everythingStored(folder.path()).find(CANARY), std::string::npos);
        for (const auto& line : log.lines()) EXPECT_EQ(line.message.find(CANARY), std::string::npos) << line.message;
    }
}

// Stands for what the provider's page hands back. The fixed nonce is enough because the scripted
// back end does not look at it.
engine::OidcOutcome providerSaid(engine::OidcOutcome::Kind kind, const std::string& id) {
    engine::OidcOutcome out;
    out.kind = kind;
    out.idToken = id;
    out.nonce = "nonce";
    return out;
}

// The account in use when the action starts. It decides whether the same button signs in or links:
// with Mail or Google in place the row fails through LinkProvider or LinkEmail, not through
// Provider.
enum class Before { SignedOut, Mail, Google };
enum class Action { Google, Facebook, MailLink };

struct ProviderRow {
    const char* what;
    Before before;
    Action action;
    engine::OidcOutcome::Kind browser;  // what the provider's page ended with
    Op failing;                          // the back-end call that answers `answer`
    std::optional<AuthError> answer;
    bool title;
    // Expected:
    bool connected;
    int provider;
    std::vector<int> kinds;  // whatIsConnected entries set
    std::vector<std::string> said;
    int analysed;
    const char* node;  // users/<uid>/<node> written, "" for none
};

TEST(AuthenticationManager, ProviderAndLinkOutcomesLeaveTheStateTheTextsAndTheNodesTheTableSays) {
    using K = engine::OidcOutcome::Kind;
    const AuthError a = AuthError::of(AuthErrorCode::InvalidToken, "a"), b = AuthError::of(AuthErrorCode::TokenExpired, "b");
    AuthError ab = a;
    // One failure that carries a second name. Google's sign-in speaks the names one after the
    // other, as two red texts; Facebook's joins them into one, "InvalidTokenTokenExpired".
    ab.also = {b.name};
    const AuthError nameless{static_cast<int>(AuthErrorCode::ServerError), "", "no detail", {}};
    const AuthError cancel = AuthError::of(AuthErrorCode::Cancelled, "cancelled");
    const AuthError taken = AuthError::of(AuthErrorCode::EmailAlreadyInUse, "taken");
    // A link that succeeds sets the stored provider to the new one and keeps both flags: mail plus
    // Google gives 1 and {1, 3}. A refused link clears the flags and the connection but leaves the
    // stored provider at its old value. Refused links are reported to the analytics; refused first
    // sign-ins are not.
    const ProviderRow rows[] = {
        {"Google signs in", Before::SignedOut, Action::Google, K::Success, Op::Provider, std::nullopt, true, true, 1, {1}, {}, 0, "Google"},
        {"Google refused twice: the second is said last", Before::SignedOut, Action::Google, K::Success, Op::Provider, ab, true, false, 2, {}, {red(a.name), red(b.name)}, 0, ""},
        {"Google refused in a level", Before::SignedOut, Action::Google, K::Success, Op::Provider, ab, false, false, 2, {}, {}, 0, ""},
        {"Google refused naming nothing", Before::SignedOut, Action::Google, K::Success, Op::Provider, nameless, true, false, 2, {}, {red("")}, 0, ""},
        {"Google call cancelled", Before::SignedOut, Action::Google, K::Success, Op::Provider, cancel, true, false, 2, {}, {}, 0, ""},
        {"Google page closed", Before::SignedOut, Action::Google, K::Cancelled, Op::Provider, std::nullopt, true, false, 2, {}, {}, 0, ""},
        {"Google page failed", Before::SignedOut, Action::Google, K::Failed, Op::Provider, std::nullopt, true, false, 2, {}, {}, 0, ""},
        {"Facebook signs in", Before::SignedOut, Action::Facebook, K::Success, Op::Provider, std::nullopt, true, true, 0, {0}, {}, 0, "Facebook"},
        {"Facebook refused twice", Before::SignedOut, Action::Facebook, K::Success, Op::Provider, ab, true, false, 2, {}, {red("Facebook error:InvalidTokenTokenExpired")}, 0, ""},
        {"Facebook refused elsewhere", Before::SignedOut, Action::Facebook, K::Success, Op::Provider, ab, false, false, 2, {}, {}, 0, ""},
        {"Facebook login refused", Before::SignedOut, Action::Facebook, K::Cancelled, Op::Provider, std::nullopt, true, false, 2, {}, {}, 0, ""},
        {"Google linked to a mail account", Before::Mail, Action::Google, K::Success, Op::LinkProvider, std::nullopt, true, true, 1, {1, 3}, {}, 0, "Google"},
        {"Google link refused", Before::Mail, Action::Google, K::Success, Op::LinkProvider, a, true, false, 3, {}, {red(a.name)}, 1, ""},
        {"Facebook linked to a mail account", Before::Mail, Action::Facebook, K::Success, Op::LinkProvider, std::nullopt, true, true, 0, {0, 3}, {}, 0, "Facebook"},
        {"Facebook link refused", Before::Mail, Action::Facebook, K::Success, Op::LinkProvider, a, true, false, 3, {}, {red("error Facebook:InvalidToken")}, 1, ""},
        {"Facebook link cancelled", Before::Mail, Action::Facebook, K::Success, Op::LinkProvider, cancel, true, false, 3, {}, {}, 0, ""},
        {"an address linked to a Google account", Before::Google, Action::MailLink, K::Success, Op::LinkEmail, std::nullopt, true, true, 3, {1, 3}, {}, 0, "Mail"},
        {"address link refused", Before::Google, Action::MailLink, K::Success, Op::LinkEmail, taken, true, false, 1, {}, {red("error Connexion:EmailAlreadyInUse")}, 1, ""},
        {"address link refused in a level", Before::Google, Action::MailLink, K::Success, Op::LinkEmail, taken, false, false, 1, {}, {}, 1, ""},
    };
    for (const ProviderRow& row : rows) {
        SCOPED_TRACE(row.what);
        TempFolder folder;
        engine::LogCapture log;
        {
            Harness h(folder, 2);
            if (row.before == Before::Mail) h.registerPlayer();
            if (row.before == Before::Google) {
                h.manager->OnGoogleAuthenticatedFinished(providerSaid(K::Success, "google-7"));
                h.settle([&] { return h.manager->isConnected && h.probes > 0; });
            }
            // Set only after the account of the row is in place, so the setup runs on the title
            // and just the action under test sees the other screen.
            h.title = row.title;
            h.spoken.clear();
            h.analysed.clear();
            // The counters are not reset like the lists above, so the waits below compare with
            // these values. Otherwise the setup's own probe would end the wait too early.
            const int savesBefore = h.saves, probesBefore = h.probes;
            if (row.answer) h.backend->failures[row.failing] = *row.answer;
            // The provider's result goes in at the point where the browser would return it, so no
            // page is opened. The mail link uses the ordinary login button, which links the
            // address when a Google account is already signed in.
            switch (row.action) {
                case Action::Google: h.manager->OnGoogleAuthenticatedFinished(providerSaid(row.browser, "google-7")); break;
                case Action::Facebook: h.manager->AuthCallback(providerSaid(row.browser, "facebook-9")); break;
                case Action::MailLink: h.manager->loginIsClicked("tom@example.com", CANARY); break;
            }
            // Every answer of the back end saves (signed in, or signed out); a success then probes the save.
            if (row.connected)
                h.settle([&] { return h.probes > probesBefore; });
            else if (row.browser == K::Success)
                h.settle([&] { return h.saves > savesBefore; });
            // For a page that was closed or failed this is the only wait, as there is no answer to
            // settle on. For the other rows it catches a second text or report that comes late.
            h.frames(0.3);

            EXPECT_EQ(h.manager->isConnected, row.connected);
            EXPECT_EQ(h.settings.authprovider, row.provider);
            // Lists the flags that are set by their index, so a failure prints something like {1,
            // 3} against {1} and names the wrong one.
            std::vector<int> kinds;
            for (int k = 0; k < 4; ++k)
                if (h.manager->whatIsConnected[k]) kinds.push_back(k);
            EXPECT_EQ(kinds, row.kinds);
            EXPECT_EQ(h.spoken, row.said);
            EXPECT_EQ(static_cast<int>(h.analysed.size()), row.analysed);
            // A page closed or failed at the provider changes nothing at all.
            if (row.browser != K::Success) EXPECT_EQ(h.saves, savesBefore);
            // The trail: replaced by a report on a failure, else what the login went through.
            if (row.action == Action::Facebook && row.before == Before::SignedOut && !row.answer)
                EXPECT_EQ(h.manager->logs, row.browser == K::Success ? "FB/NotCo/" : "FB/");
            if (*row.node) {
                // Provider nodes hold the id that was passed in as the token, and the Mail node
                // holds the address.
                const std::string expected = row.action == Action::MailLink ? "tom@example.com" : row.action == Action::Google ? "google-7" : "facebook-9";
                EXPECT_EQ(h.node("users/" + h.uid() + "/" + row.node).asText(), expected);
            }
        }
        EXPECT_EQ(everythingStored(folder.path()).find(CANARY), std::string::npos);
        for (const auto& line : log.lines()) EXPECT_EQ(line.message.find(CANARY), std::string::npos) << line.message;
    }
}

TEST(AuthenticationManager, AStoredGoogleOrFacebookProviderSignsInAgainFromTheKeptAccountWithoutTheBrowser) {
    TempFolder folder;
    {
        Harness first(folder);
        first.manager->AuthCallback(providerSaid(engine::OidcOutcome::Kind::Success, "facebook-9"));
        first.settle([&] { return first.manager->isConnected && first.probes > 0; });
        EXPECT_EQ(first.settings.authprovider, 0);
    }
    // The kept session belongs to a Facebook account in both rounds. Provider 0 matches it and
    // signs in; provider 1 finds no Google identity on that account and stays signed out, without
    // a word to the player.
    for (const int provider : {0, 1}) {
        SCOPED_TRACE(provider);
        Harness again(folder, provider);
        again.frames(0.5);
        // Facebook's identity is kept with the account; Google's is not linked to it.
        EXPECT_EQ(again.manager->isConnected, provider == 0);
        EXPECT_TRUE(again.opened.empty());
        EXPECT_TRUE(again.spoken.empty());
    }
    // The embedded accounts check no provider token: the buttons stay hidden.
    Harness embedded(folder);
    // Both providers get complete settings, so the only thing left to hide the buttons is the kind
    // of back end.
    embedded.manager->configureProviders({"https://issuer.test", "client", "openid"}, {"https://issuer.test", "client", "openid"});
    EXPECT_FALSE(embedded.manager->providerAvailable(Kind::Google));
    EXPECT_FALSE(embedded.manager->providerAvailable(Kind::Facebook));
}

TEST(AuthenticationManager, StartsSignedInAgainOnlyForAStoredMailProviderWithAKeptUser) {
    TempFolder folder;
    {
        Harness first(folder);
        first.registerPlayer();
    }
    struct Case {
        int provider;
        bool signedIn;
    };
    // The folder holds the account registered above, so it is the stored provider that tells the
    // cases apart: 3 signs in and probes once, while 2, -1 and 4 do neither.
    for (const Case c : {Case{3, true}, Case{2, false}, Case{-1, false}, Case{4, false}}) {
        SCOPED_TRACE(c.provider);
        Harness again(folder, c.provider);
        again.settings.mail = "tom@example.com";
        again.frames(0.5);
        EXPECT_EQ(again.manager->isConnected, c.signedIn);
        EXPECT_EQ(again.probes, c.signedIn ? 1 : 0);
        EXPECT_TRUE(again.spoken.empty());
    }
    // Nobody kept (signed out meanwhile): the stored Mail stays, nothing is said.
    {
        Harness out(folder, 3);
        out.frames(0.5);
        // Drops the kept user from the folder. The next Harness then has provider 3 stored but
        // nobody to sign in, and must leave that 3 as it is.
        out.manager->signOutUser(false);
    }
    Harness none(folder, 3);
    none.frames(0.5);
    EXPECT_FALSE(none.manager->isConnected);
    EXPECT_EQ(none.settings.authprovider, 3);
    EXPECT_TRUE(none.spoken.empty());
}

TEST(AuthenticationManager, TheResetMailSaysSuccessOnlyFromTheAnswerAndAFailureWhereItWasAsked) {
    struct Case {
        const char* what;
        bool title;
        std::optional<AuthError> answer;
        std::vector<std::string> spoken, popups;
    };
    // The reset flow shows the description of the error, where the sign-in flows show its name, so
    // the expected texts below are whole sentences.
    const AuthError down = AuthError::of(AuthErrorCode::MailUnavailable, "the mail service is down");
    const Case cases[] = {
        {"title, sent", true, std::nullopt, {"success_reset"}, {}},
        {"title, refused", true, down, {red("the mail service is down")}, {}},
        {"a panel elsewhere, sent", false, std::nullopt, {}, {"success_reset"}},
        {"a panel elsewhere, refused", false, down, {}, {"the mail service is down"}},
        {"cancelled", true, AuthError::of(AuthErrorCode::Cancelled, "x"), {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        Harness h(folder);
        h.title = c.title;
        if (c.answer) h.backend->failures[Op::Reset] = *c.answer;
        // Also shows that an empty address does not reach the back end: a call would use up the
        // scripted failure, and the real request further down would then succeed.
        h.manager->resetPassword();  // no address yet: nothing is asked
        h.frames();
        EXPECT_TRUE(h.spoken.empty() && h.popups.empty());
        h.manager->updateMailReset("tom@example.com");
        h.manager->resetPassword();
        // Tested before another frame has run. The answer can arrive only through the dispatcher,
        // so a text at this point would have been shown without waiting for it.
        EXPECT_TRUE(h.spoken.empty() && h.popups.empty()) << "nothing before the answer";
        h.frames(0.5);
        EXPECT_EQ(h.spoken, c.spoken);
        EXPECT_EQ(h.popups, c.popups);
    }
}

TEST(AuthenticationManager, DeletingTheAccountRemovesItsNodesSignsOutAndTellsTheOutcome) {
    for (const bool lastStepFails : {false, true}) {
        SCOPED_TRACE(lastStepFails ? "the account deletion fails" : "all steps succeed");
        TempFolder folder;
        Harness h(folder);
        h.registerPlayer();
        // Copied now because no user is left after the deletion, while the node checks at the end
        // still need the id.
        const std::string uid = h.uid();
        bool written = false;
        // Puts a game node beside the user's own nodes, so the deletion has both places to empty.
        // The write has to be confirmed first, or the check that it is gone would prove nothing.
        h.manager->cloud()->db->put("games/Zarnikel/" + uid + "/savingLastScore", engine::Json(7),
                                    [&](const engine::CloudOutcome& o) { written = o.ok(); });
        h.settle([&] { return written; });
        // The account call comes after the nodes are removed, so when it fails the nodes are still
        // gone, the player is signed out and provider 4 is stored. Only the popup differs between
        // the two rounds.
        if (lastStepFails) h.backend->failures[Op::Delete] = AuthError::of(AuthErrorCode::ServerError, "the server is busy");

        h.manager->deleteMyAccount();
        h.settle([&] { return !h.popups.empty(); });
        EXPECT_EQ(h.popups, std::vector<std::string>{lastStepFails ? "the server is busy" : "account_deleted"});
        EXPECT_FALSE(h.manager->isConnected);
        EXPECT_EQ(h.settings.authprovider, 4);
        EXPECT_FALSE(h.manager->auth->currentUser());
        // Step 2 of old wrote the score again under the account being removed.
        EXPECT_TRUE(h.node("games/Zarnikel/" + uid).absent());
        EXPECT_TRUE(h.node("users/" + uid).absent());
    }
    TempFolder folder;
    Harness signedOut(folder);
    // With nobody signed in the request ends quietly, with no popup for success or for failure.
    signedOut.manager->deleteMyAccount();
    signedOut.frames();
    EXPECT_TRUE(signedOut.popups.empty());
}

TEST(AuthenticationManager, SignOutClearsTheProvidersAndTheCircleHidesAfterTwelveSecondsWhateverTheCall) {
    TempFolder folder;
    Harness h(folder);
    auto& circle = h.scene.createObject("Circle");
    h.manager->connectWaitingCircle = &circle;
    h.manager->setWaitingCircleActiv(true);
    h.manager->waitForConnect();
    // 11.8 and then 0.4 seconds put the two checks on either side of twelve, at 11.8 and 12.2. No
    // sign-in is running, so it is the timer alone that hides the circle.
    h.scene.runFor(11.8);
    EXPECT_TRUE(circle.activeSelf());
    h.scene.runFor(0.4);
    EXPECT_FALSE(circle.activeSelf());

    h.registerPlayer();
    EXPECT_EQ(h.manager->GetUserName(), "Tom");
    EXPECT_EQ(h.manager->GetMail(), "tom@example.com");
    // Cancelling while connected is a full sign-out: flags cleared, 4 stored, the popup closed
    // once, and the name and mail getters back to their placeholder texts.
    h.manager->CancelConnexion();
    EXPECT_FALSE(h.manager->isConnected);
    EXPECT_EQ(h.manager->whatIsConnected, (std::array<bool, 4>{}));
    EXPECT_EQ(h.settings.authprovider, 4);
    EXPECT_EQ(h.closes, 1);
    EXPECT_EQ(h.manager->GetUserName(), "Empty Username");
    EXPECT_EQ(h.manager->GetMail(), "Empty Email");
}

TEST(AuthenticationManager, LinksOpenTheServerPagesAndTheFeedbackMailIsEscapedOnce) {
    TempFolder folder;
    Harness h(folder);
    h.manager->seeUserPolicy();
    h.manager->seeOtherGames();
    h.manager->seeFAQ();
    EXPECT_EQ(h.opened, (std::vector<std::string>{"https://host.test/page/privacypolicy/", "https://host.test/", "https://host.test/doc/FAQ_ZKL.pdf"}));
    EXPECT_EQ(h.analysed, (std::vector<std::string>{"USER_POLICY", "OTHER_GAMES", "FAQ"}));

    // The texts contain the characters that would break a mailto address if left raw: & and ?
    // divide its parts, + may be read as a space, and the line break and the accent are not
    // allowed in it.
    h.manager->SendBetaEmail("a&b+c?d\nfin é", "Crash + freeze");
    const std::string mail = h.opened.back();
    EXPECT_EQ(mail.rfind("mailto:feedback@zarnikel.example?subject=", 0), 0u);
    // Counts by searching on from one character after the last hit, so the checks below can ask
    // for an exact number and not just for presence.
    auto count = [&](const std::string& what) {
        std::size_t n = 0;
        for (auto at = mail.find(what); at != std::string::npos; at = mail.find(what, at + 1)) ++n;
        return n;
    };
    EXPECT_EQ(count("subject="), 1u);
    EXPECT_EQ(count("body="), 1u);
    // The one raw & stands between subject and body, and the one raw ? opens the query. A second
    // of either would mean that player text got through unescaped.
    EXPECT_EQ(count("&"), 1u);
    EXPECT_EQ(count("?"), 1u);
    EXPECT_EQ(count("+"), 0u);
    // A bracket becomes %5B; escaping twice would turn that into %255B and the search would fail.
    // The 1.2 at the end is the appVersion set by the Harness.
    EXPECT_NE(mail.find("%5BBETA%5D%20Crash%20%2B%20freeze%20v1.2"), std::string::npos);
    // Escaping works on the UTF-8 bytes, so é, which takes two bytes, becomes %C3%A9, and the line
    // break becomes %0A.
    EXPECT_NE(mail.find("a%26b%2Bc%3Fd%0Afin%20%C3%A9"), std::string::npos);
}

}  // namespace
