#include "screens/developer/CheatScript.h"

#include "board/Game.h"
#include "platform/core/Log.h"

void CheatScript::fakeVictory() {
    if (!Game::instance) {
        engine::Log::warning("fake victory: no level is running");
        return;
    }
    Game::instance->displayVictory();
}
