/*
 * Builds the other-games popup in code and hands the manager the widgets it works on. The manager
 * sits on its own object beside the popup, so hiding the popup does not switch it off. Each game
 * adds one icon, one title and one button, so an index means the same game in all three lists.
 */
#include "screens/OtherGamesPopup.h"

#include <string>

#include "online/BrimselGameButton.h"
#include "online/BrimselGamesManager.h"
#include "screens/UiBuild.h"

using engine::Color;
using engine::GameObject;

BrimselGamesManager& OtherGamesPopup::build(UiBuild& ui, GameObject& canvas, GameObject& titleScreen,
                                            const GameServer& server) {
    auto& manager = ui.scene().createObject("BrimselGames", &canvas).addComponent<BrimselGamesManager>();
    manager.server = server;

    GameObject& popup = ui.stretch(canvas, "MoreGamesPopup");
    ui.image(popup, Color(0, 0, 0, 0.5f));  // takes the taps meant for what lies behind
    // Above the cat in its corner and below the header.
    GameObject& panel = ui.rect(popup, "Panel", kCenter, {0, 120}, {700, 720});
    ui.image(panel, Color::white(), "ui/tile").type = engine::Image::Type::Sliced;
    ui.textKey(panel, "Title", "more_games", kTop, {0, -50}, {600, 70}, 40);
    for (int i = 0; i < BUTTONS; ++i) {
        // Rows step down by 190 from -140, which gives -140, -330 and -520. The buttons are 170
        // high, so 20 remains between them.
        const float y = -140 - 190.0f * static_cast<float>(i);
        // The callback keeps the index and looks the button up when tapped, by which time the
        // push_back below has filled the list.
        engine::Button& button = ui.button(panel, "Game" + std::to_string(i), "", kTop, {0, y}, {600, 170}, [&manager, i] {
            if (auto* game = manager.MoreGameButtons[static_cast<std::size_t>(i)]->getComponent<BrimselGameButton>())
                game->openMoreGameUrl();
        });
        button.gameObject().addComponent<BrimselGameButton>().brimselGamesManager = &manager;
        GameObject& icon = ui.rect(button.gameObject(), "Icon", kLeft, {20, 0}, {140, 140});
        manager.MoreGameImage.push_back(&ui.image(icon, Color::white()));
        // The icon lies on the button and leaves the taps to it.
        icon.getComponent<engine::Image>()->raycastTarget = false;
        manager.moreGameTitle.push_back(&ui.label(button.gameObject(), "Name", "", kLeft, {180, 0}, {400, 140}, 30));
        manager.MoreGameButtons.push_back(&button.gameObject());
    }
    ui.iconButton(panel, "Close", "close", kTopRight, {-20, -20}, {80, 80}, [&manager] { manager.showMoreGamesGroup(false); });
    popup.setActive(false);
    manager.MoreGamesPopup = &popup;

    // Both captures are references to scene objects, not to locals of build, so the callback stays
    // valid after build returns for as long as those objects live.
    ui.button(titleScreen, "MoreGamesButton", "more_games", kBottom, {50, 65}, {330, 80},
              [&manager, &popup] {
                  popup.setAsLastSibling();  // over the header, made after the title
                  manager.showMoreGamesGroup(true);
              });
    return manager;
}
