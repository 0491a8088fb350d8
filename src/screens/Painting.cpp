/*
 * Shows one painting with its title, stars and time, and handles the quarter turn of a finished
 * fresco. initThumbnailImage must come first: it stores the painting that the other methods ask
 * about, fills the texts and leaves title and time hidden until diplayBottomInfo(true). The
 * painting's group and finished state come from the database that ScreensManager currently shows.
 * The rotate button also belongs to ScreensManager, so a painting takes it over by replacing its
 * listeners. PaintingTileLink answers the thumbnail's questions from the painting and the
 * level-selection menu.
 */
#include "screens/Painting.h"

#include "board/PaintThumbnail.h"
#include "cat/CatAvatar.h"
#include "data/DataContext.h"
#include "data/LanguageManager.h"
#include "data/PlayerInfo.h"
#include "data/YearGalleries.h"
#include "platform/core/Scene.h"
#include "screens/LevelSelection.h"
#include "screens/ScreensManager.h"
#include "screens/TextUtilsBV.h"
#include "screens/TopHeader.h"
#include "screens/UiSprites.h"

namespace {
// Read anew on each call, so a painting follows the database being shown rather than holding on to
// one.
PaintingsSO* shownDatabase() { return ScreensManager::instance ? ScreensManager::instance->currentPaintingSO : nullptr; }
std::string text(const std::string& key) { return DataContext::current().text(key); }
void show(engine::GameObject* object, bool shown) {
    if (object) object->setActive(shown);
}
}  // namespace

int Painting::getLineNumber() const { return thumbnailImage ? thumbnailImage->getLineNumber() : 0; }
int Painting::getColumnNumer() const { return thumbnailImage ? thumbnailImage->getColumnNumber() : 0; }


// Reads paintingStruct, which must already be the current painting; without a shown database the
// answer is false.
bool Painting::isFinishedFresco() const {
    const PaintingsSO* database = shownDatabase();
    return database && database->getPaintingGroup() == Constants_quilmar::FRESCO_PAINTING &&
           database->IsPaintingFinished(paintingStruct);
}

void Painting::showRotateButton(bool shown) {
    if (rotateButton) rotateButton->gameObject().setActive(shown);
}

int Painting::numberInGallery(const PaintingsSO& database, int paintingId) {
    if (database.getPaintingGroup() == Constants_quilmar::YEARS_PAINTING) {
        // Ids count from 1 through all the years, so each year's size is taken off until the rest
        // fits. If the first gallery holds 10 and year 1 holds 52, id 65 becomes 55, then 3: the
        // third painting of year 2.
        long long n = paintingId;
        for (int year = 0;; ++year) {
            const int size = year == 0 ? database.numberOfPaintingPerGallery : YearGalleries::paintingsOfYear(year);
            // A size of zero or less ends the walk with what is left, since subtracting nothing
            // would loop for ever.
            if (size <= 0 || n <= size) break;
            n -= size;
        }
        return static_cast<int>(n);
    }
    const int perGallery = database.numberOfPaintingPerGallery;
    if (perGallery <= 0) return paintingId;
    // With 6 to a gallery, id 7 gives 1. Id 12 leaves rest 0 but is the last of its gallery, so it
    // gives 6.
    const int rest = paintingId % perGallery;
    return rest == 0 ? perGallery : rest;
}

void Painting::initThumbnailImage(const PaintingStructClass& pPainting, int pLevelIdToReveal) {
    // Stored before anything else, because isFinishedFresco below looks at this member and not at
    // the parameter.
    paintingStruct = pPainting;
    if (thumbnailImage) thumbnailImage->drawTexture(pPainting, pLevelIdToReveal);
    if (isFinishedFresco()) {
        initRotateButton();
        showRotateButton(true);
    } else if (rotateButton) {
        showRotateButton(false);
    }
    if (nameText) nameText->gameObject().setActive(true);
    const PaintingsSO* database = shownDatabase();
    if (database && nameText) {
        const int id = pPainting.id;
        const int n = numberInGallery(*database, id);
        const PlayerInfo* profile = DataContext::current().profile;
        switch (database->getPaintingGroup()) {
            case Constants_quilmar::BASIC_PAINTING:
                // Ids start at 1 and the string array at 0, so painting 1 takes entry 0.
                nameText->text = LanguageManager::getStringArray(database->textKey, id - 1);
                if (developer_switches::DEBUG_PAINTING_NUMBERS_FOR_TRANSLATORS)
                    nameText->text += " " + std::to_string(id - 1);
                break;
            case Constants_quilmar::YEARS_PAINTING:
                // The gallery lookup takes a zero-based id, and its result is raised by one for
                // the key: gallery 0 with n = 3 gives "years_painting_title_1_3".
                nameText->text = text("years_painting_title_" + std::to_string(database->GetGalleryIdPrecisely(id - 1) + 1) +
                                      "_" + std::to_string(n));
                break;
            case Constants_quilmar::FRESCO_PAINTING:
                nameText->text = text("fresco_title_" + std::to_string(id));
                break;
            case Constants_quilmar::BRIMSEL_PAINTING:
                // The key comes from the player's current year and week, not from the painting's
                // id. Without a profile it ends in "_0_0".
                nameText->text = text("years_painting_title_" + std::to_string(profile ? profile->currentYear : 0) + "_" +
                                      std::to_string(profile ? profile->getCurrentWeek() : 0));
                break;
            case Constants_quilmar::STORY_PAINTING:
                nameText->text = text("story_title_" + std::to_string(id));
                break;
        }
    }
    // No database counts as no stars, which also keeps the else branch, where database is used
    // untested, from meeting a null pointer.
    const int starCount = database ? database->getStars(pPainting) : 0;
    if (starCount <= 0) {
        if (timeText) timeText->gameObject().setActive(false);
        if (stars) stars->gameObject().setActive(false);
        if (nameImage) nameImage->gameObject().setActive(false);
        if (nameText) nameText->gameObject().setActive(false);
        if (rotateButton) showRotateButton(false);
    } else {
        if (stars) {
            // One star takes index 0 and two take index 1; three or more take index 2, so a higher
            // count stays inside the array.
            stars->sprite = starsSprites[static_cast<std::size_t>(std::min(starCount, 3) - 1)];
            stars->gameObject().setActive(true);
        }
        if (nameImage) nameImage->gameObject().setActive(true);
        const int seconds = static_cast<int>(database->GetPaintingTime(pPainting));
        // A negative time leaves the label's earlier text in place.
        if (timeText && seconds >= 0) timeText->text = TextUtilsBV::getStringTimer(seconds);
    }
    transform().localScale = {1, 1, 1};
    // Whatever the branches above showed, title, time and rotate button end hidden, and a turn
    // still in force is undone. Stars and name image stay as set.
    diplayBottomInfo(false);
}

void Painting::diplayBottomInfo(bool pValue) {
    // The turn is undone first, because cancelRotation shows the rotate button again for a
    // finished fresco and the code below must have the last word on it.
    if (!pValue && isRotated) cancelRotation();
    if (timeText) timeText->gameObject().setActive(pValue);
    if (nameText) nameText->gameObject().setActive(pValue);
    if (isFinishedFresco()) {
        initRotateButton();
        showRotateButton(pValue);
    } else if (rotateButton) {
        showRotateButton(false);
    }
}

void Painting::ToggleSelection(int pIndex) {
    if (ScreensManager* screens = ScreensManager::instance; screens && screens->levelSelectionMenu)
        screens->levelSelectionMenu->ToggleSelectedLevel(*this, pIndex);
}

// Takes the shared button over for this painting. Removing all listeners first matters: a handler
// left by another painting would turn that one as well. If ScreensManager or its button is
// missing, rotateButton keeps its old value.
void Painting::initRotateButton() {
    ScreensManager* screens = ScreensManager::instance;
    if (!screens || !screens->rotateButton) return;
    rotateButton = screens->rotateButton;
    rotateButton->onClick.removeAllListeners();
    rotateButton->onClick.addListener(*this, [this] { doTheRotation(); });
}

// Adds a quarter turn and hides what would surround the picture: the cat, the header and the
// selected content. The button is hidden as well and now bound to the way back. isRotated is what
// lets diplayBottomInfo(false) undo the turn.
void Painting::doTheRotation() {
    transform().localEulerAngles.z += 90;
    showRotateButton(false);
    if (CatAvatar::Instance) CatAvatar::Instance->Disappear();
    if (rotateButton) {
        rotateButton->onClick.removeAllListeners();
        rotateButton->onClick.addListener(*this, [this] { cancelRotation(); });
    }
    ScreensManager* screens = ScreensManager::instance;
    if (screens && screens->TopUI) screens->TopUI->gameObject().setActive(false);
    if (screens && screens->levelSelectionMenu) show(screens->levelSelectionMenu->selectedContent.get(), false);
    isRotated = true;
}

void Painting::cancelRotation() {
    // Takes off the 90 degrees that doTheRotation added instead of setting an angle, so the two
    // calls must pair up. Without a turn before it, this would leave the painting at -90;
    // diplayBottomInfo checks isRotated for that reason.
    transform().localEulerAngles.z -= 90;
    initRotateButton();
    if (isFinishedFresco()) showRotateButton(true);
    if (CatAvatar* cat = CatAvatar::Instance) {
        cat->Appear(0, false);
        cat->DisplayBoxAndBody(true);
    }
    if (rotateButton) {
        rotateButton->onClick.removeAllListeners();
        rotateButton->onClick.addListener(*this, [this] { doTheRotation(); });
    }
    ScreensManager* screens = ScreensManager::instance;
    if (screens && screens->TopUI) screens->TopUI->gameObject().setActive(true);
    if (screens && screens->levelSelectionMenu) show(screens->levelSelectionMenu->selectedContent.get(), true);
    isRotated = false;
}

void Painting::changeFrame(const ThemesSO::ThemeStruct& pThemeStruct) {
    // Only a frame drawn without its centre takes the theme's sprite; a filled one keeps its own.
    if (frameImage && !frameImage->fillCenter) frameImage->sprite = UiSprites::of(scene()).get(pThemeStruct.frameSprite);
}

// Brings back the thumbnail and the stars; title and time wait for diplayBottomInfo(true).
void Painting::display() {
    if (thumbnailImage) thumbnailImage->gameObject().setActive(true);
    if (stars) stars->gameObject().setActive(true);
}

void Painting::hide() {
    if (thumbnailImage) thumbnailImage->gameObject().setActive(false);
    if (stars) stars->gameObject().setActive(false);
    if (nameText) nameText->gameObject().setActive(false);
    if (timeText) timeText->gameObject().setActive(false);
    if (nameImage) nameImage->gameObject().setActive(false);
    showRotateButton(false);
}

void PaintingTileLink::ToggleSelection(int index) {
    if (painting) painting->ToggleSelection(index);
}

// Null when no painting is linked or it has no such object, so the caller must test the result.
engine::GameObject* PaintingTileLink::unknownGo() const { return painting ? painting->unknownGo.get() : nullptr; }

bool PaintingTileLink::isSelectedOnLevelSelection(const PaintingStructClass& paintingStruct) const {
    ScreensManager* screens = ScreensManager::instance;
    const Painting* selected =
        screens && screens->levelSelectionMenu ? screens->levelSelectionMenu->CurrentSelectedLevel() : nullptr;
    // Compares ids, not objects; with no menu or no selection the answer is false.
    return selected && selected->paintingStruct.id == paintingStruct.id;
}

engine::GameObject* PaintingTileLink::nameLabel() const {
    return painting && painting->nameText ? &painting->nameText->gameObject() : nullptr;
}

std::shared_ptr<engine::Sprite> PaintingTileLink::cliquablePanelSprite() const {
    ScreensManager* screens = ScreensManager::instance;
    // The sprite is shared from the level-selection menu, and is null while there is none.
    return screens && screens->levelSelectionMenu ? screens->levelSelectionMenu->cliquablePanelSprite : nullptr;
}
