#include "screens/UserPicHandler.h"

#include <string>

#include "platform/core/GameObject.h"
#include "screens/UiSprites.h"

void UserPicHandler::iterateThroughPicIDs() {
    picID = picID + 1 >= idCount ? 0 : picID + 1;
    LoadPicture(picID);
}

void UserPicHandler::LoadPicture(int index) {
    const std::string name = "IconUser/pic_" + std::to_string(index);
    // A picture that is not built in leaves the shown one.
    if (!userPic || !std::filesystem::exists(picturesFolder / (name + ".png"))) return;
    userPic->sprite = UiSprites::of(scene()).get(name);
}
