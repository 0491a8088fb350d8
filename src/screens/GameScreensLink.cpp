/*
 * Passes each question and command of the level controller on to the one ScreensManager held by
 * reference, so answers are read from its current state at the time of the call. The camera,
 * header, bottom bar and story handler are pointers that may be null, and each is tested before
 * use: a getter then gives a fallback, and a command does nothing or logs an error. The pictures
 * of a run are kept in two lists of the manager, which are cleared and filled together.
 */
#include "screens/GameScreensLink.h"

#include "cat/QuilmarStoryHandler.h"
#include "platform/core/Log.h"
#include "screens/LevelSelection.h"
#include "screens/MainCamera.h"
#include "screens/ScreensManager.h"
#include "screens/TopHeader.h"

PaintingsSO* GameScreensLink::currentPaintingSO() const { return screens_.currentPaintingSO; }

// Points at the switcher's own field, so it is not null, and its contents change when the switcher
// moves to another painting; copy the struct to keep a value.
const PaintingStructClass* GameScreensLink::currentPaintingStruct() const { return &screens_.currentPaintingStruct; }

std::string GameScreensLink::remoteMadnessSeason() const { return screens_.remoteMadnessSeason; }

engine::Color GameScreensLink::cameraBackgroundColor() const {
    return screens_.mainCamera ? screens_.mainCamera->backgroundColor : engine::Color::white();
}

void GameScreensLink::setCameraBackgroundColor(engine::Color color) { screens_.setCameraBackgroundColor(color); }

// The point (120, 40) becomes (120, 40, 0), with no camera involved.
engine::Vec3 GameScreensLink::screenToWorldPoint(engine::Vec2 screenPoint) const {
    // The interface is a screen-space canvas: world units are screen pixels.
    return {screenPoint.x, screenPoint.y, 0};
}

void GameScreensLink::UpdateCameraColor() { screens_.UpdateCameraColor(); }

// A null painting is allowed: the list then opens at the menu's currentFirstPaintingIndex, or at 1
// when there is no menu.
void GameScreensLink::DisplayLevelSelection(PaintingsSO* database, const PaintingStructClass* painting, int levelId) {
    if (painting)
        screens_.DisplayLevelSelection(database, *painting, levelId);
    else
        screens_.DisplayLevelSelection(
            database, screens_.levelSelectionMenu ? screens_.levelSelectionMenu->currentFirstPaintingIndex : 1, false,
            levelId, false);
}

void GameScreensLink::DisplayMadnessMenu(bool dontStartNewRandom) { screens_.DisplayMadnessMenu(dontStartNewRandom); }

void GameScreensLink::DisplayPlayMenu() { screens_.DisplayPlayMenu(); }

void GameScreensLink::FadeBackground(float seconds) { screens_.FadeBackground(seconds); }

engine::Routine GameScreensLink::LaunchLevel(const PaintingStructClass& painting, const LevelStructClass& level,
                                             float delay, bool isRandom, bool isStory) {
    return screens_.LaunchLevel(painting, level, delay, isRandom, isStory);
}

// Without a handler only the error is logged, and no screen is changed from here.
void GameScreensLink::HandleComingBackFromLevel(PaintingsSO* database, int paintingId, int levelId, bool victory) {
    if (screens_.quilmarStoryHandler)
        screens_.quilmarStoryHandler->HandleComingBackFromLevel(database, paintingId, levelId, victory);
    else
        engine::Log::error("a story level ended with no story handler in the scene");
}

void GameScreensLink::setTopHeaderShown(bool shown) {
    if (screens_.TopUI) screens_.TopUI->gameObject().setActive(shown);
}

// Also false when the header or its menu part is missing.
bool GameScreensLink::isHeaderMenuPartShown() const {
    return screens_.TopUI && screens_.TopUI->menuUI && screens_.TopUI->menuUI->activeSelf();
}

void GameScreensLink::DisplayMenuUI() {
    if (screens_.TopUI) screens_.TopUI->DisplayMenuUI();
}

void GameScreensLink::ExpandTopHeader() { screens_.ExpandTopHeader(); }

void GameScreensLink::showBottomBar() {
    if (screens_.bottomUI) screens_.bottomUI->setActive(true);
}

void GameScreensLink::addSardine(int sardines) {
    if (screens_.TopUI) screens_.TopUI->addSardine(sardines);
}

void GameScreensLink::updateTexts(bool direct) {
    if (screens_.TopUI) screens_.TopUI->updateTexts(direct);
}

void GameScreensLink::clearRunPictures() {
    screens_.ListOfTextures.clear();
    screens_.ListOfTexturesStruct.clear();
}

// Both lists grow by one in the same call, so entry i of one belongs to entry i of the other;
// adding to just one would break that pairing.
void GameScreensLink::addRunPicture(std::shared_ptr<engine::Sprite> picture, const LevelStructClass& level) {
    screens_.ListOfTextures.push_back(std::move(picture));
    screens_.ListOfTexturesStruct.push_back(level);
}
