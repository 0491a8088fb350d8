/*
 * Cuts a painting into level tiles, each an image with a button, and animates them when the
 * painting is selected or left. Drawing takes the finished levels from the screens manager's
 * current painting database, while selecting and hiding use the database they are given. A tile is
 * matched to its level by position alone: the k-th child of the grid stands for the k-th level, so
 * the grid's children must stay in level order. Sequences started by a selection are kept in a
 * list so the next selection or hide can stop them.
 */
#include "screens/PaintingTileButtons.h"

#include "data/DataContext.h"
#include "data/PlayerInfo.h"
#include "platform/core/Scene.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "screens/Painting.h"
#include "screens/ScreensManager.h"

namespace {

PaintingsSO* shownDatabase() { return ScreensManager::instance ? ScreensManager::instance->currentPaintingSO : nullptr; }

// Level ids count from 1 but the database is asked from 0: id 1 asks for 0. With no database a
// level counts as unfinished.
bool finished(const PaintingsSO* database, const LevelStructClass& level) {
    return database && database->hasFinishThisLevel(level.id - 1);
}

// 12 slots in 4 columns make 3 lines. A level with no columns gives 0 instead of a division by
// zero.
int linesOf(const LevelStructClass& level) {
    return level.numberOfColumns > 0 ? static_cast<int>(level.slots.size()) / level.numberOfColumns : 0;
}

}  // namespace

// Also run on disable, so the widget has no tiles afterwards until drawTexture runs again.
void PaintingTileButtons::RemoveObjects() {
    for (auto& tile : listToRemove) engine::destroy(tile.get());
    listToRemove.clear();
}

void PaintingTileButtons::drawTexture(const PaintingStructClass& painting, int levelIdToReveal) {
    const PaintingsSO* database = shownDatabase();
    const int perRow = painting.numberOfColumn > 0 ? painting.numberOfColumn : 1;
    // Only full rows count, which keeps the loop's index inside levelsStruct: 7 levels at 3 per
    // row give 2 rows and 6 tiles.
    const int tileRows = static_cast<int>(painting.levelsStruct.size()) / perRow;
    const LevelStructClass* first = painting.levelsStruct.empty() ? nullptr : &painting.levelsStruct.front();
    // The first level's size stands for all of them: 6 levels at 3 per row, each 5 columns by 4
    // lines, make 15 columns and 8 lines.
    numberOfColumns = first ? perRow * first->numberOfColumns : 0;
    numberOfLines = first ? tileRows * linesOf(*first) : 0;
    RemoveObjects();
    engine::GameObject* grid = gridLayoutGroup ? gridLayoutGroup.get() : &gameObject();
    if (auto* layout = grid->getComponent<engine::GridLayoutGroup>()) {
        layout->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
        layout->constraintCount = perRow;
    }
    Painting* widget = nullptr;
    // The search starts at this object and climbs the parents. If no Painting is found, the tiles
    // are still made but do nothing when pressed.
    for (engine::GameObject* o = &gameObject(); o && !widget; o = o->parent()) widget = o->getComponent<Painting>();
    const int tiles = tileRows * perRow;
    for (int k = 0; k < tiles; ++k) {
        const LevelStructClass& level = painting.levelsStruct[static_cast<std::size_t>(k)];
        engine::GameObject& tile = scene().createObject("Tile" + std::to_string(k + 1), grid);
        auto& image = tile.addComponent<engine::Image>();
        // Alpha starts at 0 either way; the shade matters later, when a selection raises only the
        // alpha.
        const float v = !finished(database, level) && painting.levelsStruct.size() >= 2 ? 1.0f : 0.0f;
        image.color = {v, v, v, 0};
        auto& button = tile.addComponent<engine::Button>();
        button.targetGraphic = &image;
        if (widget) button.onClick.addPersistentListener(*widget, [widget, k] { widget->ToggleSelection(k); });
        if (level.id == levelIdToReveal) {
            engine::tween::killTweensOf(image);
            image.color = engine::Color::white();
            // Starting from opaque white, an odd number of back-and-forth fades ends on clear.
            // Five of 0.25 s after a 0.25 s delay take 1.5 s.
            engine::tween::fadeTo(image, 0.0f, 0.25f).setLoops(5, engine::LoopType::Yoyo).setDelay(0.25f);
        } else if (!finished(database, level)) {
            engine::tween::killTweensOf(image);
        }
        tile.transform().localScale = {1, 1, 1};
        listToRemove.emplace_back(&tile);
    }
}

void PaintingTileButtons::HideSelectedPainting(PaintingsSO* database, const PaintingStructClass& painting) {
    engine::GameObject* grid = gridLayoutGroup ? gridLayoutGroup.get() : &gameObject();
    std::size_t k = 0;
    for (engine::GameObject* child : grid->children()) {
        auto* image = child->getComponent<engine::Image>();
        if (image && database) {
            engine::tween::killTweensOf(*image);
            image->color = {1, 1, 1, 0};
            // Finished tiles keep their sprite; children beyond the last level are left with
            // theirs too.
            if (k < painting.levelsStruct.size() && !finished(database, painting.levelsStruct[k])) image->sprite = nullptr;
        }
        ++k;
    }
    for (auto& sequence : listOfSequence) sequence.kill();
    listOfSequence.clear();
}

void PaintingTileButtons::DisplaySelectedPainting(PaintingsSO* database, const PaintingStructClass& painting) {
    // Stopped before the database check, so an earlier selection's animation ends even when there
    // is nothing new to show.
    for (auto& sequence : listOfSequence) sequence.kill();
    listOfSequence.clear();
    if (!database) return;
    const PlayerInfo* profile = DataContext::current().profile;
    const engine::Color highlight = profile ? profile->getCurrentTheme().buttonColor : engine::Color::white();
    engine::GameObject* grid = gridLayoutGroup ? gridLayoutGroup.get() : &gameObject();
    std::size_t k = 0;
    for (engine::GameObject* child : grid->children()) {
        auto* image = child->getComponent<engine::Image>();
        if (!image || k >= painting.levelsStruct.size()) {
            // A skipped child still uses up an index, or later tiles would be paired with the
            // wrong level.
            ++k;
            continue;
        }
        const bool done = finished(database, painting.levelsStruct[k]);
        engine::tween::killTweensOf(*image);
        image->color.a = done ? 0.0f : 1.0f;
        // Read after the alpha is set and before the flash, so the sequence returns to the resting
        // colour: clear when done, opaque otherwise.
        const engine::Color end = image->color;
        // Tiles start one after another: the first after 0.2 s, the second after 0.3 s.
        const float delay = static_cast<float>(k + 1) * 0.1f + 0.1f;
        auto sequence = engine::tween::sequence(*image);
        sequence.appendInterval(delay);
        if (done) {
            sequence.append(engine::tween::colorTo(*image, engine::Color::white(), 0.1f));
        } else {
            // The punch runs beside the sequence, not in it, so it needs the same delay of its
            // own.
            engine::tween::punchScale(child->transform(), {0.1f, 0.1f, 0.1f}, 0.3f, 10, 1).setDelay(delay);
            sequence.append(engine::tween::colorTo(*image, highlight, 0.1f));
        }
        sequence.append(engine::tween::colorTo(*image, end, 0.1f));
        listOfSequence.push_back(sequence);
        ++k;
    }
}
