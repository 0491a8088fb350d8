#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class StorySubObject_PaintingWithValidation;
struct SimpleStoryData;

namespace engine {
class Image;
}

// The player's answer in the story chat: the player's cat head and the
// painting button of the story painting won.
class ChatCell_Answer : public engine::Component {
public:
    engine::Ref<engine::Image> CatHead, CatHead_earLeft, CatHead_earRight, CatHead_nose, Collar, Glasses, Hat;
    engine::Ref<StorySubObject_PaintingWithValidation> StoryStepPaintingButton;

    // Copies the main cat's head.
    void SetCat();
    // Binds the painting button to story painting k; a story without that
    // painting, or a painting its database lacks, turns the button off.
    void SetStoryCellButton(const SimpleStoryData& data, int k);
    void AfterVictoryUpdate();
};
