/*
 * Fills the popup's account panels with fields and buttons, and decides which of them the player
 * sees. Building comes first: typed text and clicks are wired to the form components or to
 * AuthenticationManager. After that, showOnly swaps the choice, mail and registration panels, and
 * showSignInChoiceFor switches between the signed-out and signed-in groups. That last step finds
 * groups and provider buttons by the names given while building, so a name has to change in both
 * places. The managers are looked up at each click, and a click without one does nothing.
 */
#include "screens/SignInPanels.h"

#include "online/AuthenticationManager.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "screens/ConnexionLayerScript.h"
#include "screens/ConnexionModule.h"
#include "screens/IdCardHandler.h"
#include "screens/PopupInfo.h"
#include "screens/PopupManager.h"
#include "screens/RegistrationModule.h"
#include "screens/UiBuild.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

// Builds a sliced box of 460 by 60 with a text and a grey hint laid over each other, both 440 by
// 50 to leave a margin. The callback receives each change of the text, which is how the forms
// learn their values. The returned field belongs to the object made under parent.
engine::InputField& field(UiBuild& ui, GameObject& parent, const std::string& name, const std::string& hintKey, float y,
                          engine::InputField::ContentType type, std::function<void(const std::string&)> changed) {
    const Vec2 size{460, 60};
    GameObject& o = ui.rect(parent, name, kTop, {0, y}, size);
    ui.image(o, Color::white(), "ui/tile").type = engine::Image::Type::Sliced;
    auto& input = o.addComponent<engine::InputField>();
    input.contentType = type;
    input.textComponent = &ui.label(o, "Text", "", kCenter, {0, 0}, {size.x - 20, size.y - 10}, 28);
    input.placeholder = &ui.textKey(o, "Hint", hintKey, kCenter, {0, 0}, {size.x - 20, size.y - 10}, 26);
    input.placeholder->color = Color(0.5f, 0.5f, 0.5f, 1);
    input.onValueChanged.addPersistentListener(std::move(changed));
    return input;
}

// The signed-in card's buttons sit in rows of 64: their words take two
// lines of a smaller size in the longer languages.
engine::Button& smallWords(engine::Button& button) {
    // A button without a child named Label, or without text on it, comes back unchanged.
    if (GameObject* label = button.gameObject().find("Label"))
        if (auto* text = label->getComponent<engine::Label>()) text->fontSize = 25;
    return button;
}

// One sub-panel of the popup shown in place of the others.
void showOnly(const engine::Ref<GameObject>& panel) {
    PopupManager* popups = PopupManager::instance();
    if (!popups || !popups->popupInfo) return;
    PopupInfo& info = *popups->popupInfo;
    // Panels that are not set are skipped; of the others, the one that matches is switched on and
    // the rest off.
    for (auto* sub : {&info.connexionPanel, &info.connexionModule, &info.registrationModule})
        if (*sub) (*sub)->setActive(*sub == panel);
}

}  // namespace

// Can be called again whenever the sign-in state changes, since it sets each group and button both
// ways. Without a manager the player counts as signed out.
void showSignInChoiceFor(GameObject& choice) {
    // Signed in: the account card with the ways to link more; else the ways to sign in.
    // Google and Facebook only where this run can check their tokens.
    const AuthenticationManager* manager = AuthenticationManager::Instance;
    const bool signedIn = manager && manager->isConnected;
    using Kind = AuthenticationManager::ConnexionKind;
    // The comparison turns exactly one group on. Signed out, SignedOut gives false == false and
    // shows, while SignedIn gives false == true and hides.
    for (const char* name : {"SignedOut", "SignedIn"})
        if (GameObject* group = choice.find(name)) group->setActive(signedIn == (std::string(name) == "SignedIn"));
    // Both groups hold buttons of the same names, so each is looked up inside its own group; a
    // search from the top could find the wrong one.
    for (auto [name, kind] : {std::pair{"GoogleSignIn", Kind::Google}, std::pair{"FacebookSignIn", Kind::Facebook}})
        for (const char* group : {"SignedOut", "SignedIn"})
            if (GameObject* holder = choice.find(group))
                if (GameObject* button = holder->find(name)) button->setActive(manager && manager->providerAvailable(kind));
}

void openSignInPanel() {
    PopupManager* popups = PopupManager::instance();
    // A popup that is already up is left alone, so this request is dropped and does not replace
    // it.
    if (!popups || !popups->popupInfo || popups->isPopupShown()) return;
    // As every dialog opens: the last dialog's buttons, and their actions, go.
    popups->displayPopupConnexionPanel();
}

// Needs the choice, mail and registration panels and builds nothing if one is missing; the reset
// panel is optional. Each call adds objects and components anew, so it should run once per
// PopupInfo.
void buildSignInPanels(UiBuild& ui, PopupInfo& info) {
    using Type = engine::InputField::ContentType;
    if (!info.connexionPanel || !info.connexionModule || !info.registrationModule) return;
    GameObject& choice = *info.connexionPanel;
    // Copies of the handles, because the button actions keep them long after this function has
    // returned.
    engine::Ref<GameObject> mailForm = info.connexionModule, registration = info.registrationModule;
    auto google = [] {
        if (AuthenticationManager::Instance) AuthenticationManager::Instance->loginWithGoogle();
    };
    auto facebook = [] {
        if (AuthenticationManager::Instance) AuthenticationManager::Instance->connectToFacebook();
    };
    GameObject& out = ui.stretch(choice, "SignedOut");
    // The four buttons are 76 high and 86 apart (-10, -96, -182, -268), which leaves gaps of 10.
    ui.button(out, "MailSignIn", "signin_mail", kTop, {0, -10}, {420, 76}, [mailForm] { showOnly(mailForm); });
    ui.button(out, "Register", "signin_register", kTop, {0, -96}, {420, 76}, [registration] { showOnly(registration); });
    ui.button(out, "GoogleSignIn", "signin_google", kTop, {0, -182}, {420, 76}, google);
    ui.button(out, "FacebookSignIn", "signin_facebook", kTop, {0, -268}, {420, 76}, facebook);

    // The signed-in player's card, the sign-out, and further ways into the same account.
    GameObject& in = ui.stretch(choice, "SignedIn");
    GameObject& cardObject = ui.rect(in, "IdCard", kTopLeft, {20, -10}, {100, 100});
    ui.image(cardObject, Color::white(), "ui/icons/user").raycastTarget = false;
    auto& card = cardObject.addComponent<IdCardHandler>();
    GameObject& frame = ui.stretch(cardObject, "Frame");
    card.frame = &ui.image(frame, Color::white());
    card.frame->raycastTarget = false;
    card.UserName = &ui.label(in, "UserName", "", kTopLeft, {140, -10}, {300, 48}, 28);
    card.UserMail = &ui.label(in, "UserMail", "", kTopLeft, {140, -62}, {360, 44}, 22);
    // card is a reference to the component, so the action holds the component itself and not a
    // local. It stays valid as long as the card object lives; layer, mail and form below rely on
    // the same rule.
    card.resetEmailButton = &smallWords(
        ui.button(in, "ResetPassword", "change_password", kTop, {-110, -125}, {280, 64}, [&card] { card.resetPassword(); }));
    smallWords(ui.button(in, "SignOut", "sign_out", kTop, {150, -125}, {200, 64}, [] {
        if (AuthenticationManager::Instance) AuthenticationManager::Instance->CancelConnexion();
    }));
    auto& infoButton = ui.iconButton(in, "Info", "question", kTopRight, {-10, -10}, {60, 60});
    auto& layer = infoButton.gameObject().addComponent<ConnexionLayerScript>();
    infoButton.onClick.addPersistentListener([&layer] { layer.popupInfoFunction(); });
    // Opens the same mail form as the signed-out button, here to link an address to the account in
    // use.
    smallWords(ui.button(in, "MailSignIn", "link_mail", kTop, {0, -200}, {420, 64}, [mailForm] { showOnly(mailForm); }));
    // Two buttons share this row: 210 wide and 220 apart, they leave a gap of 10.
    smallWords(ui.button(in, "GoogleSignIn", "signin_google", kTop, {-110, -274}, {210, 64}, google));
    smallWords(ui.button(in, "FacebookSignIn", "signin_facebook", kTop, {110, -274}, {210, 64}, facebook));

    // Added before its fields, whose callbacks write into it. By the time SignIn is pressed it
    // already holds the latest address and password, so the button passes nothing.
    auto& mail = info.connexionModule->addComponent<ConnexionModule>();
    field(ui, *info.connexionModule, "Email", "hint_mail", -50, Type::EmailAddress, [&mail](const std::string& t) { mail.changeEmail(t); });
    field(ui, *info.connexionModule, "Password", "hint_password", -130, Type::Password,
          [&mail](const std::string& t) { mail.changePassword(t); });
    ui.button(*info.connexionModule, "SignIn", "signin_button", kTop, {0, -230}, {300, 80}, [&mail] { mail.connectWithMailPassword(); });
    ui.button(*info.connexionModule, "ForgotPassword", "forgot_password", kTop, {0, -318}, {480, 58}, [] {
        if (PopupManager* popups = PopupManager::instance()) popups->displayPopupResetPanel();
    });

    // The reset panel: the address typed goes to the sign-in manager, which tells the answer.
    if (info.resetModule) {
        GameObject& reset = *info.resetModule;
        ui.textKey(reset, "Title", "forgot_password", kTop, {0, -10}, {460, 50}, 30);
        // This panel has no component of its own. The manager keeps the address from each change,
        // and the Send button relies on it having been handed over.
        field(ui, reset, "Email", "hint_mail", -80, Type::EmailAddress, [](const std::string& t) {
            if (AuthenticationManager::Instance) AuthenticationManager::Instance->updateMailReset(t);
        });
        ui.button(reset, "Send", "send_reset", kTop, {0, -170}, {300, 80}, [] {
            if (AuthenticationManager::Instance) AuthenticationManager::Instance->resetPassword();
        });
    }

    auto& form = info.registrationModule->addComponent<RegistrationModule>();
    GameObject& panel = *info.registrationModule;
    // Four fields of height 60 set 62 apart, from -5 to -191, leave gaps of 2 and make room for
    // the policy row and the buttons below.
    field(ui, panel, "Username", "hint_username", -5, Type::Standard, [&form](const std::string& t) { form.changeUsername(t); });
    field(ui, panel, "Email", "hint_mail", -67, Type::EmailAddress, [&form](const std::string& t) { form.changeEmail(t); });
    field(ui, panel, "Password", "hint_password", -129, Type::Password, [&form](const std::string& t) { form.changePassword1(t); });
    // Kept apart from the first password, so the form has both entries to compare.
    field(ui, panel, "PasswordAgain", "hint_password_again", -191, Type::Password,
          [&form](const std::string& t) { form.changePassword2(t); });
    // The policy's words take two lines in the longer languages.
    form.userPolicyToggle = &ui.toggle(panel, "Policy", "accept_policy_toggle", {0, 1}, {20, -257}, {480, 70});
    ui.button(panel, "PolicyLink", "see_policy", {1, 1}, {-20, -333}, {140, 54}, [&form] { form.seeUserPolicy(); });
    // The form keeps pointers to this button and to the policy toggle, both owned by the panel
    // that also carries the form.
    form.registrationButton = &ui.button(panel, "Create", "create_account", kTop, {-80, -333}, {300, 54},
                                         [&form] { form.RegisterWithMailPassword(); });
}
