// The sign-in forms in the game as built: what the cat says for each field
// state, and that nothing half filled reaches the sign-in manager.
#include <gtest/gtest.h>

#include "cat/CatAvatar.h"
#include "data/DataContext.h"
#include "data/LocalInfo.h"
#include "online/AuthenticationManager.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Toggle.h"
#include "screens/ConnexionModule.h"
#include "screens/IdCardHandler.h"
#include "screens/PopupInfo.h"
#include "screens/PopupManager.h"
#include "screens/RegistrationModule.h"
#include "screens/UiSprites.h"
#include "screens/UserPicHandler.h"
#include "support/TestGame.h"

using zarnikel::testing::TestGame;

namespace {

// Expected sentences are looked up by key in the current text table, so the checks do not depend
// on the wording of the texts.
std::string text(const std::string& key) { return DataContext::current().text(key); }

// Each test gets a freshly launched game. The two form pointers are borrowed from its popup and
// are good only while game lives.
struct SignInForms : ::testing::Test {
    TestGame game;
    RegistrationModule* form = nullptr;
    ConnexionModule* mail = nullptr;
    void SetUp() override {
        ASSERT_TRUE(game.launchToTitle());
        PopupInfo& info = *game.game->popups->popupInfo;
        form = info.registrationModule->getComponent<RegistrationModule>();
        mail = info.connexionModule->getComponent<ConnexionModule>();
        // A fatal failure in SetUp makes gtest skip the test body, so the tests use form and mail
        // without checking them.
        ASSERT_TRUE(form && mail);
        game.game->cat->hideBubble();
    }
};

TEST_F(SignInForms, ThePasswordsAreComparedAsTypedAndTheMismatchIsSaidOncePerRun) {
    engine::Button& create = *form->registrationButton;
    // The second field is still empty, so "whisk" against "" already counts as a mismatch.
    form->changePassword1("whisk");
    EXPECT_EQ(game.catWords(), text("password_notmatch"));
    EXPECT_FALSE(create.interactable);
    // Emptying the bubble is what makes a repeat visible: with the first sentence still up, the
    // loop could not tell silence from saying it again.
    game.game->cat->hideBubble();
    for (const char* typed : {"whiske", "whisker", "whiskers"}) {
        form->changePassword1(typed);
        EXPECT_EQ(game.catWords(), "") << "said once, not at every key";
    }
    // This equals the last value typed in the loop. The match ends the run of mismatches, so the
    // extra "!" below is announced anew.
    form->changePassword2("whiskers");
    EXPECT_EQ(game.catWords(), text("password_match"));
    EXPECT_TRUE(create.interactable);
    form->changePassword2("whiskers!");
    EXPECT_EQ(game.catWords(), text("password_notmatch"));
    EXPECT_FALSE(create.interactable);
}

TEST_F(SignInForms, AnAccountIsAskedOnlyWithEveryFieldALongEnoughPasswordAndThePolicy) {
    // The rows also fix which complaint wins. The last one has an empty address, a 5-character
    // password and the policy off, yet expects complete_allfields; an empty password alone counts
    // as short, not as a missing field.
    struct Case {
        const char* what;
        std::string name, email, password;
        bool policy;
        std::string said;
    };
    const Case cases[] = {
        {"5 characters", "Tom", "tom@example.com", "whisk", true, "short_password"},
        {"empty password", "Tom", "tom@example.com", "", true, "short_password"},
        {"policy off", "Tom", "tom@example.com", "whiskers", false, "accept_policy"},
        {"empty name", "", "tom@example.com", "whiskers", true, "complete_allfields"},
        {"empty address, policy off", "Tom", "", "whisk", false, "complete_allfields"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All rows share one form, so each sets every field again, and both passwords alike so
        // that a mismatch is never the reason for refusal.
        form->changeUsername(c.name);
        form->changeEmail(c.email);
        form->changePassword1(c.password);
        form->changePassword2(c.password);
        form->userPolicyToggle->setIsOn(c.policy);
        form->RegisterWithMailPassword();
        EXPECT_EQ(game.catWords(), text(c.said));
        // An attempt wrongly started would need some frames to show its result, so the account is
        // checked after half a second.
        game.runFor(0.5);
        EXPECT_FALSE(AuthenticationManager::Instance->isConnected);
        EXPECT_FALSE(AuthenticationManager::Instance->auth->currentUser());
    }
}

TEST_F(SignInForms, TheMailSignInNeedsBothFields) {
    mail->changeEmail("tom@example.com");
    mail->connectWithMailPassword();
    EXPECT_EQ(game.catWords(), text("complete_allfields"));
    EXPECT_FALSE(AuthenticationManager::Instance->connectWaitingCircle->activeSelf()) << "no attempt";
    game.runFor(0.5);
    EXPECT_FALSE(AuthenticationManager::Instance->connectWaitingCircle->activeSelf());
}

TEST_F(SignInForms, PicturesGoRoundAndTheCardOfANeverSignedInPlayerKeepsItsPicture) {
    engine::GameObject& object = game.scene.createObject("UserPic");
    auto& pictures = object.addComponent<UserPicHandler>();
    pictures.userPic = &object.addComponent<engine::Image>();
    pictures.picturesFolder = ZARNIKEL_ASSETS_DIR "/sprites";
    std::vector<std::string> shown;
    // Four taps over three pictures show the wrap: 1, 2, 0, then 1 again. A missing sprite is
    // recorded as "" and fails the comparison instead of being dereferenced.
    for (int tap = 0; tap < 4; ++tap) {
        pictures.iterateThroughPicIDs();
        shown.push_back(pictures.userPic->sprite ? pictures.userPic->sprite->name() : "");
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"IconUser/pic_1", "IconUser/pic_2", "IconUser/pic_0", "IconUser/pic_1"}));
    pictures.LoadPicture(7);  // not built in: the shown one stays
    EXPECT_EQ(pictures.userPic->sprite->name(), "IconUser/pic_1");

    ASSERT_EQ(game.settings().authprovider, -1);
    engine::GameObject& cardObject = game.scene.createObject("IdCard");
    // The card stays inactive until both labels are assigned. No method of the card is called
    // afterwards, so the fallback texts have to come from its activation.
    cardObject.setActive(false);
    auto& picture = cardObject.addComponent<engine::Image>();
    auto& card = cardObject.addComponent<IdCardHandler>();
    card.UserName = &game.scene.createObject("Name").addComponent<engine::Label>();
    card.UserMail = &game.scene.createObject("Mail").addComponent<engine::Label>();
    cardObject.setActive(true);
    EXPECT_EQ(picture.sprite, nullptr);
    EXPECT_EQ(card.UserName->text, "Empty Username");
    EXPECT_EQ(card.UserMail->text, "Empty Email");
}

}  // namespace
