/*
 * Builds the sign-in object of the scene, its widgets at the right edge of the holder, and the
 * links between the manager and the rest of the game. The manager shares its object with a
 * dispatcher, whose queue carries back-end completions to it. The order matters: neighbours and
 * widgets are set first, then the providers are configured, and the cloud is opened last, when
 * everything a completion may touch is in place. Both buttons open the same sign-in panel.
 */
#include "online/AuthenticationScene.h"

#include "cat/CatAvatar.h"
#include "data/DataContext.h"
#include "data/SaveManager.h"
#include "online/AnalyticsManager.h"
#include "online/AuthenticationManager.h"
#include "online/dispatcher.h"
#include "platform/app/Application.h"
#include "platform/core/Scene.h"
#include "platform/storage/Storage.h"
#include "platform/ui/Image.h"
#include "screens/PopupManager.h"
#include "screens/ScreensManager.h"
#include "screens/SignInPanels.h"
#include "screens/UiBuild.h"
#include "screens/UiSprites.h"

namespace {

// The lambdas capture nothing and look up their target at each call, so the managers may be
// created later or go away. A missing screen, cat, analytics, save or popup manager turns the call
// into a no-op, and isTitleShown into false. DataContext::current() is used without such a test,
// and the profile and settings it yields are handed on as they are.
void wireNeighbours(AuthenticationManager& manager) {
    auto& n = manager.neighbours;
    n.isTitleShown = [] { return ScreensManager::instance && ScreensManager::instance->isTitleShown(); };
    n.catSpeak = [](const std::string& text, float seconds) {
        if (CatAvatar::Instance) CatAvatar::Instance->Speak(text, seconds);
    };
    n.analyseConnexionIssue = [](const std::string& log) {
        if (AnalyticsManager* a = AnalyticsManager::Instance()) a->analyseConnexionIssue(log);
    };
    n.analyseClickOnSupport = [](const std::string& label) {
        if (AnalyticsManager* a = AnalyticsManager::Instance()) a->analyseClickOnSupport(label);
    };
    n.save = [] {
        if (SaveManager::Instance) SaveManager::Instance->Save();
    };
    n.closePopupWithoutShowingCat = [] {
        if (PopupManager* popups = PopupManager::instance()) popups->closePopupWithoutShowingCat();
    };
    n.lockConnexionConfirmButtons = [] {
        if (PopupManager* popups = PopupManager::instance()) popups->lockConnexionConfirmButtons();
    };
    n.showPopup = [](const std::string& text) {
        PopupManager* popups = PopupManager::instance();
        if (!popups) return;
        // The open dialog is closed before the notice is displayed; in the other order the close
        // would hit the notice. Without a popup manager the text is dropped.
        if (popups->isPopupShown()) popups->closePopupWithoutShowingCat();
        // A notice with its own Ok: not the panel of the dialog closed above.
        popups->displayPopupInfoNotif(text);
    };
    // Goes through Instance rather than the manager being wired, so this lambda holds no reference
    // that could outlive it.
    n.retrieveData = [] {
        if (AuthenticationManager::Instance) AuthenticationManager::Instance->retrieveData();
    };
    n.text = [](const std::string& key) { return DataContext::current().text(key); };
    n.profile = [] { return DataContext::current().profile; };
    n.settings = [] { return DataContext::current().localInfo; };
    n.openURL = [](const std::string& address) { return engine::Application::openURL(address); };
}

}  // namespace

// The returned manager belongs to the scene object created here, not to the caller. The holder
// only parents the widgets.
AuthenticationManager& buildAuthentication(UiBuild& ui, engine::GameObject& holder, const engine::Storage& storage,
                                           const std::string& serverHost) {
    using engine::GameObject;
    const engine::Vec2 kRight{1, 0.5f};
    GameObject& object = holder.scene().createObject("AuthenticationManager");
    // Added to the same object as the manager, so the queue the manager points to lives and dies
    // with it.
    auto& queue = object.addComponent<dispatcher>();
    auto& manager = object.addComponent<AuthenticationManager>();
    manager.Dispatcher = &queue;
    manager.serverHost = serverHost;
    manager.appVersion = engine::Application::version();
    wireNeighbours(manager);

    // The connect button: child 1 is its face, hidden while the circle turns.
    GameObject& connect = ui.rect(holder, "ConnectButton", kRight, {-45, 0}, {90, 90});
    auto& background = ui.image(connect, engine::Color::white(), "ui/button_round");
    auto& button = connect.addComponent<engine::Button>();
    button.targetGraphic = &background;
    // Frame carries no image but takes child index 0, which makes Icon child 1. Removing it or
    // swapping the two would hide the wrong child while the circle turns.
    ui.stretch(connect, "Frame");
    GameObject& face = ui.stretch(connect, "Icon");
    // The icon lies over the button's background, so it is kept out of pointer hits and the click
    // reaches the background.
    ui.image(face, engine::Color::white(), "ui/icons/user").raycastTarget = false;
    button.onClick.addPersistentListener([] { openSignInPanel(); });
    manager.connexionButton = &button;

    // A sibling of the connect button at the same spot, 70 wide inside its 90, so it can turn
    // where the icon was. It starts hidden.
    GameObject& circle = ui.rect(holder, "WaitingCircle", kRight, {-45, 0}, {70, 70});
    ui.image(circle, engine::Color::white(), "ui/icons/restart").raycastTarget = false;
    circle.setActive(false);
    manager.connectWaitingCircle = &circle;

    // The signed-in panel: child 0 its label, child 1 the provider's picture.
    GameObject& unlog = ui.rect(holder, "UnlogButton", kRight, {-230, 0}, {460, 90});
    auto& panelImage = ui.image(unlog, engine::Color::white(), "ui/panel");
    panelImage.type = engine::Image::Type::Sliced;
    auto& unlogButton = unlog.addComponent<engine::Button>();
    unlogButton.targetGraphic = &panelImage;
    // The label must be created before the picture: the picture is fetched as children()[1] just
    // below.
    ui.label(unlog, "Label", "", {0, 0.5f}, {170, 0}, {330, 80}, 26);
    ui.rect(unlog, "Picture", kRight, {-45, 0}, {70, 70});
    ui.image(*unlog.children()[1], engine::Color::white(), "ui/icons/user").raycastTarget = false;
    // The signed-in panel opens the account card, where the player signs out.
    unlogButton.onClick.addPersistentListener([] { openSignInPanel(); });
    unlog.setActive(false);
    manager.unlogButton = &unlog;
    // The pictures follow the values of ConnexionKind: 0 Facebook takes share, 1 Google user, 2
    // Apple phone, 3 Mail mail. A new kind or a changed order has to be mirrored here.
    for (const char* picture : {"ui/icons/share", "ui/icons/user", "ui/icons/phone", "ui/icons/mail"})
        manager.connectPictures.push_back(UiSprites::of(holder.scene()).get(picture));

    // Client settings come from the environment; a provider left unconfigured there gets no flow
    // and its sign-in returns at once.
    manager.configureProviders(engine::OidcClientConfig::fromEnvironment("GOOGLE"), engine::OidcClientConfig::fromEnvironment("FACEBOOK"));
    // The sender is copied into the lambdas, so the connection can post its actions to the queue
    // without holding a reference to this function's locals.
    auto poster = queue.sender();
    // The host is captured by copy but the storage by reference, so the storage has to live as
    // long as anything opened on it.
    manager.startCloud([&storage, serverHost, poster] {
        return CloudConnection::open(storage, serverHost, [poster](engine::CloudDb::Action action) { poster.post(std::move(action)); });
    });
    return manager;
}
