/*
 * Takes the player from the story into a painting's level and back. LaunchPaintingGame checks the
 * painting, clears the screens and starts its first level. HandleComingBackFromLevel marks a won
 * painting in the story data, then brings back the story menu, the header and the cat.
 */
#include "cat/QuilmarStoryHandler.h"

#include "cat/CatAvatar.h"
#include "cat/SimpleStory.h"
#include "data/PaintingsSO.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "screens/ScreensManager.h"
#include "screens/TopHeader.h"

void QuilmarStoryHandler::LaunchPaintingGame(PaintingsSO* database, int index) {
    ScreensManager* screens = ScreensManager::instance;
    // The order of the tests matters: a negative index is ruled out before the cast to an unsigned
    // type, and the entry is read only once the index is in range. A painting without levels is
    // refused as well, since front() below needs at least one.
    const bool known = database && index >= 0 && static_cast<std::size_t>(index) < database->listOfPainting.size() &&
                       !database->listOfPainting[static_cast<std::size_t>(index)].levelsStruct.empty();
    if (!known) {
        engine::Log::error("story painting " + std::to_string(index) +
                           " is not in its painting database: nothing is launched");
        return;
    }
    if (!screens) return;
    const PaintingStructClass painting = database->listOfPainting[static_cast<std::size_t>(index)];
    if (inputmask) inputmask->setActive(false);
    if (CatAvatar::Instance) CatAvatar::Instance->Appear(0, false);
    screens->CloseAllScreen();
    screens->FadeBackground(0.3f);
    // The database is set before the launch, so currentPaintingSO already matches the painting
    // when the level starts.
    screens->currentPaintingSO = database;
    screens->startLevelLaunch(painting, painting.levelsStruct.front(), false, true);
}

void QuilmarStoryHandler::HandleComingBackFromLevel(PaintingsSO* database, int paintingId, int levelId, bool victory) {
    // Game::quitGame has cleared the board before it calls here.
    ScreensManager* screens = ScreensManager::instance;
    SimpleStory* story = simplerStory.get();
    // A level that was left or lost skips the marking and only returns to the chat.
    if (victory && story && database) {
        // Every entry naming this painting is marked: a story may name one twice.
        const auto& paintings = story->currentStoryData.paintingIDs;
        for (std::size_t k = 0; k < paintings.size() && k < SimpleStoryData::STORY_PAINTINGS; ++k) {
            // The story counts paintings from one less than paintingId, so an entry of 4 matches
            // paintingId 5. The group is compared too, because the number alone could also fit a
            // painting of another group.
            if (paintings[k].paintingIDs + 1 == paintingId && paintings[k].PaintingGroup == database->getPaintingGroup()) {
                story->markPaintingAsDone(static_cast<int>(k), paintingId, levelId);
                story->NeedToInitiate = true;
            }
        }
    }
    // This test comes after the marking, so a win is recorded even when there is no ScreensManager
    // to show the menu.
    if (!screens) return;
    screens->displayStoryMenu(false);
    if (screens->TopUI) screens->TopUI->DisplayMenuUI();
    if (CatAvatar::Instance) CatAvatar::Instance->MoveToLeftBottomCorner(true);
}
