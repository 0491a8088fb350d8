// A new player creates an account from the title screen against the game
// server, is signed in again at the next start, and asks for a reset mail.
#include <gtest/gtest.h>

#include <fstream>

#include "data/DataContext.h"
#include "data/LocalInfo.h"
#include "online/AuthenticationManager.h"
#include "platform/core/GameObject.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"
#include "screens/IdCardHandler.h"
#include "screens/PopupInfo.h"
#include "screens/PopupManager.h"
#include "screens/RegistrationModule.h"
#include "screens/ScreensManager.h"
#include "support/EnvironmentOverride.h"
#include "support/RealTimeSteps.h"
#include "support/RecordingLauncher.h"
#include "support/TestIdentityProvider.h"
#include "support/TestGame.h"
#include "support/TestGameServer.h"
#include "support/UiDriver.h"

using zarnikel::testing::TestGame;

namespace {

const std::string CANARY = "Pw_Canary_123";

engine::GameObject* findObject(engine::Scene& scene, const std::string& name) {
    for (engine::GameObject* root : scene.roots())
        if (engine::GameObject* found = root->name() == name ? root : root->find(name)) return found;
    return nullptr;
}

template <class T>
T* findComponent(engine::Scene& scene, const std::string& name) {
    engine::GameObject* object = findObject(scene, name);
    return object ? object->getComponent<T>() : nullptr;
}

// Tap into the field, type, as a player does.
void typeInto(TestGame& game, engine::GameObject& field, const std::string& text) {
    ASSERT_TRUE(::click(game.scene, field));
    ::typeText(game.scene, text);
}

// A server with no downloads: the sample's text table (which lacks the sign-in
// texts) would otherwise replace the built-in one at some moment of the test.
TestGameServer::Options accountsOnly(const std::filesystem::path& emptyContent) {
    TestGameServer::Options options;
    options.content = emptyContent;
    return options;
}

std::string everythingIn(const std::filesystem::path& root) {
    std::string all;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
        if (entry.is_regular_file()) {
            std::ifstream in(entry.path(), std::ios::binary);
            all += std::string(std::istreambuf_iterator<char>(in), {});
        }
    return all;
}

TEST(SignInScenario, ANewPlayerRegistersIsSignedInAgainAtTheNextStartAndGetsAResetMail) {
    TempFolder noContent;
    auto server = std::make_unique<TestGameServer>(accountsOnly(noContent.path()));
    TempFolder folder;
    const std::string address = "tom@example.com";
    {
        TestGame game(folder.path(), {1080, 1920}, GameServer(server->url()));
        ASSERT_TRUE(game.click(game.game->widgets.skipTutoButton, 6));
        ASSERT_TRUE(game.shown(game.game->titleMenu()));
        AuthenticationManager* manager = AuthenticationManager::Instance;
        ASSERT_TRUE(manager && manager->cloudReady);

        ASSERT_TRUE(game.click(findComponent<engine::Button>(game.scene, "ConnectButton")));
        ASSERT_TRUE(game.click(findComponent<engine::Button>(game.scene, "Register")));
        engine::GameObject& form = *game.game->popups->popupInfo->registrationModule;
        ASSERT_TRUE(game.shown(&form));
        typeInto(game, *form.find("Username"), "Tom");
        typeInto(game, *form.find("Email"), address);
        typeInto(game, *form.find("Password"), CANARY);
        EXPECT_EQ(form.find("Password")->getComponent<engine::InputField>()->displayedText(), std::string(CANARY.size(), '*'));
        typeInto(game, *form.find("PasswordAgain"), CANARY);
        EXPECT_EQ(game.catWords(), DataContext::current().text("password_match"));
        ASSERT_TRUE(::click(game.scene, *form.find("Policy")));
        ASSERT_TRUE(game.click(form.find("Create")->getComponent<engine::Button>()));

        ASSERT_TRUE(zarnikel::testing::runUntilWithin(game.scene, [&] { return manager->unlogButton->activeInHierarchy(); }));
        EXPECT_TRUE(manager->isConnected);
        EXPECT_EQ(game.settings().authprovider, 3);
        EXPECT_EQ(game.settings().mail, address);
        EXPECT_EQ(manager->unlogButton->children()[0]->getComponent<engine::Label>()->text,
                  game.context.text("connected_as") + " Tom");
        const std::string uid = manager->auth->currentUser()->uid;
        TestPlayer reader(server->url());
        ASSERT_TRUE(reader.signUp("reader@example.com", "whiskers1").ok());
        // Another player may not read it; the server's store holds it.
        EXPECT_FALSE(reader.db().get("users/" + uid + "/Mail").ok());
        engine::CloudValue mine;
        bool read = false;
        manager->cloud()->db->get("users/" + uid + "/Mail", [&](const engine::CloudValue& v) {
            mine = v;
            read = true;
        });
        ASSERT_TRUE(zarnikel::testing::runUntilWithin(game.scene, [&] { return read; }));
        EXPECT_EQ(mine.asText(), address);
    }
    {
        TestGame again(folder.path(), {1080, 1920}, GameServer(server->url()));
        AuthenticationManager* manager = AuthenticationManager::Instance;
        ASSERT_TRUE(zarnikel::testing::runUntilWithin(again.scene, [&] { return manager->isConnected; }));
        EXPECT_TRUE(again.launchToTitle());

        // The account card's reset: the mail leaves, the success is said only from the answer.
        auto& card = again.scene.createObject("IdCard").addComponent<IdCardHandler>();
        card.resetPassword();
        EXPECT_NE(again.catWords(), DataContext::current().text("success_reset"));
        ASSERT_TRUE(zarnikel::testing::runUntilWithin(again.scene, [&] { return server->mails().size() == 1; }));
        ASSERT_TRUE(zarnikel::testing::runUntilWithin(again.scene,
                                                      [&] { return again.catWords() == DataContext::current().text("success_reset"); }));
        for (const std::string& mail : server->mails()) EXPECT_EQ(mail.find(CANARY), std::string::npos);
        again.runFor(2.5);

        server.reset();
        card.resetPassword();
        ASSERT_TRUE(zarnikel::testing::runUntilWithin(again.scene, [&] { return again.catWords().find("#FF5656") != std::string::npos; },
                                                      std::chrono::seconds(40)));
        EXPECT_EQ(again.catWords().find(DataContext::current().text("success_reset")), std::string::npos);
    }
    EXPECT_EQ(everythingIn(folder.path()).find(CANARY), std::string::npos);
}

// A game server that trusts a Google provider, the game's settings pointing at
// it, and a browser that follows the provider's pages.
struct GoogleRun {
    TestIdentityProvider google;
    TempFolder noContent;
    TestGameServer server{withGoogle()};
    zarnikel::testing::EnvironmentOverride environment;
    std::shared_ptr<FollowingBrowser> browser = std::make_shared<FollowingBrowser>();
    std::shared_ptr<engine::ProcessLauncher> previous;
    TempFolder folder;

    GoogleRun() {
        environment.set("ZARNIKEL_GOOGLE_ISSUER", google.issuer().c_str());
        environment.set("ZARNIKEL_GOOGLE_CLIENT_ID", TestIdentityProvider::CLIENT_ID);
        environment.set("ZARNIKEL_FACEBOOK_ISSUER", nullptr);
        previous = engine::Application::setProcessLauncher(browser);
    }
    ~GoogleRun() {
        browser->settle();
        engine::Application::setProcessLauncher(previous);
    }
    TestGameServer::Options withGoogle() {
        TestGameServer::Options options = accountsOnly(noContent.path());
        options.providers = {{"Google", google.rules()}};
        return options;
    }
};

// From the title's sign-in panel, with Google.
void signInWithGoogle(TestGame& game, GoogleRun& run) {
    ASSERT_TRUE(game.shown(game.game->titleMenu()));
    AuthenticationManager* manager = AuthenticationManager::Instance;

    ASSERT_TRUE(game.click(findComponent<engine::Button>(game.scene, "ConnectButton")));
    engine::GameObject& choice = *game.game->popups->popupInfo->connexionPanel;
    // Facebook has no settings in this run: its button is not offered.
    EXPECT_FALSE(choice.find("SignedOut")->find("FacebookSignIn")->activeInHierarchy());
    ASSERT_TRUE(game.click(choice.find("SignedOut")->find("GoogleSignIn")->getComponent<engine::Button>()));
    ASSERT_TRUE(zarnikel::testing::runUntilWithin(game.scene, [&] { return manager->unlogButton->activeInHierarchy(); }));
    EXPECT_EQ(game.settings().authprovider, 1);
    EXPECT_EQ(run.google.authorizations(), 1);
}

// From the title, the signed-in panel opens the account card; its e-mail button links an address.
void linkAnAddress(TestGame& game) {
    AuthenticationManager* manager = AuthenticationManager::Instance;
    engine::GameObject& choice = *game.game->popups->popupInfo->connexionPanel;
    game.game->popups->closePopupWithoutShowingCat();
    ASSERT_TRUE(game.click(manager->unlogButton->getComponent<engine::Button>()));
    engine::GameObject& signedIn = *choice.find("SignedIn");
    ASSERT_TRUE(game.shown(&signedIn));
    EXPECT_EQ(signedIn.find("UserMail")->getComponent<engine::Label>()->text, "Empty Email");
    ASSERT_TRUE(game.click(signedIn.find("MailSignIn")->getComponent<engine::Button>()));
    engine::GameObject& form = *game.game->popups->popupInfo->connexionModule;
    ASSERT_TRUE(game.shown(&form));
    typeInto(game, *form.find("Email"), "gina@example.com");
    typeInto(game, *form.find("Password"), CANARY);
    ASSERT_TRUE(game.click(form.find("SignIn")->getComponent<engine::Button>()));
    ASSERT_TRUE(zarnikel::testing::runUntilWithin(game.scene, [&] { return game.settings().authprovider == 3; }));
    EXPECT_TRUE(manager->isConnected && manager->whatIsConnected[1] && manager->whatIsConnected[3]);
    EXPECT_EQ(manager->GetMail(), "gina@example.com");
}

TEST(SignInScenario, APlayerSignsInWithGoogleFromTheTitleThenLinksAnAddressFromTheAccountCard) {
    GoogleRun run;
    {
        TestGame game(run.folder.path(), {1080, 1920}, GameServer(run.server.url()));
        AuthenticationManager* manager = AuthenticationManager::Instance;
        ASSERT_TRUE(game.click(game.game->widgets.skipTutoButton, 6));
        signInWithGoogle(game, run);
        if (::testing::Test::HasFatalFailure()) return;
        linkAnAddress(game);
        if (::testing::Test::HasFatalFailure()) return;
        engine::GameObject& signedIn = *game.game->popups->popupInfo->connexionPanel->find("SignedIn");

        // The card's information button tells what being signed in means.
        game.game->popups->closePopupWithoutShowingCat();
        game.runFor(1);
        ASSERT_TRUE(game.click(manager->unlogButton->getComponent<engine::Button>()));
        ASSERT_TRUE(game.click(signedIn.find("Info")->getComponent<engine::Button>()));
        EXPECT_TRUE(zarnikel::testing::runUntilWithin(game.scene, [&] { return game.catWords() == game.context.text("info_connectedquilmar"); },
                                                      std::chrono::seconds(5)))
            << game.catWords();
    }
    run.browser->settle();
    EXPECT_EQ(everythingIn(run.folder.path()).find(CANARY), std::string::npos);
}

// The statistics screen's Google button shows while Google is signed in or
// linked; it starts the Google sign-in unless Google is already the provider
// the game keeps.
TEST(SignInScenario, TheStatisticsGoogleButtonSignsInWithGoogleWhenAnotherProviderIsKept) {
    GoogleRun run;
    TestGame game(run.folder.path(), {1080, 1920}, GameServer(run.server.url()));
    ScreensManager& screens = *game.game->screens;
    engine::GameObject* googleButton = screens.statScreen->find("GoogleScoreButton");
    ASSERT_NE(googleButton, nullptr);
    auto openStatistics = [&] {
        if (game.game->popups->isPopupShown()) game.game->popups->closePopupWithoutShowingCat();
        game.runFor(1);
        ASSERT_TRUE(game.click(game.game->widgets.personnalButton));
        engine::GameObject* stats = screens.personnalScreen->find("StatsButton");
        ASSERT_TRUE(stats && game.click(stats->getComponent<engine::Button>()));
        game.runFor(1);
        ASSERT_TRUE(game.shown(screens.statScreen.get()));
    };
    auto backToTitle = [&] {
        screens.DisplayTitleMenu(false);
        game.runFor(1);
    };

    ASSERT_TRUE(game.click(game.game->widgets.skipTutoButton, 6));
    openStatistics();
    EXPECT_FALSE(googleButton->activeInHierarchy()) << "nobody is signed in";
    backToTitle();

    // Signed in with Google, the kept provider: the button asks nothing of the provider.
    signInWithGoogle(game, run);
    if (::testing::Test::HasFatalFailure()) return;
    openStatistics();
    ASSERT_TRUE(googleButton->activeInHierarchy());
    ASSERT_TRUE(game.click(googleButton->getComponent<engine::Button>()));
    game.runFor(3);
    EXPECT_EQ(run.google.authorizations(), 1);
    backToTitle();

    // An address linked: it is the provider kept now, and the button signs in with Google again.
    linkAnAddress(game);
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_EQ(game.settings().authprovider, 3);
    openStatistics();
    ASSERT_TRUE(googleButton->activeInHierarchy());
    ASSERT_TRUE(game.click(googleButton->getComponent<engine::Button>()));
    ASSERT_TRUE(zarnikel::testing::runUntilWithin(game.scene, [&] { return run.google.authorizations() == 2; }));
    game.runFor(2);
    EXPECT_TRUE(AuthenticationManager::Instance->isConnected);
}

}  // namespace

// The account button opens the sign-in ways with their Cancel only: the
// buttons of the dialog shown before (here the erase confirmation's Ok,
// which would erase the online save) are not left on the panel.
TEST(SignInScenario, TheAccountButtonOpensTheSignInWaysWithCancelOnly) {
    TestGame game;
    ASSERT_TRUE(game.launchToTitle());
    game.runFor(1);
    PopupManager& popups = *game.game->popups;
    PopupInfo& info = *popups.popupInfo;
    popups.displayPopupConfirmEraseSave();
    game.runFor(0.5);
    ASSERT_TRUE(game.shown(&info.buttonOk->gameObject()));
    ASSERT_TRUE(game.click(info.buttonNo));
    game.runFor(0.5);
    ASSERT_FALSE(game.popupShown());

    ASSERT_TRUE(game.click(findComponent<engine::Button>(game.scene, "ConnectButton")));
    game.runFor(0.5);
    ASSERT_TRUE(game.shown(info.connexionPanel.get()));
    for (engine::Button* stale : {info.buttonOk.get(), info.buttonNo.get(), info.buttonNext.get()})
        EXPECT_FALSE(game.shown(&stale->gameObject())) << stale->gameObject().name();
    ASSERT_TRUE(game.click(info.buttonCancel));
    game.runFor(0.5);
    EXPECT_FALSE(game.popupShown());
}

// What the account layer tells in a popup (an account deleted, a reset mail
// sent) comes with an Ok that closes it, not with the dialog that asked.
TEST(SignInScenario, TheAccountsNoticesComeWithTheirOwnOk) {
    TestGame game;
    ASSERT_TRUE(game.launchToTitle());
    game.runFor(1);
    PopupInfo& info = *game.game->popups->popupInfo;
    game.game->popups->displayPopupConfirmEraseAccount();
    game.runFor(0.5);
    ASSERT_TRUE(game.shown(&info.buttonNo->gameObject()));
    AuthenticationManager::Instance->neighbours.showPopup(game.context.text("account_deleted"));
    game.runFor(0.5);
    EXPECT_EQ(game.catWords(), game.context.text("account_deleted"));
    EXPECT_FALSE(game.shown(&info.buttonNo->gameObject()));
    ASSERT_TRUE(game.click(info.buttonOk));
    game.runFor(0.5);
    EXPECT_FALSE(game.popupShown());
}
