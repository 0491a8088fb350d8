/*
 * Reads the promotion list from JSON and builds the ad objects of the scene, joined by callbacks
 * rather than by direct calls. The ad service keeps a loader that reads the list anew, while the
 * manager shares ownership of that service and holds the chest button. The title and the chest
 * button reach the manager through its static instance; the manager reaches the privacy handler
 * through a stored callback. The order matters: the service exists before the manager receives it,
 * and the handler before the switches and buttons that capture it.
 */
#include "screens/AdsSceneParts.h"

#include <fstream>
#include <sstream>

#include "data/DataContext.h"
#include "online/AdManager.h"
#include "platform/ads/BuiltInAdService.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/formats/Json.h"
#include "platform/ui/Image.h"
#include "screens/CookieHandler.h"
#include "screens/TitleScreen.h"
#include "screens/UiBuild.h"
#include "screens/UiSprites.h"

namespace {

using engine::Color;
using engine::GameObject;
using Promotion = engine::BuiltInAdService::Promotion;

// The promotion panels, read again at each load so a language change shows.
std::vector<Promotion> readPromotions(const std::filesystem::path& assets) {
    std::ifstream in(assets / AdsSceneParts::PROMOTIONS, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    const engine::JsonParseResult parsed = engine::Json::parse(text.str());
    std::vector<Promotion> panels;
    // A failed open shows in the stream state, bad syntax in the parse result and a wrong
    // top-level shape in isArray. All three end in a warning and an empty list.
    if (!in || !parsed.ok() || !parsed.value.isArray()) {
        engine::Log::warning(std::string("ads: ") + AdsSceneParts::PROMOTIONS + " unreadable: " + parsed.error);
        return panels;
    }
    for (const engine::Json& entry : parsed.value.elements()) {
        const std::string picture = entry.getString("picture");
        // Pictures are the game's own, inside its assets.
        if (picture.empty() || picture.find("..") != std::string::npos || picture.front() == '/') continue;
        // The list holds only a text key, looked up here in the current data. A picture "a/b.png"
        // becomes sprites/a/b.png under the assets.
        panels.push_back({assets / "sprites" / picture, DataContext::current().text(entry.getString("text")), entry.getString("url")});
    }
    return panels;
}

}  // namespace

AdsSceneParts::Built AdsSceneParts::build(const AdsSceneParts& parts) {
    UiBuild& ui = parts.ui;
    engine::Scene& scene = ui.scene();
    Built built;

    engine::BuiltInAdService::Look look;
    look.closeIcon = UiSprites::of(scene).get("ui/icons/close");
    // The loader owns a copy of the assets path, because it can be called after build has returned
    // and parts is gone.
    auto service = std::make_shared<engine::BuiltInAdService>(
        scene, parts.canvas, [assets = parts.assets] { return readPromotions(assets); }, look);
    built.ads = &scene.createObject("AdManager", &parts.managers).addComponent<AdManager>();
    built.ads->service = service;

    // The title's chest-ad button: shown once an ad has loaded.
    engine::Button& chest = ui.button(parts.titleScreen, "ChestAdButton", "", kTopLeft, {15, -15}, {110, 110},
                                      [] { if (AdManager::Instance) AdManager::Instance->showRewardedAd(); });
    GameObject& picture = ui.stretch(chest.gameObject(), "Chest");
    // The picture covers the whole button, so it must not take the pointer itself, or the button
    // would miss its clicks.
    ui.image(picture, Color::white(), "Chests/wood_closed").raycastTarget = false;
    picture.getComponent<engine::Image>()->preserveAspect = true;
    chest.gameObject().setActive(false);
    built.ads->chestButton = &chest.gameObject();
    parts.title.loadRewardedAd = [] { if (AdManager::Instance) AdManager::Instance->LoadrewardedAd(); };

    // The privacy panel, over everything while it waits for its answer.
    GameObject& panel = ui.stretch(parts.canvas, "PrivacyPanel");
    ui.image(panel, Color(0, 0, 0, 0.5f));
    GameObject& box = ui.rect(panel, "Box", kCenter, {0, 80}, {700, 760});
    ui.image(box, Color::white(), "ui/tile").type = engine::Image::Type::Sliced;
    ui.textKey(box, "Title", "privacy_title", kTop, {0, -60}, {620, 70}, 40);
    ui.textKey(box, "Text", "privacy_text", kTop, {0, -210}, {620, 200}, 28);
    // Placed on the title screen's object and not on the panel, so hiding the panel does not
    // deactivate the handler. The panel's callbacks hold it by reference, so it must outlive them.
    auto& cookie = parts.titleScreen.addComponent<CookieHandler>();
    cookie.Button_ON = UiSprites::of(scene).get("ui/toggle_on");
    cookie.Button_OFF = UiSprites::of(scene).get("ui/toggle_off");
    // Rows are 100 high and placed 120 apart (-380 and -500), which leaves a gap of 20. The
    // returned image is the switch button's own, which the handler keeps.
    auto switchRow = [&](const char* name, const char* key, float y, std::function<void()> flip) -> engine::Image& {
        GameObject& row = ui.rect(box, name, kTop, {0, y}, {620, 100});
        ui.textKey(row, "Label", key, kLeft, {10, 0}, {440, 90}, 28).alignment = engine::TextAlignment::Left;
        engine::Button& toggle = ui.button(row, "Switch", "", engine::Vec2{1, 0.5f}, {-10, 0}, {140, 80}, std::move(flip));
        engine::Image& look = *toggle.gameObject().getComponent<engine::Image>();
        look.type = engine::Image::Type::Simple;
        look.preserveAspect = true;
        return look;
    };
    cookie.button_user_data = &switchRow("SellData", "privacy_sell_data", -380, [&cookie] { cookie.SwitchUserData(); });
    cookie.button_ad_personnalisation_signals =
        &switchRow("PersonalisedAds", "privacy_personalised_ads", -500, [&cookie] { cookie.SwitchAdPersonalisationSignals(); });
    ui.button(box, "Accept", "privacy_accept", kBottom, {0, 60}, {360, 90}, [&cookie] { cookie.AcceptAndCloseAll(); });
    panel.setActive(false);
    cookie.CookieObject = &panel;
    built.ads->askPrivacy = [&cookie] { cookie.ask(); };
    built.privacy = &cookie;
    return built;
}
