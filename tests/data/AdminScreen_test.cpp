// The admin tools as support staff use them in an admin build: opened from
// the title, every field typed and every button clicked through the UI.
#include <gtest/gtest.h>

#include "DataRecovery.h"
#include "data/LocalInfo.h"
#include "data/PaintingsSO.h"
#include "data/PlayerInfo.h"
#include "online/AuthenticationManager.h"
#include "platform/core/GameObject.h"
#include "platform/developer/TextCipher.h"
#include "platform/formats/Json.h"
#include "platform/storage/Storage.h"
#include "platform/ui/Label.h"
#include "screens/ScreensManager.h"
#include "screens/developer/AdminBuildHandler.h"
#include "screens/developer/AdminScreen.h"
#include "support/RealTimeSteps.h"
#include "support/TestGame.h"
#include "support/TestGameServer.h"
#include "support/UiDriver.h"

using zarnikel::testing::TestGame;

namespace {

// The fixture holds only the folder. Each test builds its own game, with or without a server, and
// hands it to the helpers, and the test can open the same folder to read what the game wrote.
struct AdminScreenScenario : testing::Test {
    TempFolder folder;

    engine::GameObject* screen(TestGame& game) const { return game.game->screens->canvasUI->find("AdminScreen"); }

    // The tutorial is skipped first, and the admin screen is built before its opener is looked up
    // under the title menu.
    void open(TestGame& game) {
        ASSERT_TRUE(game.click(game.game->widgets.skipTutoButton, 6));
        AdminScreen::build(*game.game);
        ASSERT_TRUE(game.click(game.game->titleMenu()->find("AdminOpener")->find("Open")->getComponent<engine::Button>()));
        ASSERT_TRUE(screen(game) && game.shown(screen(game)));
        game.runFor(1);  // the title slides out
        EXPECT_FALSE(game.shown(game.game->titleMenu())) << "the admin screen is shown alone";
    }
    // Text goes to whichever field has the focus, as typeText is given only the scene, so the
    // field is clicked first.
    void type(TestGame& game, const std::string& field, const std::string& text) {
        ASSERT_TRUE(::click(game.scene, *screen(game)->find(field)));
        ::typeText(game.scene, text);
    }
    ::testing::AssertionResult press(TestGame& game, const std::string& button) {
        // A misspelt or absent button fails with its name in the message instead of dereferencing
        // null.
        engine::GameObject* object = screen(game)->find(button);
        if (!object) return ::testing::AssertionFailure() << "no button " << button;
        return game.click(object->getComponent<engine::Button>());
    }
    std::string result(TestGame& game) const { return screen(game)->find("Result")->getComponent<engine::Label>()->text; }
};

}  // namespace

TEST_F(AdminScreenScenario, MarksLevelsExportsTheSaveAndClosesBackToTheTitle) {
    TestGame game(folder.path());
    open(game);
    type(game, "First", "3");
    type(game, "Last", "8");
    // Coins are read before the press, so the check below measures only what the marking paid.
    const int coins = game.profile().coins;
    ASSERT_TRUE(press(game, "Basic3Stars"));
    // Level ids 3 to 7; a level's time is kept at its id - 1.
    const auto& times = game.profile().paintingsData[0].timePerLevel;
    for (std::size_t id = 3; id < 8; ++id) EXPECT_EQ(times[id - 1], 60) << id;
    // The neighbours on both sides stay untouched: index 7 is level 8, the excluded end of the
    // range, and index 1 is level 2.
    EXPECT_NE(times[7], 60);
    EXPECT_NE(times[1], 60);
    // The pay is one coin per level of the range, 8 - 3 = 5.
    EXPECT_EQ(game.profile().coins, coins + 5);

    ASSERT_TRUE(press(game, "Export"));
    // A second storage over the game's folder reads the files from outside the running game.
    engine::Storage storage(folder.path());
    const auto exported = storage.readText(AdminBuildHandler::EXPORT_FILE);
    const auto main = storage.readBytes(AdminBuildHandler::MAIN_SAVE);
    ASSERT_TRUE(exported && main);
    // The string is built from the byte range, so zero bytes inside the save are compared too.
    EXPECT_EQ(engine::TextCipher::fromBase64(*exported), std::optional<std::string>(std::string(main->begin(), main->end())));

    // Offline and signed out, a recovery is not even asked.
    type(game, "Mail", "lost@zarnikel.test");
    ASSERT_TRUE(press(game, "Recover"));
    EXPECT_EQ(result(game), "Sign in with a staff account first");

    ASSERT_TRUE(press(game, "Close"));
    EXPECT_FALSE(game.shown(screen(game)));
    EXPECT_TRUE(game.shown(game.game->titleMenu()));
}

TEST_F(AdminScreenScenario, AStaffMemberSignedInRecoversAPlayersSaveIntoAFile) {
    TestGameServer server;
    // An unescaped plus in a query string reads as a space, so this address also shows whether the
    // mail reaches the server intact.
    TestPlayer lost(server.url());
    ASSERT_TRUE(lost.signUp("a+b@zarnikel.test", "lost-password-1").ok());
    {
        // This client lives only long enough to create the staff account. The game signs in to it
        // later by itself.
        TestPlayer staff(server.url());
        ASSERT_TRUE(staff.signUp("support@zarnikel.test", "staff-password-1").ok());
    }
    auto db = server.server().store().connection();
    // The right is granted directly in the server's store, by mail, so the account has to be
    // signed up first.
    ASSERT_TRUE(zarnikel::server::DataRecovery::grantStaff(*db, "support@zarnikel.test"));

    TestGame game(folder.path(), {1080, 1920}, GameServer(server.url()));
    open(game);
    AuthenticationManager* manager = AuthenticationManager::Instance;
    ASSERT_TRUE(manager && manager->auth);
    bool signedIn = false;
    // The answer arrives through the callback, which writes to a local by reference. The scene is
    // stepped until the flag is set, and a refused sign-in leaves it false and fails the wait.
    manager->auth->signIn("support@zarnikel.test", "staff-password-1",
                          [&](const engine::AuthService::Result& r) { signedIn = r.ok(); });
    ASSERT_TRUE(zarnikel::testing::runUntilWithin(game.scene, [&] { return signedIn; }));

    type(game, "Mail", "a+b@zarnikel.test");
    ASSERT_TRUE(press(game, "Recover"));
    // The wait ends as soon as the label reads anything else, so it relies on the press having put
    // "Asking..." there already. Success or failure is told apart by the next check.
    ASSERT_TRUE(zarnikel::testing::runUntilWithin(game.scene, [&] { return result(game) != "Asking..."; }));
    EXPECT_EQ(result(game), std::string("Recovered into ") + AdminScreen::RECOVERY_FILE);
    const auto answer = engine::Storage(folder.path()).readText(AdminScreen::RECOVERY_FILE);
    ASSERT_TRUE(answer);
    // The uid proves that the file holds the account that was asked for and not that of the staff
    // member asking.
    EXPECT_EQ(engine::Json::parse(*answer).value.getString("uid"), lost.uid());
}
