/*
 * Adds the playing side to the board bench: the board's play services point at the bench's own
 * recorder, profile and scripted draws, so a test can steer the inputs and read back what
 * happened. The two buttons are built as small scene objects and handed to the recorder, and one
 * frame is stepped before the test begins.
 */
#include "support/BoardPlayBench.h"

#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"

namespace zarnikel::testing {

BoardPlayBench::BoardPlayBench() {
    context.profile = &player;
    context.localInfo = &settings;
    // Only the id and value are kept, in the order reported. The lambda holds the bench's address,
    // so the bench must stay where it was built.
    context.events.achievementProgress = [this](PlayerInfo&, int id, int value, bool) {
        achievements.emplace_back(id, value);
    };
    board.playServices.level = &play;
    board.playServices.reactions = &play;
    board.playServices.profile = &profile;
    board.playServices.random = &random;

    engine::GameObject& hyp = scene.createObject("BtHypothese");
    hyp.addComponent<engine::Image>();
    hyp.addComponent<engine::Toggle>();
    hypotheseButton = &hyp.addComponent<BtHypothese>();

    engine::GameObject& magic = scene.createObject("BtMagic");
    magic.addComponent<engine::Toggle>();
    engine::Image& plus = scene.createObject("plusSprite", &magic).addComponent<engine::Image>();
    engine::Label& count = scene.createObject("label", &magic).addComponent<engine::Label>();
    engine::Image& picture = scene.createObject("image", &magic).addComponent<engine::Image>();
    magicButton = &magic.addComponent<BtMagic>();
    magicButton->plusSprite = &plus;
    magicButton->label = &count;
    magicButton->BtMagicimage = &picture;
    magicButton->board = &board;
    play.magic = magicButton;
    play.hypothese = hypotheseButton;
    scene.step(1.0f / 60);
}

// Members go in reverse order of declaration, so the scope ends before the context it was given.
BoardPlayBench::~BoardPlayBench() = default;

void BoardPlayBench::madness(BoardLevelPlay::bonusName tool, int turn, bool training) {
    // The flag is set on both the neighbours and the player, so the board gets the same answer
    // from either side.
    neighbours.randomPro = true;
    player.isRandomPro = true;
    player.isRandomProTraining = training;
    player.randomTurn = turn;
    play.tool = tool;
    board.randomColors = testPalette(4);
}

engine::Toggle& BoardPlayBench::hypotheseToggle() const { return *hypotheseButton->toggle.get(); }
engine::Toggle& BoardPlayBench::magicToggle() const { return *magicButton->toggle.get(); }

}  // namespace zarnikel::testing
