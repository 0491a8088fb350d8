#include "screens/SignInPanels.h"

#include "platform/ui/InputField.h"
#include "screens/ConnexionModule.h"
#include "screens/PopupInfo.h"
#include "screens/PopupManager.h"
#include "screens/RegistrationModule.h"
#include "screens/UiBuild.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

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

// One sub-panel of the popup shown in place of the others.
void showOnly(const engine::Ref<GameObject>& panel) {
    PopupManager* popups = PopupManager::instance();
    if (!popups || !popups->popupInfo) return;
    PopupInfo& info = *popups->popupInfo;
    for (auto* sub : {&info.connexionPanel, &info.connexionModule, &info.registrationModule})
        if (*sub) (*sub)->setActive(*sub == panel);
}

}  // namespace

void openSignInPanel() {
    PopupManager* popups = PopupManager::instance();
    if (!popups || !popups->popupInfo || popups->isPopupShown()) return;
    popups->displayPopupInfo("", false);
    showOnly(popups->popupInfo->connexionPanel);
}

void buildSignInPanels(UiBuild& ui, PopupInfo& info) {
    using Type = engine::InputField::ContentType;
    if (!info.connexionPanel || !info.connexionModule || !info.registrationModule) return;
    GameObject& choice = *info.connexionPanel;
    engine::Ref<GameObject> mailForm = info.connexionModule, registration = info.registrationModule;
    ui.button(choice, "MailSignIn", "signin_mail", kTop, {0, -60}, {420, 90}, [mailForm] { showOnly(mailForm); });
    ui.button(choice, "Register", "signin_register", kTop, {0, -170}, {420, 90}, [registration] { showOnly(registration); });

    auto& mail = info.connexionModule->addComponent<ConnexionModule>();
    field(ui, *info.connexionModule, "Email", "hint_mail", -50, Type::EmailAddress, [&mail](const std::string& t) { mail.changeEmail(t); });
    field(ui, *info.connexionModule, "Password", "hint_password", -130, Type::Password,
          [&mail](const std::string& t) { mail.changePassword(t); });
    ui.button(*info.connexionModule, "SignIn", "signin_button", kTop, {0, -230}, {300, 80}, [&mail] { mail.connectWithMailPassword(); });

    auto& form = info.registrationModule->addComponent<RegistrationModule>();
    GameObject& panel = *info.registrationModule;
    field(ui, panel, "Username", "hint_username", -10, Type::Standard, [&form](const std::string& t) { form.changeUsername(t); });
    field(ui, panel, "Email", "hint_mail", -75, Type::EmailAddress, [&form](const std::string& t) { form.changeEmail(t); });
    field(ui, panel, "Password", "hint_password", -140, Type::Password, [&form](const std::string& t) { form.changePassword1(t); });
    field(ui, panel, "PasswordAgain", "hint_password_again", -205, Type::Password,
          [&form](const std::string& t) { form.changePassword2(t); });
    form.userPolicyToggle = &ui.toggle(panel, "Policy", "accept_policy_toggle", {0, 1}, {20, -260}, {330, 50});
    ui.button(panel, "PolicyLink", "see_policy", {1, 1}, {-80, -285}, {140, 50}, [&form] { form.seeUserPolicy(); });
    form.registrationButton = &ui.button(panel, "Create", "create_account", kTop, {0, -345}, {300, 60},
                                         [&form] { form.RegisterWithMailPassword(); });
}
