#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "board/Constants_quilmar.h"
#include "data/PaintingStructClass.h"

// The painting database of one painting group. The fields are the saved form;
// the counting, star, experience and gallery arithmetic sits beside them.
class PaintingsSO {
public:
    virtual ~PaintingsSO() = default;

    std::string textKey;
    std::string groupDifficultyTextKey;
    std::string galleryTextKey;
    std::int32_t numberOfPaintingPerGallery = 0;
    std::int32_t numberOfDifficulties = 0;
    std::int32_t numberOfGalleries = 0;
    std::int32_t numberOfPaintingLineOnGallery = 0;
    float defaultPaintingPixelSize = 0;
    float selectedPaintingPixelSize = 0;
    Constants_quilmar::PAINTING_GROUP paintingGroup = Constants_quilmar::BASIC_PAINTING;
    std::vector<PaintingStructClass> listOfPainting;
    // Cached counts, not saved.
    std::int32_t numberOfPaintingDone = 0;
    std::int32_t numberOfStars = 0;
};
