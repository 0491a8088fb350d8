#include "screens/LevelHudParts.h"

#include "board/Game.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "screens/UiBuild.h"

void LevelHudParts::build(UiBuild& ui, Game& game, engine::GameObject& levelView) {
    // Between the tool row and the board, where the madness countdown stands.
    engine::Label& elapsed = ui.label(levelView, "Timer", "", kTop, {0, -170}, {300, 70}, 48);
    elapsed.color = kInk;
    game.timerTxt = &elapsed;

    // A warm glow behind the countdown while the last seconds run.
    engine::GameObject& frenzy = ui.rect(levelView, "FrenzyMarker", kTop, {0, -150}, {360, 110});
    ui.image(frenzy, {0.97f, 0.51f, 0.1f, 0.55f}, "ui/glow").raycastTarget = false;
    frenzy.setActive(false);
    if (game.MadnessTimerTxt) frenzy.setSiblingIndex(game.MadnessTimerTxt->gameObject().siblingIndex());
    game.bonusTimeObject = &frenzy;
}
