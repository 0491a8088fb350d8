/*
 * Turns a story's painting button from its mystery face into the solved picture, and starts the
 * painting's game while it is unsolved. A tap hands the handler the painting's database and index;
 * after the win, AfterVictoryUpdate looks up the same pair, draws the first level into a texture
 * and swaps the visible parts. isDone links the two: set at the end of the swap, it turns later
 * taps away.
 */
#include "cat/StorySubObject_PaintingWithValidation.h"

#include <string>

#include "cat/SimpleStory.h"
#include "cat/StoryPaintingLauncher.h"
#include "data/DataContext.h"
#include "data/LocalInfo.h"
#include "data/PaintingsSO.h"
#include "data/PlayerInfo.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/texture/Sprite.h"
#include "platform/texture/Texture2D.h"
#include "platform/ui/Image.h"
#include "screens/UiSprites.h"

PaintingsSO* StorySubObject_PaintingWithValidation::getPaintingSO(int group) { return SimpleStory::getPaintingSO(group); }

void StorySubObject_PaintingWithValidation::LaunchPaintingGame() {
    if (isDone || !handler) return;
    handler->LaunchPaintingGame(getPaintingSO(PaintingGroup), PaintingIndex);
}

void StorySubObject_PaintingWithValidation::AfterVictoryUpdate() {
    PaintingsSO* database = getPaintingSO(PaintingGroup);
    // An index from a downloaded story may lie past its database.
    if (!database || PaintingIndex < 0 || PaintingIndex >= static_cast<int>(database->listOfPainting.size())) {
        engine::Log::error("story painting " + std::to_string(PaintingIndex) + " of group " +
                           std::to_string(PaintingGroup) + " is not in its database");
        return;
    }
    const PaintingStructClass& painting = database->listOfPainting[static_cast<std::size_t>(PaintingIndex)];
    // Only the first level is drawn; a painting without levels keeps the sprite set before.
    if (!painting.levelsStruct.empty()) drawTexture(painting, painting.levelsStruct.front());
    if (RevealPaintingImage) RevealPaintingImage->gameObject().setActive(true);
    if (mysteryButton) mysteryButton->setActive(false);
    if (cadreImage) {
        // Without a profile there is no theme to ask, so the frame appears with the sprite it
        // already has.
        if (const PlayerInfo* profile = DataContext::current().profile)
            cadreImage->sprite = UiSprites::of(scene()).get(profile->getCurrentTheme().frameSprite);
        cadreImage->gameObject().setActive(true);
        cadreImage->transform().localScale = {1, 1, 1};
    }
    if (animator) animator->play(PAINT_STATE);
    isDone = true;
}

bool StorySubObject_PaintingWithValidation::drawTexture(const PaintingStructClass& painting,
                                                        const LevelStructClass& level) {
    const int columns = level.numberOfColumns;
    if (columns <= 0 || level.slots.empty()) {
        engine::Log::error("story painting " + std::to_string(painting.id) + ": a level without columns is not drawn");
        return false;
    }
    // Whole rows only: 14 slots in 4 columns give 3 lines, and the last 2 slots are not read.
    const int lines = static_cast<int>(level.slots.size()) / columns;
    auto texture = std::make_shared<engine::Texture2D>(columns, lines);
    texture->filterMode = engine::FilterMode::Point;
    for (int i = 0; i < lines; ++i)
        for (int j = 0; j < columns; ++j) {
            // A slot is a character, so '2' gives 2, the third colour of the palette.
            const int digit = level.slots[static_cast<std::size_t>(i * columns + j)] - '0';
            if (digit < 0 || digit >= static_cast<int>(level.colors.size())) {
                engine::Log::error("story painting " + std::to_string(painting.id) + ": cell " +
                                   std::to_string(i * columns + j) + " names no colour of its palette");
                // The half-filled texture is dropped here; the sprite is replaced only after both
                // loops have finished.
                return false;
            }
            // Rows are flipped because the texture counts them from the bottom: with 5 lines, slot
            // row 0 goes to y 4 and row 4 to y 0.
            texture->setPixel(j, lines - 1 - i, level.colors[static_cast<std::size_t>(digit)]);
        }
    texture->apply();
    if (RevealPaintingImage) {
        RevealPaintingImage->sprite = engine::Sprite::create(texture, engine::Vec2{0.5f, 0.5f});
        RevealPaintingImage->preserveAspect = true;
    }
    return true;
}
