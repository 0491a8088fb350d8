// Google and Facebook sign-in end to end: the game's browser flow (PKCE, a
// loopback answer) against a small OpenID provider on loopback, the ID token
// checked by the game server; every spoiled token or answer is refused with
// nobody signed in and nothing written.
#include <gtest/gtest.h>

#include <fstream>

#include "data/LocalInfo.h"
#include "data/PlayerInfo.h"
#include "online/AuthenticationManager.h"
#include "online/dispatcher.h"
#include "platform/cloud/RestCloudBackend.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "support/RealTimeSteps.h"
#include "support/RecordingDataContext.h"
#include "support/TestGameServer.h"
#include "support/TestIdentityProvider.h"

namespace {

using Kind = AuthenticationManager::ConnexionKind;
// A password chosen to be easy to find. The tests search the logs and the files of both sides for
// it.
const std::string CANARY = "Pw_Canary_123";

// Two providers and the game server that trusts them.
struct Providers {
    TestIdentityProvider google, facebook;
    // Held by pointer because the server's options need the rules of both providers, which exist
    // once the constructor body runs. Declared last, the server is destroyed first, while its
    // providers still answer.
    std::unique_ptr<TestGameServer> server;
    Providers() {
        TestGameServer::Options options;
        options.providers = {{"Google", google.rules()}, {"Facebook", facebook.rules()}};
        server = std::make_unique<TestGameServer>(options);
    }
    // Reads the server's database directly, so a test sees what was really stored and not what the
    // server reports. The table name goes into the query as it stands.
    long long count(const std::string& table) {
        auto db = server->server().store().connection();
        return engine::sqlInt(db->query("SELECT COUNT(*) FROM " + table)[0][0]);
    }
};

// The game's sign-in manager on the server, its browser one that follows pages.
struct Player {
    // Holds the session file. A second Player on the same folder stands for the game started again
    // on the same device.
    std::filesystem::path folder;
    RecordingDataContext data;
    LocalInfo settings;
    PlayerInfo profile;
    engine::Scene scene;
    FollowingBrowser browser;
    AuthenticationManager* manager = nullptr;
    std::vector<std::string> spoken;
    // Counts the calls to retrieveData. The tests wait for a given count to tell one finished
    // sign-in from the one before it.
    int probes = 0;

    // storedProvider is what an earlier run left in the settings: -1 for none, and in these tests
    // 0 for Facebook, 1 for Google and 3 for e-mail. answerTime limits how long an attempt waits
    // for the browser to come back.
    Player(Providers& p, std::filesystem::path where, int storedProvider = -1, std::chrono::milliseconds answerTime = std::chrono::seconds(20))
        : folder(std::move(where)) {
        data.context.profile = &profile;
        data.context.localInfo = &settings;
        // Set before startCloud, because the stored provider decides whether the start takes up a
        // kept account.
        settings.authprovider = storedProvider;
        auto& object = scene.createObject("AuthenticationManager");
        auto& queue = object.addComponent<dispatcher>();
        manager = &object.addComponent<AuthenticationManager>();
        manager->Dispatcher = &queue;
        auto& n = manager->neighbours;
        n.isTitleShown = [] { return true; };
        n.catSpeak = [this](const std::string& t, float) { spoken.push_back(t); };
        n.retrieveData = [this] { ++probes; };
        // Gives the key back as the text, so the tests compare keys and don't depend on a
        // language.
        n.text = [](const std::string& key) { return key; };
        n.profile = [this] { return &profile; };
        n.settings = [this] { return &settings; };
        // The address goes to the test's own browser under the command xdg-open, so no real one is
        // opened.
        n.openURL = [this](const std::string& a) {
            std::string error;
            return browser.launch({"xdg-open", a}, error);
        };
        manager->configureProviders({p.google.issuer(), TestIdentityProvider::CLIENT_ID, "openid email"},
                                    {p.facebook.issuer(), TestIdentityProvider::CLIENT_ID, "openid email"});
        for (Kind k : {Kind::Google, Kind::Facebook}) manager->providerFlow(k)->answerTime = answerTime;
        // The address and the sender are copied into the function below, so it does not depend on
        // locals of this constructor whenever it is called.
        const std::string url = p.server->url();
        auto poster = queue.sender();
        manager->startCloud([this, url, poster] {
            // Answers of the account service and of the database are posted to the dispatcher's
            // queue instead of being run where they arrive.
            auto post = [poster](engine::CloudDb::Action a) { poster.post(std::move(a)); };
            CloudConnection c;
            c.embedded = false;
            c.auth = std::make_unique<engine::AuthService>(engine::makeRestAuthBackend(url), folder / "session.json", post);
            // The database asks the account service for its token through this plain pointer.
            // Moving the connection moves the unique_ptr and not the service, so the pointer stays
            // valid as long as the connection keeps both.
            engine::AuthService* auth = c.auth.get();
            c.db = std::make_unique<engine::CloudDb>(
                std::make_shared<engine::RestCloudBackend>(url + "/db", [auth](bool force) { return auth->idToken(force); }), post);
            return c;
        });
        scene.runFor(0.1);
    }
    // The manager's callbacks use this object, and browser, spoken and probes are declared after
    // the scene, so they would go before it. The objects are therefore destroyed here, while
    // everything they call still exists, and a last short run lets that finish.
    ~Player() {
        for (engine::GameObject* root : scene.roots()) engine::destroy(root);
        scene.runFor(0.01);
    }
    bool until(const std::function<bool()>& done, std::chrono::milliseconds within = std::chrono::seconds(20)) {
        return zarnikel::testing::runUntilWithin(scene, done, within);
    }
    // The condition is never true, so the scene runs for the full time. Used where a test must
    // show that nothing happens.
    void frames(int ms) { zarnikel::testing::runUntilWithin(scene, [] { return false; }, std::chrono::milliseconds(ms)); }
    // Turns the database's later answer into a plain return value by running the scene until the
    // callback has come. Reads as the player signed in at the moment.
    std::string node(const std::string& path) {
        std::string out;
        bool done = false;
        manager->cloud()->db->get(path, [&](const engine::CloudValue& v) {
            out = v.asText();
            done = true;
        });
        until([&] { return done; });
        return out;
    }
    // Empty when nobody is signed in.
    std::string uid() const {
        auto user = manager->auth->currentUser();
        return user ? user->uid : std::string();
    }
};

// Joins the raw bytes of every regular file below the folder, so text inside a database file is
// found as well as text in a plain one.
std::string everythingIn(const std::filesystem::path& root) {
    std::string all;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
        if (entry.is_regular_file()) {
            std::ifstream in(entry.path(), std::ios::binary);
            all += std::string(std::istreambuf_iterator<char>(in), {});
        }
    return all;
}

// One account goes through four steps: Google sign-in, an e-mail address linked to it, the same
// Google identity again after signing out, and a new start from the session file. The uid must
// stay the same throughout.
TEST(ProviderSignIn, GoogleSignsInThroughTheBrowserAnAddressLinksAndTheNextStartNeedsNoBrowser) {
    Providers p;
    TempFolder folder;
    // Captures from before the first player exists, so the searches below also cover the lines
    // written at start.
    engine::LogCapture log;
    std::string uid;
    {
        Player player(p, folder.path());
        ASSERT_TRUE(player.manager->providerAvailable(Kind::Google));
        player.manager->loginWithGoogle();
        ASSERT_TRUE(player.until([&] { return player.manager->isConnected && player.probes == 1; }));
        EXPECT_EQ(player.settings.authprovider, 1);
        uid = player.uid();
        // The provider's subject is stored under the account, which shows that the database
        // accepts the token the server gave out.
        EXPECT_EQ(player.node("users/" + uid + "/Google"), "subject-1");
        // The browser went to the provider with a fresh state and nonce and an S256 challenge, and no secret.
        const std::string query = p.google.lastAuthorizationQuery();
        for (const char* part : {"code_challenge_method=S256", "state=", "nonce=", "code_challenge="})
            EXPECT_NE(query.find(part), std::string::npos) << part;
        EXPECT_EQ(query.find("secret"), std::string::npos);
        const std::vector<std::string> secrets = p.google.lastSecrets();
        // Code, token and verifier must all be there, or the search below would pass without
        // having looked for them.
        ASSERT_EQ(secrets.size(), 3u);
        for (const auto& line : log.lines())
            for (const std::string& secret : secrets) EXPECT_EQ(line.message.find(secret), std::string::npos) << "the code, token or verifier is logged";

        // An e-mail sign-in while signed in links the address to the same account.
        player.manager->loginIsClicked("tom@example.com", CANARY);
        // isConnected was already true before this sign-in, so the wait goes by the provider
        // number and the second probe.
        ASSERT_TRUE(player.until([&] { return player.settings.authprovider == 3 && player.probes == 2; }));
        // The index is the provider number: linking the address, 3, leaves Google, 1, connected.
        EXPECT_TRUE(player.manager->whatIsConnected[1] && player.manager->whatIsConnected[3]);
        EXPECT_EQ(player.uid(), uid);
        EXPECT_EQ(player.node("users/" + uid + "/Mail"), "tom@example.com");
        EXPECT_TRUE(player.spoken.empty());

        // A second sign-in of the same identity meets the same account; the keys are not fetched again.
        player.manager->signOutUser(false);
        player.manager->loginWithGoogle();
        ASSERT_TRUE(player.until([&] { return player.manager->isConnected && player.probes == 3; }));
        EXPECT_EQ(player.uid(), uid);
        // The server kept the provider's keys from the first sign-in, so the second one costs no
        // fetch.
        EXPECT_EQ(p.google.keySetFetches(), 1);
        player.browser.settle();
        // One page for each of the two Google sign-ins; the e-mail sign-in opened none.
        EXPECT_EQ(player.browser.opened().size(), 2u);
    }
    // Started again with the stored Google provider: from the kept account, no browser.
    Player again(p, folder.path(), 1);
    ASSERT_TRUE(again.until([&] { return again.manager->isConnected && again.probes == 1; }));
    EXPECT_EQ(again.uid(), uid);
    EXPECT_TRUE(again.browser.opened().empty());
    // Still the two from before: the new start did not go back to the provider.
    EXPECT_EQ(p.google.authorizations(), 2);
    // The server's folder holds its database and the player's folder the session file. The
    // password may be in neither, nor in a log line.
    EXPECT_EQ(everythingIn(p.server->folder()).find(CANARY), std::string::npos);
    EXPECT_EQ(everythingIn(folder.path()).find(CANARY), std::string::npos);
    for (const auto& line : log.lines()) EXPECT_EQ(line.message.find(CANARY), std::string::npos) << line.message;
}

// Covers the other provider and the other signature algorithm, then the kept account at the next
// start, and last what deleting the account leaves behind.
TEST(ProviderSignIn, FacebookSignsInWithAnEs256TokenAndComesBackAtStartFromTheKeptAccount) {
    Providers p;
    TempFolder folder;
    {
        Player player(p, folder.path());
        TestIdentityProvider::Token token;
        token.alg = "ES256";
        token.subject = "fb-42";
        // Must be set before the sign-in starts, as it shapes the next token the provider gives
        // out.
        p.facebook.nextToken(token);
        player.manager->connectToFacebook();
        ASSERT_TRUE(player.until([&] { return player.manager->isConnected && player.probes == 1; }));
        EXPECT_EQ(player.settings.authprovider, 0);
        EXPECT_EQ(player.node("users/" + player.uid() + "/Facebook"), "fb-42");
    }
    Player again(p, folder.path(), 0);
    ASSERT_TRUE(again.until([&] { return again.manager->isConnected && again.probes == 1; }));
    EXPECT_TRUE(again.manager->whatIsConnected[0]);
    EXPECT_TRUE(again.browser.opened().empty());

    // The account's deletion takes its Facebook identity with it: the next sign-in starts afresh.
    const std::string uid = again.uid();
    std::vector<std::string> told;
    again.manager->neighbours.showPopup = [&](const std::string& t) { told.push_back(t); };
    again.manager->deleteMyAccount();
    ASSERT_TRUE(again.until([&] { return !told.empty(); }));
    EXPECT_EQ(told, std::vector<std::string>{"account_deleted"});
    // Deletion does not put back -1: the stored number is 4, which none of the sign-ins here leave
    // behind.
    EXPECT_EQ(again.settings.authprovider, 4);
    // Both tables must be empty. A link left over would lead the same Facebook identity to an
    // account that no longer exists.
    EXPECT_EQ(p.count("cloud_provider_link"), 0);
    EXPECT_EQ(p.count("cloud_account"), 0);
    TestIdentityProvider::Token same;
    same.alg = "ES256";
    same.subject = "fb-42";
    p.facebook.nextToken(same);
    again.manager->connectToFacebook();
    ASSERT_TRUE(again.until([&] { return again.manager->isConnected; }));
    // The subject is fb-42 again but the uid is new, so nothing of the deleted account was taken
    // up.
    EXPECT_NE(again.uid(), uid);
}

// Each row spoils one thing. With a spoiled token the code is exchanged and the server refuses;
// with a foreign or refusing answer the game never gets as far as the exchange. Either way no
// account, no node and no stored provider may remain.
TEST(ProviderSignIn, ASpoiledTokenOrAForeignAnswerSignsNobodyInAndWritesNothing) {
    struct Case {
        const char* what;
        TestIdentityProvider::Token token;
        TestIdentityProvider::Answer answer;
        bool tokenIssued;  // the code was exchanged (the server refused the token)
    };
    // Starts from a good token and changes what the row names, so a refusal can be put down to
    // that change.
    auto token = [](auto change) {
        TestIdentityProvider::Token t;
        change(t);
        return t;
    };
    const Case cases[] = {
        {"wrong audience", token([](auto& t) { t.audience = "another-game"; }), {}, true},
        {"wrong issuer", token([](auto& t) { t.issuer = "http://127.0.0.1:1"; }), {}, true},
        {"expired", token([](auto& t) { t.expiresIn = -3600; }), {}, true},
        {"bad RS256 signature", token([](auto& t) { t.badSignature = true; }), {}, true},
        {"bad ES256 signature", token([](auto& t) {
             t.alg = "ES256";
             t.badSignature = true;
         }), {}, true},
        {"wrong nonce", token([](auto& t) { t.nonce = "replayed"; }), {}, true},
        {"unknown key id", token([](auto& t) { t.kid = "rotated-away"; }), {}, true},
        {"an RSA key named for ES256", token([](auto& t) {
             // The header says ES256 while the key id leads to the RSA key, so the key must be
             // checked against the algorithm and not just found.
             t.alg = "ES256";
             t.kid = "rsa-1";
         }), {}, true},
        {"a foreign state", {}, {false, true}, false},
        {"the player refuses", {}, {true, false}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // New providers, server and folder for every row, so the counts below start at zero.
        Providers p;
        TempFolder folder;
        // Only a foreign answer leaves the attempt waiting: till its time is up.
        Player player(p, folder.path(), -1, c.answer.foreignState ? std::chrono::milliseconds(1500) : std::chrono::seconds(30));
        p.google.nextToken(c.token);
        p.google.nextAnswer(c.answer);
        player.manager->loginWithGoogle();
        // A refused token ends in a spoken message, which can be waited for. The other two rows
        // say nothing, so they are given a fixed time below.
        if (c.tokenIssued) ASSERT_TRUE(player.until([&] { return !player.spoken.empty(); }, std::chrono::seconds(40)));
        player.browser.settle();
        // For the foreign state, 2500 ms outlasts the attempt's 1500 ms, so the checks also cover
        // what happens when its time runs out.
        player.frames(c.answer.foreignState ? 2500 : 1000);
        EXPECT_EQ(p.google.authorizations(), 1);
        // One token issued proves that the refusal came after the exchange, and none that the game
        // stopped before it.
        EXPECT_EQ(p.google.tokensIssued(), c.tokenIssued ? 1 : 0);
        EXPECT_FALSE(player.manager->isConnected);
        EXPECT_FALSE(player.manager->auth->currentUser());
        // Still the -1 the player began with: a failed attempt leaves the setting alone.
        EXPECT_EQ(player.settings.authprovider, -1);
        EXPECT_EQ(p.count("cloud_account"), 0);
        EXPECT_EQ(p.count("cloud_node"), 0);
        // A refused token is told on the title screen; a closed page is not.
        EXPECT_EQ(player.spoken.empty(), !c.tokenIssued);
    }
}

// The first player's account holds the provider's default identity. A second player, registered by
// e-mail, then tries to add the same one.
TEST(ProviderSignIn, AnIdentityHeldByAnotherAccountIsNotLinkedAndTheLinkingPlayerIsSignedOut) {
    Providers p;
    TempFolder first, second;
    {
        Player owner(p, first.path());
        owner.manager->loginWithGoogle();
        ASSERT_TRUE(owner.until([&] { return owner.manager->isConnected && owner.probes == 1; }));
    }
    // A folder of its own, so this player does not start from the first one's session. What they
    // share is the server, and there the identity is already linked.
    Player other(p, second.path());
    other.manager->registerIsClicked("ann@example.com", CANARY, "Ann");
    ASSERT_TRUE(other.until([&] { return other.manager->isConnected && other.probes == 1; }));
    other.manager->loginWithGoogle();
    // Waits for the sign-out, because a refused link also ends the e-mail session that was open.
    ASSERT_TRUE(other.until([&] { return !other.manager->isConnected; }));
    // The name of the error appears as it is because the test's text function returns its key.
    EXPECT_EQ(other.spoken, std::vector<std::string>{"<color=#FF5656>CredentialAlreadyInUse</color>"});
    // The stored provider stays at e-mail although the player is signed out.
    EXPECT_EQ(other.settings.authprovider, 3);
    auto db = p.server->server().store().connection();
    // The one link is the first player's; the refused attempt added none.
    EXPECT_EQ(engine::sqlInt(db->query("SELECT COUNT(*) FROM cloud_provider_link")[0][0]), 1);
}

}  // namespace
