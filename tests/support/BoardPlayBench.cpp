#include "support/BoardPlayBench.h"

#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"

namespace zarnikel::testing {

BoardPlayBench::BoardPlayBench() {
    context.profile = &player;
    context.localInfo = &settings;
    context.events.achievementProgress = [this](PlayerInfo&, int id, int value, bool) {
        achievements.emplace_back(id, value);
    };
    board.playServices.level = &play;
    board.playServices.reactions = &play;
    board.playServices.profile = &profile;
    board.playServices.random = &random;

    engine::GameObject& hyp = scene.createObject("BtHypothese");
    hyp.addComponent<engine::Image>();
    engine::Toggle& hypToggle = hyp.addComponent<engine::Toggle>();
    hypotheseButton = &hyp.addComponent<BtHypothese>();
    // The level controller's handler, as far as the board cares: a notice
    // while the toggle is not interactable only records the value.
    hypToggle.onValueChanged.addPersistentListener([this](bool value) {
        if (!hypotheseButton->isInteractable()) {
            ++silentHypotheseNotices;
            neighbours.hypothesis = value;
        }
    });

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

BoardPlayBench::~BoardPlayBench() = default;

void BoardPlayBench::madness(BoardLevelPlay::bonusName tool, int turn, bool training) {
    neighbours.randomPro = true;
    player.isRandomPro = true;
    player.isRandomProTraining = training;
    player.randomTurn = turn;
    play.tool = tool;
    board.randomColors = testPalette(4);
}

void BoardPlayBench::startHypothesis() {
    Slot::indexOfLastActionQueueElementBeforeHypothese = static_cast<int>(Slot::slotQueue.size());
    neighbours.hypothesis = true;
    board.saveBoard(true);
    firstHypotheseMode = true;
    hypotheseButton->setToggleSilently(true);
    neighbours.hypothesis = true;
    magicButton->SetToggle(false);
    magicButton->setInteractibility(false);
}

bool BoardPlayBench::touchHypothesis(int line, int column, int colorIndex) {
    Slot& cell = slot(line, column);
    if (cell.currentColorIndex != colorIndex)
        cell.toggle(board.palette().at(colorIndex), colorIndex, true, true);
    if (firstHypotheseMode) {
        cell.setFirstHypothese();
        firstHypotheseMode = false;
    }
    return board.checkThisSlot(cell);
}

bool BoardPlayBench::undoAsGame() {
    if (Slot::slotQueue.empty()) return false;
    const Slot::actionQueueElement last = Slot::slotQueue.back();
    Slot* cell = last.slot.get();
    if (board.takeBackHypotheseStart()) {
        neighbours.hypothesis = false;
        hypotheseButton->setToggleSilently(false);
        magicButton->setInteractibility(true);
        if (cell) cell->reverseFirstHypothese(last.color, last.state, last.colorIndex);
    } else if (cell) {
        cell->reverse(last.color, last.state, last.colorIndex, last.isHypothese, neighbours.hypothesis);
    }
    Slot::slotQueue.pop_back();
    if (cell) board.checkThisSlot(*cell);
    return true;
}

void BoardPlayBench::accept() {
    hypotheseToggle().setIsOn(false);
    neighbours.hypothesis = false;
    board.acceptHypothese();
}

void BoardPlayBench::cancel() {
    hypotheseToggle().setIsOn(false);
    neighbours.hypothesis = false;
    board.cancelHypothese(false);
}

void BoardPlayBench::restart() {
    board.setCoinsCatchedInOneGame(0);
    board.completion = board.maxOfCompletion = 0;
    board.cancelHypothese(true);
    neighbours.hypothesis = false;
    board.clearAll();
    board.checkNumbersAndErrors();
    board.ReinitLinesAndColumns();
}

engine::Toggle& BoardPlayBench::hypotheseToggle() const { return *hypotheseButton->toggle.get(); }
engine::Toggle& BoardPlayBench::magicToggle() const { return *magicButton->toggle.get(); }

}  // namespace zarnikel::testing
