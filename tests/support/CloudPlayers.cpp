/*
 * Brings a test game to the point where a player is signed in to the cloud, either through the
 * panel's buttons and fields as a player would or by calling the manager directly. A first run can
 * leave a save that a second run then loads from the same folder. Cloud calls complete while the
 * scene runs, so the helpers start a call and step the scene until its result arrives. The panel
 * helpers stop at the first failing step and return its message.
 */
#include "support/CloudPlayers.h"

#include "online/AuthenticationManager.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "screens/PopupInfo.h"
#include "screens/PopupManager.h"
#include "support/RealTimeSteps.h"
#include "support/UiDriver.h"

namespace zarnikel::testing {

namespace {

// A root is compared by its own name before its descendants are searched, and the first match in
// root order wins. Null means nothing matched.
engine::GameObject* findObject(engine::Scene& scene, const std::string& name) {
    for (engine::GameObject* root : scene.roots())
        if (engine::GameObject* found = root->name() == name ? root : root->find(name)) return found;
    return nullptr;
}

::testing::AssertionResult typeInto(TestGame& t, engine::GameObject& form, const std::string& field, const std::string& text) {
    engine::GameObject* input = form.find(field);
    if (!input) return ::testing::AssertionFailure() << "no field " << field;
    // The click has to come first: typeText is given the scene and no field, so the text goes to
    // whichever input has the focus.
    if (auto clicked = ::click(t.scene, *input); !clicked) return clicked;
    ::typeText(t.scene, text);
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult openPanel(TestGame& t) {
    engine::GameObject* connect = findObject(t.scene, "ConnectButton");
    if (!connect) return ::testing::AssertionFailure() << "no connect button";
    return t.click(connect->getComponent<engine::Button>());
}

::testing::AssertionResult waitSignedIn(TestGame& t) {
    // The manager is looked up again on each poll, so one that does not exist yet counts as not
    // signed in and the wait goes on.
    if (runUntilWithin(t.scene, [] { return AuthenticationManager::Instance && AuthenticationManager::Instance->isConnected; }))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "never signed in";
}

}  // namespace

std::unique_ptr<TestGame> cloudPlayerOnTitle(const std::filesystem::path& folder, const GameServer& server,
                                             const std::function<void(TestGame&)>& profile) {
    {
        // The inner block ends this game before the next one opens the same folder, so the two
        // never run on it together.
        TestGame first(folder, {1080, 1920}, server);
        // Set before the callback runs, so a test's own profile changes can override it, and both
        // are in place when the save is written.
        first.profile().tutoState = Constants_quilmar::MAGIC_BRUSH;
        if (profile) profile(first);
        first.game->saves->Save();
    }
    return restartOnTitle(folder, server);
}

std::unique_ptr<TestGame> restartOnTitle(const std::filesystem::path& folder, const GameServer& server) {
    auto game = std::make_unique<TestGame>(folder, engine::ScreenInfo{1080, 1920}, server);
    EXPECT_TRUE(game->launchToTitle());
    // One more second of play after the title is reached, so a test does not start on its very
    // first frame.
    game->runFor(1);
    return game;
}

::testing::AssertionResult registerFromPanel(TestGame& t, const std::string& name, const std::string& email,
                                             const std::string& password) {
    if (auto r = openPanel(t); !r) return r;
    if (auto r = t.click(findObject(t.scene, "Register")->getComponent<engine::Button>()); !r) return r;
    engine::GameObject& form = *t.game->popups->popupInfo->registrationModule;
    // The first entry spells out std::pair to fix the list's type, which lets the others be bare
    // braces. The password is typed twice, once for its confirmation.
    for (auto [field, text] : {std::pair{"Username", name}, {"Email", email}, {"Password", password}, {"PasswordAgain", password}})
        if (auto r = typeInto(t, form, field, text); !r) return r;
    // The policy box is ticked before Create is pressed, as the form is filled in full before it
    // is sent.
    if (auto r = ::click(t.scene, *form.find("Policy")); !r) return r;
    if (auto r = t.click(form.find("Create")->getComponent<engine::Button>()); !r) return r;
    return waitSignedIn(t);
}

::testing::AssertionResult signInFromPanel(TestGame& t, const std::string& email, const std::string& password) {
    if (auto r = openPanel(t); !r) return r;
    if (auto r = t.click(findObject(t.scene, "MailSignIn")->getComponent<engine::Button>()); !r) return r;
    engine::GameObject& form = *t.game->popups->popupInfo->connexionModule;
    if (auto r = typeInto(t, form, "Email", email); !r) return r;
    if (auto r = typeInto(t, form, "Password", password); !r) return r;
    if (auto r = t.click(form.find("SignIn")->getComponent<engine::Button>()); !r) return r;
    return waitSignedIn(t);
}

engine::CloudValue readCloud(TestGame& t, const std::string& path) {
    engine::CloudValue value;
    bool done = false;
    AuthenticationManager* manager = AuthenticationManager::Instance;
    // Without a manager or a cloud the default value comes back at once and no expectation fails,
    // so a caller sees it as an empty read.
    if (!manager || !manager->cloud()) return value;
    manager->cloud()->db->get(path, [&](const engine::CloudValue& v) {
        value = v;
        done = true;
    });
    EXPECT_TRUE(runUntilWithin(t.scene, [&] { return done; }));
    return value;
}

std::string signedInUid() {
    AuthenticationManager* manager = AuthenticationManager::Instance;
    // Each link is tested before the next is used, so a missing manager, a missing auth or a
    // signed-out player all lead to an empty string.
    const auto user = manager && manager->auth ? manager->auth->currentUser() : std::nullopt;
    return user ? user->uid : std::string();
}

std::int64_t experienceForLevel(const PlayerInfo& player, int level) {
    // Climbs in steps of ten and returns the first multiple of ten that reaches the level. If
    // level 2 began at 25 points, the result would be 30. A level already held at zero points
    // gives 0.
    std::int64_t xp = 0;
    while (player.getLevelForXp(xp, 0) < level) xp += 10;
    return xp;
}

SignedInPlayer::SignedInPlayer(int level) {
    // The points are written into the profile of the first run, so the game under test loads them
    // from its save.
    game = cloudPlayerOnTitle(folder.path(), GameServer(), [level](TestGame& t) {
        t.profile().sardines = static_cast<std::int32_t>(experienceForLevel(t.profile(), level));
    });
    manager = AuthenticationManager::Instance;
    // The manager is put on the bench's clock before signing in, and its next save is set five
    // minutes ahead on that same clock, so a test decides when the save falls due by moving the
    // time.
    manager->clock = clock.reader();
    manager->nextTimeToSave = *clock.now + std::chrono::minutes(5);
    manager->registerIsClicked("tom@example.com", "whiskers1", "Tom");
    EXPECT_TRUE(runUntilWithin(game->scene, [&] { return manager->isConnected; }));
    // Half a second more lets work that follows the sign-in run before the test starts.
    game->runFor(0.5);
    uid = signedInUid();
}

// For a uid of "abc", an empty child gives "games/Zarnikel/abc" and "x" gives
// "games/Zarnikel/abc/x", so no path ends in a slash.
std::string SignedInPlayer::node(const std::string& child) const {
    return "games/Zarnikel/" + uid + (child.empty() ? "" : "/" + child);
}

void SignedInPlayer::write(const std::string& path, engine::Json value) {
    bool done = false;
    manager->cloud()->db->put(path, std::move(value), [&](const engine::CloudOutcome& o) {
        // A refused write fails the test with its error but still sets done, so the wait below
        // ends at once instead of running to its limit.
        EXPECT_TRUE(o.ok()) << o.error;
        done = true;
    });
    EXPECT_TRUE(runUntilWithin(game->scene, [&] { return done; }));
}

}  // namespace zarnikel::testing
