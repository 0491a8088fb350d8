#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Label.h"
#include "screens/leaderBoardElement.h"

class CatAvatar;

// One row of the leaderboards: rank, name, score and a small copy of the
// row's cat, made at the row's first fill and kept while the row is pooled.
class scoreElement : public engine::Component {
public:
    engine::Ref<engine::Label> grade, name, score;
    engine::Ref<CatAvatar> avatar;
    engine::Ref<engine::GameObject> imageGo;
    leaderBoardElement element;
    engine::Ref<engine::GameObject> playerImage;

    void init(const leaderBoardElement& pelement, bool isMadnessInitiated);

    // The score as the row writes it: points on the madness board, minutes and seconds otherwise.
    static std::string scoreText(double score, bool isMadnessInitiated);

private:
    void makeAvatar();
};
