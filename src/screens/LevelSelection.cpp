/*
 * Builds a scrolling wall of paintings from a range of a database and handles what happens on it:
 * selecting and zooming a painting, starting a level, celebrating a finished painting, erasing
 * one, and drawing a random level picture. Init first computes unitsPerPixel, then creates the
 * widgets whose sizes depend on it. Taps go through ToggleSelectedLevel to a level launch, to
 * SelectPainting or to hideSelectedLevel. These share currentSelectedLevel, and duringTransition
 * keeps OnGalleryMoved from closing a painting that is still opening.
 */
#include "screens/LevelSelection.h"

#include <algorithm>

#include "board/PaintThumbnail.h"
#include "cat/CatAvatar.h"
#include "data/DataContext.h"
#include "data/LocalInfo.h"
#include "data/PaintingSaveData.h"
#include "data/PlayerInfo.h"
#include "data/YearGalleries.h"
#include "platform/core/Log.h"
#include "platform/core/RandomSource.h"
#include "platform/core/Scene.h"
#include "platform/texture/Texture2D.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/Label.h"
#include "screens/MainCamera.h"
#include "screens/Painting.h"
#include "screens/RendererExtensions.h"
#include "screens/ScreensManager.h"
#include "screens/TopHeader.h"
#include "screens/UiSprites.h"

using engine::Ease;
using engine::Vec2;

namespace {

PlayerInfo* profile() { return DataContext::current().profile; }
ScreensManager* screens() { return ScreensManager::instance; }

// Tiles per row of a painting's grid: downloaded data may say 0.
int tilesPerRow(const PaintingStructClass& painting) { return std::max(1, painting.numberOfColumn); }

// The plate's gap above its painting, and the widest units of a pixel a wall uses.
constexpr float kPlateGap = 10;
constexpr float kMostUnitsPerPixel = 12;

}  // namespace

// The painting sizes are read through this database and not through Init's argument, so
// currentPaintingSO has to be that same database by the time Init runs.
PaintingsSO* LevelSelection::database() const { return screens() ? screens()->currentPaintingSO : nullptr; }

// Turns a painting's id, counted from 1, into the id that opens its gallery. With 10 paintings per
// gallery, id 10 has index 9 and falls in gallery 0, while id 11 falls in gallery 1. The years
// group asks YearGalleries instead of dividing. An id below 1 or a gallery size of 0 gives 1.
int LevelSelection::galleryFirstPaintingId(const PaintingsSO& database, int paintingId) {
    if (database.numberOfPaintingPerGallery <= 0 || paintingId < 1) return 1;
    const int index = paintingId - 1;
    const int gallery = database.getPaintingGroup() == Constants_quilmar::YEARS_PAINTING
                            ? YearGalleries::yearOfPaintingIndex(index)
                            : index / database.numberOfPaintingPerGallery;
    // The running gallery number is split into a difficulty and a place within it: were there 4
    // galleries per difficulty, gallery 6 would be difficulty 1, place 2.
    return PaintingsSO::getFirstLevelIndex(database, gallery / PaintingsSO::GALLERIES_PER_DIFFICULTY,
                                           gallery % PaintingsSO::GALLERIES_PER_DIFFICULTY);
}

// ---- life ----

void LevelSelection::awake() {
    if (!scrollRect) scrollRect = gameObject().getComponent<engine::ScrollRect>();
    // Every scroll movement is reported, including the ones SnapTo causes, so OnGalleryMoved has
    // to sort out which of them matter.
    if (scrollRect)
        scrollRect->onValueChanged.addPersistentListener(*this, [this](engine::Vec2) { OnGalleryMoved(); });
    hideSelectedLevel();
}

void LevelSelection::onEnable() {
    if (ScreensManager* s = screens()) s->UpdateCameraColor();
}

// Takes the wall down. createLevels appends to listOfPainting without emptying it, so the widgets
// of the last wall have to go here before Init builds another.
void LevelSelection::onDisable() {
    for (auto& widget : listOfPainting)
        if (widget) engine::destroy(&widget->gameObject());
    listOfPainting.clear();
    hideSelectedLevel();
    // This comes after hideSelectedLevel because that call can start tweens of its own; killed
    // earlier, those would go on running after the screen is disabled.
    for (engine::Tween* t : {&scrollRectTween, &rectPaintingTween, &currentLevelTween, &currentLevelImageTween,
                             &scrollbarTween, &scrollbarhandleTween, &selectedContentTween, &contentPanelTween})
        t->kill();
}

// ---- building the wall ----

void LevelSelection::Init(PaintingsSO* pPaintingSo, int pFirstLevel, int pNumberOfLevel,
                          bool pSnapToFirstPaintingNotFinished, int pLevelIdToReveal) {
    if (selectedContent) selectedContent->setActive(false);
    if (!pPaintingSo) return;
    // Must precede createLevels: each widget is sized with the unitsPerPixel found here. The first
    // id is raised to 1 in the same way createLevels does it, so both walk the same paintings.
    fitToArea(*pPaintingSo, std::max(pFirstLevel, 1), pNumberOfLevel);
    createLevels(pPaintingSo, pFirstLevel, pNumberOfLevel, pSnapToFirstPaintingNotFinished, pLevelIdToReveal);
    // A lone painting has nothing to scroll to: its row glides to x 0 and the scroll view lets go
    // of its scrollbar. The smaller of the two counts decides, so asking for 12 from a database of
    // one also lands here.
    if (std::min(pPaintingSo->GetNumberOfPainting(), pNumberOfLevel) == 1) {
        scrollRectTween.kill();
        if (content) scrollRectTween = engine::tween::localMoveXTo(content->transform(), 0, 0.5f);
        if (scrollRect) scrollRect->setHorizontalScrollbar(nullptr);
    } else if (scrollRect) {
        scrollRect->setHorizontalScrollbar(scrollbarLevels.get());
    }
    // Set before hideSelectedLevel below, which reads it to decide whether the scrollbar shows.
    horizontalScrolling_ = pPaintingSo->getPaintingGroup() != Constants_quilmar::BRIMSEL_PAINTING;
    if (scrollRect) scrollRect->horizontal = horizontalScrolling_;
    hideSelectedLevel();
}

void LevelSelection::createLevels(PaintingsSO* pPaintingSO, int pCurrentIndex, int pNumberOfLevel,
                                  bool pSnapToFirstPaintingNotFinished, int pLevelIdToReveal) {
    if (victoryGFX) victoryGFX->gameObject().setActive(false);
    const int first = std::max(pCurrentIndex, 1);
    // Holds the raised id, so it is at least 1 even when the caller passed 0.
    currentFirstPaintingIndex = first;
    // Half the view before the first painting and after the last: a snap can
    // then bring any painting to the middle without the scroll view's limits
    // pulling the first ones back to the left (and the next ones off the screen).
    if (content && scrollRect)
        if (auto* row = content->getComponent<engine::HorizontalLayoutGroup>()) {
            const float half = scrollRect->transform().rectSize().x / 2;
            row->padding.left = row->padding.right = half;
        }
    PlayerInfo* player = profile();
    engine::Ref<engine::GameObject> snapTarget;
    const int count = pPaintingSO->GetNumberOfPainting();
    // i is an id counted from 1, hence the i - 1 for the list. The range is cut at the database's
    // end: from 13, asking for 12 out of 20 paintings, the loop makes 13 to 20, eight widgets.
    for (int i = first; i < first + pNumberOfLevel && i <= count; ++i) {
        const PaintingStructClass& record = pPaintingSO->listOfPainting[static_cast<std::size_t>(i - 1)];
        // The size tween is asked for on the first widget alone: there is a single
        // rectPaintingTween, and a second painting using it would stop the first one's growth.
        Painting* widget = CreatePainting(pPaintingSO, record, pLevelIdToReveal, i == first);
        if (!widget) continue;
        // Finished paintings are also marked done in the save data while the wall is built. The
        // first painting that is not finished becomes the snap target; if all are finished, the
        // target stays empty and no snap is started.
        if (player && player->isPaintingFinished(*pPaintingSO, i - 1)) {
            if (PaintingSaveData* progress = pPaintingSO->GetPaintingSaveData())
                progress->SetDonePainting(record.id - 1, true, false);
        } else if (!snapTarget) {
            snapTarget = &widget->gameObject();
        }
        listOfPainting.emplace_back(widget);
    }
    if (snapTarget && pSnapToFirstPaintingNotFinished) startRoutine(SnapTo(snapTarget, 0.05f));
    if (ScreensManager* s = screens(); s && s->analyseBrimselButton) {
        // The list is tested for being empty before front() is read. In this group the first
        // painting alone decides whether the button may show.
        const bool weeklyDone = pPaintingSO->getPaintingGroup() == Constants_quilmar::BRIMSEL_PAINTING &&
                                !pPaintingSO->listOfPainting.empty() &&
                                pPaintingSO->IsPaintingFinished(pPaintingSO->listOfPainting.front());
        s->analyseBrimselButton->setActive(weeklyDone && !Constants_quilmar::DEBUG_BRIMSELSCORE_HIDDEN);
    }
}

// Makes one widget under the content, dresses it as started or not started, and sizes it. Returns
// null when there is no template or the template carries no Painting; createLevels then passes
// over that entry and goes on with the next.
Painting* LevelSelection::CreatePainting(PaintingsSO* pPaintingSO, const PaintingStructClass& pPainting,
                                         int pLevelIdToReveal, bool pNeedUpdateTween) {
    if (!levelButtonTemplate.build) {
        engine::Log::error("LevelSelection: no painting template");
        return nullptr;
    }
    engine::GameObject& object = scene().instantiate(levelButtonTemplate);
    object.setParent(content ? content.get() : &gameObject(), false);
    object.setActive(true);
    Painting* widget = object.getComponent<Painting>();
    if (!widget) {
        engine::Log::error("LevelSelection: the painting template has no Painting");
        // The object is already in the scene at this point, so it has to be removed or it would
        // stay in the row as an empty place.
        engine::destroy(&object);
        return nullptr;
    }
    widget->initThumbnailImage(pPainting, pLevelIdToReveal);
    if (widget->unknownGo) {
        if (auto* label = widget->unknownGo->getComponentInChildren<engine::Label>(true)) {
            const PlayerInfo* player = profile();
            // The weekly painting is labelled with the profile's current week, or 0 without a
            // profile; the others show their own id.
            label->text = pPaintingSO->getPaintingGroup() == Constants_quilmar::BRIMSEL_PAINTING
                              ? DataContext::current().text("week") + " " +
                                    std::to_string(player ? player->getCurrentWeek() : 0)
                              : std::to_string(pPainting.id);
        }
    }
    // A started painting gets an open frame in the theme's style, so its tiles show through. One
    // not yet started gets a filled frame that acts as a blank cover, with the unknown mark on it.
    if (pPaintingSO->IsPaintingStarted(pPainting)) {
        if (widget->frameImage) widget->frameImage->fillCenter = false;
        if (const PlayerInfo* player = profile()) widget->changeFrame(player->getCurrentTheme());
        if (widget->unknownGo) widget->unknownGo->setActive(false);
    } else {
        if (widget->frameImage) {
            widget->frameImage->fillCenter = true;
            widget->frameImage->sprite = backgroundEmptyFrameSprite;
        }
        if (widget->unknownGo) widget->unknownGo->setActive(true);
    }
    changeLevelPositionAndPaint(*widget, pNeedUpdateTween);
    return widget;
}

void LevelSelection::changeLevelPositionAndPaint(Painting& pPainting, bool pNeedTween) {
    const Vec2 size = getNormalPaintingSize(pPainting);
    if (pNeedTween) {
        rectPaintingTween.kill();
        rectPaintingTween = engine::tween::sizeTo(pPainting.transform(), size, 0.1f);
    } else {
        pPainting.transform().sizeDelta = size;
    }
    // The grid takes its final size at once, also when the frame around it is still growing toward
    // it.
    adaptGrillSize(size, pPainting);
    pPainting.gameObject().setActive(true);
}

// ---- sizes ----

void LevelSelection::fitToArea(const PaintingsSO& database, int first, int count) {
    // The chosen painting is the largest a painting gets: the largest of the
    // wall, chosen, with its plate above it, must fit the area.
    float widest = 0, tallest = 0;
    // With first 13 and count 12 the last id is 24, or the database's size if that is smaller.
    const int last = std::min(first + count - 1, database.GetNumberOfPainting());
    for (int i = first; i <= last; ++i) {
        const PaintingStructClass& painting = database.listOfPainting[static_cast<std::size_t>(i - 1)];
        // Paintings without levels are passed over, as are those whose first level has no columns,
        // which would otherwise be a division by zero below.
        if (painting.levelsStruct.empty() || painting.levelsStruct.front().numberOfColumns <= 0) continue;
        const LevelStructClass& level = painting.levelsStruct.front();
        const int perRow = tilesPerRow(painting);
        const int rows = std::max(1, static_cast<int>(painting.levelsStruct.size()) / perRow);
        // Sizes are in drawing pixels, and the first level stands for all tiles of its painting.
        // Six levels, three per row, each 10 columns by 100 slots, measure 3 * 10 = 30 wide and 2
        // * 100 / 10 = 20 tall.
        widest = std::max(widest, static_cast<float>(perRow * level.numberOfColumns));
        tallest = std::max(tallest, static_cast<float>(rows * static_cast<int>(level.slots.size()) / level.numberOfColumns));
    }
    const float zoom = database.selectedPaintingPixelSize > 0 ? database.selectedPaintingPixelSize : 1;
    // With no area to fit or nothing to measure, one unit per pixel is used and the row stays
    // where it is.
    if (!paintingsArea || widest <= 0 || tallest <= 0) {
        unitsPerPixel = 1;
        return;
    }
    const Vec2 area = paintingsArea->transform().rectSize();
    const float byWidth = area.x / (widest * zoom);
    // The plate and its gap take their share of the height first. If 400 units remain for a
    // painting 20 pixels tall at zoom 2, this gives 10; an area 900 wide for 30 pixels gives 15,
    // so the height decides and 10 is used.
    const float byHeight = (area.y - ZOOMED_PLATE_SIZE.y - kPlateGap) / (tallest * zoom);
    // The lower bound also catches an area shorter than the plate, where byHeight is negative and
    // would turn the paintings' sizes negative.
    unitsPerPixel = std::clamp(std::min(byWidth, byHeight), 0.1f, kMostUnitsPerPixel);
    // The paintings' row in the middle of the area, the chosen plate's room above it.
    if (content) {
        const engine::Transform* view = content->transform().parent();
        // The area's centre is converted to the coordinates of the content's parent, because the
        // content is positioned there and the two objects may sit in different branches.
        const float middle = view ? view->inverseTransformPoint(paintingsArea->transform().position()).y : 0;
        const Vec2 at = content->transform().anchoredPosition();
        // The row is lowered by half of the plate's room, so that painting and plate together are
        // centred: 110 units of plate and gap move it down 55. The x is kept, since it is the
        // scroll position.
        content->transform().setAnchoredPosition({at.x, middle - (ZOOMED_PLATE_SIZE.y + kPlateGap) / 2});
    }
}

// Size at rest. A cell of 2 * 3 = 6 units makes a 30 by 20 painting 180 by 120. Without a database
// the cell is just unitsPerPixel.
Vec2 LevelSelection::getNormalPaintingSize(const Painting& pPainting) const {
    const PaintingsSO* db = database();
    const float cell = (db ? db->defaultPaintingPixelSize : 1) * unitsPerPixel;
    return {cell * static_cast<float>(pPainting.getColumnNumer()), cell * static_cast<float>(pPainting.getLineNumber())};
}

// Size when chosen. It uses the pixel size that fitToArea measured with, which is what makes the
// chosen painting fit the area.
Vec2 LevelSelection::getZoomPaintingSize(const Painting& pPainting) const {
    const PaintingsSO* db = database();
    const float cell = (db ? db->selectedPaintingPixelSize : 1) * unitsPerPixel;
    return {cell * static_cast<float>(pPainting.getColumnNumer()), cell * static_cast<float>(pPainting.getLineNumber())};
}

// Divides a painting's size among its tiles: 180 by 120 with six levels, three per row, gives
// cells of 60 by 60. Callers pass the size the frame is heading for, so this has to be called
// again with each change between normal and zoomed. Both counts are at least 1, which keeps the
// divisions valid.
void LevelSelection::adaptGrillSize(Vec2 pSize, Painting& pPainting) {
    PaintThumbnail* tiles = pPainting.thumbnailImage.get();
    engine::GridLayoutGroup* layout = tiles ? tiles->gridLayoutGroup.get() : nullptr;
    if (!layout) return;
    engine::GameObject* grid = &layout->gameObject();
    const int perRow = tilesPerRow(pPainting.paintingStruct);
    const int rows = std::max(1, static_cast<int>(pPainting.paintingStruct.levelsStruct.size()) / perRow);
    layout->cellSize = {pSize.x / static_cast<float>(perRow), pSize.y / static_cast<float>(rows)};
    grid->transform().sizeDelta = pSize;
}

// ---- taps, zoom and the highlight ----

void LevelSelection::ToggleSelectedLevel(Painting& pPainting, int pIndex) {
    const auto& levels = pPainting.paintingStruct.levelsStruct;
    // An index outside the painting's levels is ignored, so the levels[] access below stays in
    // range.
    if (pIndex < 0 || static_cast<std::size_t>(pIndex) >= levels.size()) return;
    const LevelStructClass& level = levels[static_cast<std::size_t>(pIndex)];
    const PaintingsSO* db = database();
    const bool zoomed = currentSelectedLevel.get() == &pPainting;
    // A tap on a finished level never launches it; it opens the painting or, if that is already
    // open, closes it. The database counts levels from 0, hence id - 1.
    if (db && db->hasFinishThisLevel(level.id - 1)) {
        if (zoomed)
            hideSelectedLevel();
        else
            SelectPainting(pPainting, 0);
        return;
    }
    // A painting of a single level starts on the first tap. One with several is zoomed by the
    // first tap, and the next tap on an unfinished tile starts that level.
    if (levels.size() == 1 || zoomed) {
        if (ScreensManager* s = screens()) {
            s->FadeBackground(0.3f);
            s->startLevelLaunch(pPainting.paintingStruct, level, false, false);
        }
        return;
    }
    SelectPainting(pPainting, 0);
}

void LevelSelection::SelectPainting(Painting& pPainting, float pSelectAnimDelay) {
    // The other painting has to be let go before the assignments below: hideSelectedLevel works on
    // currentSelectedLevel and then clears both it and duringTransition.
    if (currentSelectedLevel && currentSelectedLevel.get() != &pPainting) hideSelectedLevel();
    currentSelectedLevel = &pPainting;
    duringTransition = true;
    const Vec2 size = getZoomPaintingSize(pPainting);
    adaptGrillSize(size, pPainting);
    currentLevelTween.kill();
    currentLevelImageTween.kill();
    currentLevelTween = engine::tween::sizeTo(pPainting.transform(), size, 0.1f).setEase(Ease::OutBack);
    // With a plate, the buttons wait until it has reached its full size; without one there is no
    // tween to wait for, so they are shown at once.
    if (pPainting.nameImage)
        currentLevelImageTween = engine::tween::sizeTo(pPainting.nameImage->transform(), ZOOMED_PLATE_SIZE, 0.1f)
                                     .setEase(Ease::OutSine)
                                     .onComplete([this] { DisplaySelectedContent(); });
    else
        DisplaySelectedContent();
    pPainting.diplayBottomInfo(true);
    startRoutine(SnapTo(&pPainting.gameObject(), 0.05f));
    const PaintingsSO* db = database();
    if (db && db->getStars(pPainting.paintingStruct) == 0) {
        // The period grows with the number of tiles, 0.6 s for each plus 1.2 s: four levels repeat
        // every 3.6 s. The first run waits for pSelectAnimDelay, which is 0 after a tap and 2
        // after RevealPainting.
        const float period = static_cast<float>(pPainting.paintingStruct.levelsStruct.size() + 1) * 0.6f + 0.6f;
        invokeRepeating("FadeAllImages", pSelectAnimDelay, period, [this] { FadeAllImages(); });
    }
    if (scrollRect) scrollRect->setHorizontalScrollbar(nullptr);
    if (scrollbarLevels && scrollbarLevels->gameObject().activeSelf()) {
        scrollbarTween.kill();
        engine::Scrollbar* bar = scrollbarLevels.get();
        // The bar stays active until it has shrunk to nothing; switching it off at once would cut
        // the animation.
        scrollbarTween = engine::tween::scaleTo(bar->transform(), engine::Vec3{0, 0, 0}, 0.15f).onComplete([bar] {
            bar->gameObject().setActive(false);
        });
    }
}

void LevelSelection::DisplaySelectedContent() {
    if (selectedContent) selectedContent->setActive(true);
    const PaintingsSO* db = database();
    // The replay button is withheld for BRIMSEL_PAINTING; without a database it is shown.
    if (replayButton) replayButton->setActive(!(db && db->getPaintingGroup() == Constants_quilmar::BRIMSEL_PAINTING));
    selectedContentTween.kill();
    // Ends the transition begun in SelectPainting. The branch without selectedContent must clear
    // the flag too, or OnGalleryMoved would go on ignoring the scroll.
    if (selectedContent)
        selectedContentTween = engine::tween::punchRotation(selectedContent->transform(), {0, 10, 0}, 0.3f, 10, 1)
                                   .onComplete([this] { duringTransition = false; });
    else
        duringTransition = false;
}

// Run repeatedly by the timer from SelectPainting. If the selection has gone in the meantime, it
// stops the repetition itself.
void LevelSelection::FadeAllImages() {
    Painting* painting = currentSelectedLevel.get();
    if (!painting) {
        stopHighlight();
        return;
    }
    if (PaintThumbnail* tiles = painting->thumbnailImage.get())
        tiles->DisplaySelectedPainting(database(), painting->paintingStruct);
}

// Brings the wall back to its resting state. It is also called with nothing selected, from awake,
// Init and onDisable: the painting's part is then passed over, while the buttons, the header and
// the scrollbar are still reset.
void LevelSelection::hideSelectedLevel() {
    stopHighlight();
    if (Painting* painting = currentSelectedLevel.get()) {
        if (PaintThumbnail* tiles = painting->thumbnailImage.get())
            tiles->HideSelectedPainting(database(), painting->paintingStruct);
        const Vec2 size = getNormalPaintingSize(*painting);
        adaptGrillSize(size, *painting);
        currentLevelTween.kill();
        currentLevelImageTween.kill();
        currentLevelTween = engine::tween::sizeTo(painting->transform(), size, 0.2f).setEase(Ease::OutSine);
        if (painting->nameImage)
            currentLevelImageTween =
                engine::tween::sizeTo(painting->nameImage->transform(), PLATE_SIZE, 0.2f).setEase(Ease::OutSine);
        painting->diplayBottomInfo(false);
    }
    if (selectedContent) selectedContent->setActive(false);
    // Cleared after the block above, which still needs the painting to shrink it and restore its
    // tiles.
    currentSelectedLevel.reset();
    duringTransition = false;
    if (ScreensManager* s = screens()) s->ExpandTopHeader();
    // onDisable comes through here as well; an inactive wall must not call the cat back.
    if (CatAvatar::Instance && gameObject().activeInHierarchy()) CatAvatar::Instance->Appear(0, false);
    if (scrollbarLevels) {
        if (horizontalScrolling_ && !scrollbarLevels->gameObject().activeSelf()) {
            scrollbarTween.kill();
            scrollbarhandleTween.kill();
            engine::Scrollbar& bar = *scrollbarLevels;
            bar.gameObject().setActive(true);
            // SelectPainting shrank the bar on all three axes, so x and z are put back to 1 here
            // and y alone grows from 0.
            bar.transform().localScale = {1, 0, 1};
            scrollbarTween = engine::tween::scaleYTo(bar.transform(), 1, 0.15f);
            if (bar.handleRect)
                scrollbarhandleTween = engine::tween::punchScale(bar.handleRect->transform(), {-0.4f, -0.4f, 0}, 0.3f, 10, 1)
                                           .setEase(Ease::OutBounce)
                                           .setDelay(0.1f);
            if (scrollRect) scrollRect->setHorizontalScrollbar(&bar);
        }
        scrollbarLevels->gameObject().setActive(horizontalScrolling_);
    }
}

void LevelSelection::OnGalleryMoved() {
    Painting* painting = currentSelectedLevel.get();
    // Movement during the opening is ignored; otherwise choosing a painting that is still out of
    // view could close it before it has been brought in.
    if (duringTransition || !painting) return;
    const ScreensManager* s = screens();
    const MainCamera* camera = s ? s->mainCamera.get() : nullptr;
    if (!camera) return;
    // The painting stays open while its frame or at least one tile can be seen. It is closed once
    // none of them is in the camera's view.
    if (RendererExtensions::IsVisibleFrom(painting->transform(), *camera)) return;
    if (PaintThumbnail* tiles = painting->thumbnailImage.get(); tiles && tiles->gridLayoutGroup)
        for (engine::GameObject* tile : tiles->gridLayoutGroup->gameObject().children())
            if (RendererExtensions::IsVisibleFrom(tile->transform(), *camera)) return;
    hideSelectedLevel();
}

// Scrolls the wall to bring a painting to the middle. Scrolling by hand is off from the start
// until the move has completed, so that a drag does not pull against the tween.
engine::Routine LevelSelection::SnapTo(engine::Ref<engine::GameObject> target, float pDelay) {
    if (scrollRect) scrollRect->setEnabled(false);
    co_await engine::waitSeconds(pDelay);
    // Tested after the wait, as the wall may have been taken down during it. No tween will follow
    // on this path, so scrolling has to be turned back on here.
    if (!target || !content || !scrollRect) {
        if (scrollRect) scrollRect->setEnabled(true);
        co_return;
    }
    // Widgets created in this frame may not have been laid out yet; their positions are read just
    // below.
    engine::Canvas::forceUpdateCanvases(scene());
    engine::Transform& view = scrollRect->transform();
    const float contentX = view.inverseTransformPoint(content->transform().position()).x;
    const float targetX = view.inverseTransformPoint(target->transform().position()).x;
    contentPanelTween.kill();
    engine::ScrollRect* scroll = scrollRect.get();
    // The difference does not depend on the current scroll, since content and target move
    // together: content at -200 with the target at 500 gives -700, and so does 0 with 700.
    contentPanelTween = engine::tween::anchoredMoveXTo(content->transform(), contentX - targetX, 0.5f)
                            .onComplete([scroll] { scroll->setEnabled(true); });
}

// ---- after a level, and erasing a painting ----

void LevelSelection::RevealPainting(int pPaintingId, const PaintingStructClass& pPaintingStructFinished) {
    PaintingsSO* db = database();
    PlayerInfo* player = profile();
    ScreensManager* s = screens();
    if (db && player && player->isPaintingFinished(*db, pPaintingStructFinished.id - 1) && s)
        if (PaintingSaveData* progress = db->GetPaintingSaveData())
            progress->SetDonePainting(s->currentPaintingStruct.id - 1, true, false);
    if (s && s->TopUI && player) {
        // The pending experience is paid once: a later return (a level left
        // without a win) must not pay it again.
        const int pending = player->sardineToAddTmp;
        player->sardineToAddTmp = 0;
        s->TopUI->addSardine(pending);
    }
    Painting* widget = nullptr;
    for (auto& each : listOfPainting)
        if (each && each->paintingStruct.id == pPaintingId) widget = each.get();
    // The experience above is paid before this exit, so it is not lost when the painting is not on
    // the wall.
    if (!widget) return;
    // Running tweens are stopped before new ones are added, so that the punches start from a
    // widget that nothing else is moving.
    engine::tween::killTweensOf(widget->transform());
    if (db && db->IsPaintingFinished(widget->paintingStruct)) {
        if (victoryGFX) {
            victoryGFX->gameObject().setActive(true);
            victoryGFX->play();
        }
        engine::tween::punchRotation(widget->transform(), {0, 180, 0}, 0.5f, 10, 1).setDelay(1.5f);
        // The effects follow one another: the scale punch runs from 1.3 s to 1.5 s, then the turn
        // from 1.5 s to 2 s. The delay of 2 given to SelectPainting lets the highlight begin after
        // both.
        engine::tween::punchScale(widget->transform(), {0.1f, 0.1f, 0}, 0.2f, 10, 1).setDelay(1.3f);
    }
    SelectPainting(*widget, 2);
}

void LevelSelection::RestartCurrentPainting() {
    ScreensManager* s = screens();
    if (s && s->rotateButton) s->rotateButton->gameObject().setActive(false);
    Painting* painting = currentSelectedLevel.get();
    if (!painting) return;
    // The loop walks a copy of the child list, because destroying a tile may change the list
    // itself.
    if (PaintThumbnail* tiles = painting->thumbnailImage.get(); tiles && tiles->gridLayoutGroup)
        for (engine::GameObject* tile : std::vector<engine::GameObject*>(tiles->gridLayoutGroup->gameObject().children()))
            engine::destroy(tile);
    if (painting->isRotated) painting->cancelRotation();
    PaintingsSO* db = database();
    // Progress is erased before the thumbnail is rebuilt, so that the new tiles are made from the
    // erased state.
    if (PlayerInfo* player = profile(); player && db) player->RestartPainting(*db, painting->paintingStruct.id - 1);
    painting->initThumbnailImage(painting->paintingStruct, -1);
    if (painting->frameImage) {
        painting->frameImage->sprite = backgroundEmptyFrameSprite;
        painting->frameImage->fillCenter = painting->paintingStruct.levelsStruct.size() == 1;
        painting->frameImage->color = engine::Color::white();
    }
    if (painting->shadow) painting->shadow->setActive(false);
    if (painting->unknownGo) painting->unknownGo->setActive(true);
    currentLevelTween.kill();
    // Read after cancelRotation, so the flip ends at the unrotated pose. The painting is set to
    // half a turn and springs back to this angle in one second.
    const engine::Vec3 rotation = painting->transform().localEulerAngles;
    painting->transform().localEulerAngles = {0, 180, 0};
    currentLevelTween = engine::tween::rotateTo(painting->transform(), rotation, 1).setEase(Ease::OutElastic);
}

// ---- the photo tab's random level picture ----

void LevelSelection::createANewPainting() {
    const LocalInfo* local = DataContext::current().localInfo;
    const PaintingsSO* basic = local ? local->basicPaintingSo.get() : nullptr;
    if (!paintedImage || !basic || basic->listOfPainting.empty()) return;
    paintedImage->gameObject().setActive(true);
    std::vector<int> finished;
    for (int i = 0; i < basic->GetNumberOfPainting(); ++i)
        if (basic->hasFinishThisLevel(i)) finished.push_back(i);
    engine::RandomSource& rng = DataContext::current().randomSource();
    // The upper bound is the list's size, so range has to leave it out: three finished entries
    // draw from 0 to 2. With none finished, the first painting is used.
    int index = finished.empty() ? 0 : finished[static_cast<std::size_t>(rng.range(0, static_cast<int>(finished.size())))];
    // GetNumberOfPainting and the list's length are separate values; the index is held to the list
    // that is read next.
    index = std::min(index, static_cast<int>(basic->listOfPainting.size()) - 1);
    const PaintingStructClass& painting = basic->listOfPainting[static_cast<std::size_t>(index)];
    if (painting.levelsStruct.empty()) return;
    const auto& level =
        painting.levelsStruct[static_cast<std::size_t>(rng.range(0, static_cast<int>(painting.levelsStruct.size())))];
    createALevel(level, *paintedImage);
}

void LevelSelection::createALevel(const LevelStructClass& levelStruct, engine::Image& pimage) {
    // Without columns the row count below would divide by zero, and without slots there is nothing
    // to paint.
    if (levelStruct.numberOfColumns <= 0 || levelStruct.slots.empty()) {
        engine::Log::error("createALevel: level " + std::to_string(levelStruct.id) + " has no cells to draw");
        return;
    }
    const int columns = levelStruct.numberOfColumns;
    // Slots that do not fill a last row are left out: 103 slots in 10 columns make 10 rows.
    const int rows = static_cast<int>(levelStruct.slots.size()) / columns;
    if (rows <= 0) return;
    // Each cell takes 20 units, so a level of 10 columns and 12 rows makes the image 200 by 240.
    if (paintedImage) paintedImage->transform().sizeDelta = {columns * 20.0f, rows * 20.0f};
    if (paintedImage && !paintedImage->gameObject().children().empty()) {
        if (auto* frame = paintedImage->gameObject().children().front()->getComponent<engine::Image>()) {
            if (const PlayerInfo* player = profile())
                frame->sprite = UiSprites::of(scene()).get(player->getCurrentTheme().frameSprite);
            frame->fillCenter = false;
        }
    }
    auto texture = std::make_shared<engine::Texture2D>(columns, rows);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            // A slot is a character whose distance from '0' is its place in the colour list: '3'
            // takes colors[3]. Anything before '0' or past the list's end is painted white.
            const int digit = levelStruct.slots[static_cast<std::size_t>(r * columns + c)] - '0';
            const engine::Color color = digit >= 0 && static_cast<std::size_t>(digit) < levelStruct.colors.size()
                                            ? levelStruct.colors[static_cast<std::size_t>(digit)]
                                            : engine::Color::white();
            // The rows are turned over: in a level of 12 rows, slot row 0 goes to texture row 11
            // and slot row 11 to texture row 0.
            texture->setPixel(c, rows - 1 - r, color);
        }
    // The texture has one pixel per cell and is shown much larger; point filtering keeps the cells
    // as sharp squares where smoothing would blur them together.
    texture->filterMode = engine::FilterMode::Point;
    texture->apply();
    pimage.sprite = engine::Sprite::create(texture, engine::Vec2{0.5f, 0.5f});
    pimage.preserveAspect = true;
}
