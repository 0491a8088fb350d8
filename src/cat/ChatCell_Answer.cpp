/*
 * Fills an answer cell of the story chat: SetCat dresses its cat head with the main cat's current
 * pictures, and SetStoryCellButton ties its button to one painting of a story step. The pictures
 * are taken at the moment of the call, so a later change of the cat's look shows only after
 * another SetCat.
 */
#include "cat/ChatCell_Answer.h"

#include <string>

#include "cat/CatAvatar.h"
#include "cat/SimpleStoryData.h"
#include "cat/StorySubObject_PaintingWithValidation.h"
#include "data/PaintingsSO.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/texture/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

void ChatCell_Answer::SetCat() {
    const CatAvatar* main = CatAvatar::Instance;
    if (!main) return;
    // Pairs each image of the cell with the main cat's part it mirrors; either side may be null.
    const std::pair<engine::Image*, const engine::Ref<engine::Image>*> copies[] = {
        {CatHead.get(), &main->cat},        {CatHead_earLeft.get(), &main->earL}, {CatHead_earRight.get(), &main->earR},
        {CatHead_nose.get(), &main->nose},  {Collar.get(), &main->collar},        {Glasses.get(), &main->glasses},
        {Hat.get(), &main->hat}};
    // A missing source part clears the picture, so the cell does not keep one from an earlier
    // look.
    for (const auto& [image, source] : copies)
        if (image) image->sprite = *source ? (*source)->sprite : nullptr;
    for (engine::Image* image : {CatHead.get(), CatHead_earLeft.get(), CatHead_earRight.get(), CatHead_nose.get(),
                                 Glasses.get(), Hat.get(), Collar.get()}) {
        if (!image) continue;
        image->color = engine::Color::white();
        // A part without a picture is drawn as nothing, not as a white box.
        if (!image->sprite) {
            image->transform().sizeDelta = {0, 0};
            continue;
        }
        CatAvatar::SetNativeSize(*image);
    }
}

void ChatCell_Answer::SetStoryCellButton(const SimpleStoryData& data, int k) {
    StorySubObject_PaintingWithValidation* button = StoryStepPaintingButton.get();
    if (!button) return;
    // k is a position in the story's own painting list, not a painting id: with three paintings, 0
    // to 2 pass and 3 disables the button component.
    if (k < 0 || k >= static_cast<int>(data.paintingIDs.size())) {
        engine::Log::error("story " + std::to_string(data.ID) + " has no painting " + std::to_string(k));
        button->setEnabled(false);
        return;
    }
    const StoryPaintingData& painting = data.paintingIDs[static_cast<std::size_t>(k)];
    // Index and group are stored before the database check, so they are set even when the painting
    // turns out to be missing there.
    button->PaintingIndex = painting.paintingIDs;
    button->PaintingGroup = painting.PaintingGroup;
    const PaintingsSO* database = StorySubObject_PaintingWithValidation::getPaintingSO(painting.PaintingGroup);
    // The index must lie within the group's database; a database of 10 paintings takes 0 to 9.
    // Otherwise only the tap is switched off, and the component stays enabled.
    if (!database || painting.paintingIDs < 0 ||
        painting.paintingIDs >= static_cast<int>(database->listOfPainting.size())) {
        engine::Log::error("story " + std::to_string(data.ID) + ": painting " + std::to_string(painting.paintingIDs) +
                           " is past its database");
        if (auto* tap = button->gameObject().getComponent<engine::Button>()) tap->interactable = false;
        return;
    }
    // The painting state is played only while the cell is active in the hierarchy; an inactive
    // cell still keeps its index and group.
    if (gameObject().activeInHierarchy() && button->animator)
        button->animator->play(StorySubObject_PaintingWithValidation::PAINT_STATE);
}

void ChatCell_Answer::AfterVictoryUpdate() {
    if (StoryStepPaintingButton) StoryStepPaintingButton->AfterVictoryUpdate();
}
