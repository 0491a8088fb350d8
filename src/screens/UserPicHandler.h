#pragma once

#include <filesystem>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"

// The player's picture on the account card: a tap shows the next of the
// built-in pictures "IconUser/pic_<n>", round to the first.
class UserPicHandler : public engine::Component {
public:
    engine::Ref<engine::Image> userPic;
    int picID = 0;
    int idCount = 3;
    std::filesystem::path picturesFolder;  // the game's pictures ("<assets>/sprites")

    void iterateThroughPicIDs();
    void LoadPicture(int index);
};
