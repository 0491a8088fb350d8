#pragma once

class BrimselGamesManager;
class GameServer;
class UiBuild;
namespace engine {
class GameObject;
}

// The other-games popup of the title screen: its opening button, the popup
// with three game buttons (an icon and a name each) and its close button,
// and the manager that fills them, on an object that stays active.
class OtherGamesPopup {
public:
    static constexpr int BUTTONS = 3;

    static BrimselGamesManager& build(UiBuild& ui, engine::GameObject& canvas, engine::GameObject& titleScreen,
                                      const GameServer& server);
};
