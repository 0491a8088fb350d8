// The board's colours on screen: the colour wave, the clue punches, the
// colour-blind guides, the camera background and the board's own tweens.
#include "board/Board.h"
#include "board/BoardPool.h"
#include "board/BoardUI.h"
#include "board/pencilToggleManager.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"

namespace {

// Stands in for the wave colour when the index is negative during a madness run; outside one, the
// current background colour is used.
constexpr engine::Color MADNESS_ERASER_WAVE{0.8f, 0.8f, 0.8f, 1};

}  // namespace

void Board::onEnable() { ClearAllTweens(); }

// The banner wave's tween has its own handle outside listOfBoardTweens, so clearing the list does
// not reach it and it has to be killed separately.
void Board::onDisable() {
    ClearAllTweens();
    waveBannerTween.kill();
}

// Tweens registered here end together when the board is enabled or disabled; the list keeps their
// handles until ClearAllTweens.
void Board::AddTweenToList(const engine::Tween& tween) { listOfBoardTweens.push_back(tween); }

void Board::ClearAllTweens() {
    for (engine::Tween& tween : listOfBoardTweens) tween.kill();
    listOfBoardTweens.clear();
}

// Missing player data counts as colour-blind mode off. The false argument leaves the cells as they
// are, so only the pencils and the guides are refreshed.
void Board::finishBuild() {
    ++boardBuild;
    placeSeasonObjects();
    // The guides follow the palette just parsed.
    UpdateBlindModeSlots(services.playerData && services.playerData->colorBlind(), false);
}

// ---------------------------------------------------------------- colour wave

void Board::changeBannerBackgroundColor(int index, const LevelStructClass& level, bool changeTopColor) {
    engine::GameObject& wave = Spawn(waveColor);
    if (engine::GameObject* parent = waveColorParent.get()) wave.setParent(parent, false);
    wave.setAsLastSibling();
    engine::Image* image = wave.getComponent<engine::Image>();
    engine::Color colour = image ? image->color : engine::Color::white();

    BoardUI* ui = boardUI.get();
    const std::vector<engine::Color>& colours = isRandomPro() ? randomColors : level.colors;
    // A negative index means the eraser. An index past the end of the palette or of the pencil
    // list matches neither branch: with 3 colours, index 3 leaves the wave its own image colour
    // (white without an image), and that colour still goes on to the banner below.
    if (index < 0) {
        colour = isMadnessRun() ? MADNESS_ERASER_WAVE : backgroundColors[backgroundIndexOrZero(currentBackgroundColor)];
        if (pencilToggleManager* eraser = ui ? ui->erasertoggle.get() : nullptr)
            wave.transform().setPosition(eraser->transform().position());
    } else if (ui && index < static_cast<int>(colours.size()) &&
               index < static_cast<int>(ui->listOfTogglePencils.size())) {
        colour = colours[index];
        if (pencilToggleManager* pencil = ui->listOfTogglePencils[index].get()) {
            wave.transform().setPosition(pencil->transform().position() + engine::Vec3{0, 0.05f, 0});
            pencil->setColor(colour);
        }
    }
    if (image) image->color = colour;

    // A wave cut short ends at once (background coloured, wave back in the
    // pool): stopped where it stood, every quick change of colour would leave
    // one more wave on screen until the level ends.
    waveBannerTween.kill(true);
    // The tween grows from whatever scale the wave has at that moment, so the start size is set
    // here: x and y go from 0.5 to 10 while z keeps its value.
    wave.transform().localScale = {0.5f, 0.5f, wave.transform().localScale.z};
    // Completion comes later, so the callback looks the wave up again through a Ref and does
    // nothing if it yields null.
    engine::Ref<engine::GameObject> waveRef(&wave);
    waveBannerTween = engine::tween::scaleTo(wave.transform(), {10, 10, wave.transform().localScale.z}, 1)
                          .setEase(engine::Ease::InSine)
                          .onComplete([this, waveRef] {
                              if (engine::GameObject* w = waveRef.get()) ChangeBannerBackgroundColor(*w);
                          });

    // The banner takes the colour at once, whereas the background image normally waits until the
    // wave has finished growing.
    if (ui) ui->ChangeBackgroundColor(colour);
    if (changeTopColor) {
        if (isMadnessRun()) {
            for (const auto& top : madnessTopBackground)
                if (engine::Image* topImage = top.get()) topImage->color = colour;
        } else if (engine::Image* top = backgroundTop.get()) {
            top->color = colour;
        }
    }
    // On an inactive board the background is coloured now instead of waiting for the wave's
    // completion callback.
    if (!gameObject().activeInHierarchy())
        if (engine::Image* background = backgroundAndroidIOS.get()) background->color = colour;
}

// Runs when a wave completes, including one completed early by kill(true). The colour must be read
// before the wave goes back to the pool, which may then hand it out again.
void Board::ChangeBannerBackgroundColor(engine::GameObject& wave) {
    if (engine::Image* background = backgroundAndroidIOS.get())
        if (const engine::Image* image = wave.getComponent<engine::Image>()) background->color = image->color;
    BoardPool::give(&wave);
}

// ---------------------------------------------------------------- clues

void Board::PunchNumbers(int index) {
    // Each list is in palette order, so one index reaches the clue of the same colour in every
    // line and column. Lists too short for the index and null entries are skipped.
    for (const NumberLists* lists : {&lineArrayListNumbers, &columnArrayListNumbers})
        for (const auto& list : *lists) {
            if (index < 0 || index >= static_cast<int>(list.size())) continue;
            Number* number = list[index].get();
            if (!number) continue;
            // A tween stopped midway leaves the clue at an in-between size, and a punch swings
            // around the size it starts from. Ending the old tweens and restoring initScale first
            // keeps quick repeated punches from shifting the clue's size for good.
            number->transformTween.kill();
            number->transformScaleTween.kill();
            engine::tween::killTweensOf(number->transform());
            number->transform().localScale = number->initScale;
            AddTweenToList(engine::tween::punchScale(number->transform(), {0.3f, 0.3f, 0.3f}, 0.2f, 10, 1));
        }
}

// ---------------------------------------------------------------- colour-blind mode

void Board::UpdateBlindModeSlots(bool pValue, bool SlotNeedToBeUpdated) {
    if (SlotNeedToBeUpdated)
        for (const auto& row : slotBoard)
            for (const auto& ref : row)
                if (Slot* slot = ref.get()) slot->SetBlindMode(pValue);
    if (BoardUI* ui = boardUI.get())
        for (const auto& ref : ui->listOfTogglePencils)
            if (pencilToggleManager* pencil = ref.get()) pencil->SetColorBlind(pValue);

    // The loop runs over all MAX_COLORS guides, not just those in use, so guides left on by a
    // palette with more colours are switched off. With numberOfColorMax at 3, guides 0 to 2 follow
    // pValue and the rest are hidden.
    for (int i = 0; i < MAX_COLORS; ++i) {
        const bool shown = pValue && i < numberOfColorMax;
        if (engine::GameObject* vertical = verticalDaltonienObjects[i].get()) vertical->setActive(shown);
        if (engine::GameObject* horizontal = horizontalDaltonienObjects[i].get()) {
            horizontal->setActive(shown);
            // With four colours the last band is the board's edge: no line of its own.
            if (auto* image = horizontal->getComponent<engine::Image>())
                image->color = i == 3 && numberOfColorMax == 4 ? engine::Color::white().withAlpha(0)
                                                               : engine::Color::white();
        }
    }
}

// ---------------------------------------------------------------- background

void Board::SwitchBackgroundColor() {
    if (backgroundColors.empty()) return;
    // A positive maxBackgroundColor limits the cycle but never beyond the list: a limit of 3 with
    // 5 colours gives 0, 1, 2, 0, while a limit of 0 uses all 5. The empty check above guarantees
    // a count of at least 1, so index 0 is valid.
    const int count = std::min<int>(maxBackgroundColor > 0 ? maxBackgroundColor : static_cast<int>(backgroundColors.size()),
                                    static_cast<int>(backgroundColors.size()));
    // The comparison also sends an index already beyond the count back to 0, so the lookup below
    // stays in range.
    currentBackgroundColor = currentBackgroundColor + 1 >= count ? 0 : currentBackgroundColor + 1;
    if (playServices.profile) playServices.profile->storeBackgroundIndex(currentBackgroundColor);
    if (services.screens) services.screens->setCameraBackgroundColor(backgroundColors[currentBackgroundColor]);
}
