#pragma once

#include "platform/core/GameObject.h"

class NewsWithSubText;
class UiBuild;

namespace NewsPopupBuild {

// The separate news popup (PopupManager::popupNews), hidden: the news
// picture over most of it, a close button and a button to the news page,
// both bound to the panel's NewsWithSubText.
NewsWithSubText& build(UiBuild& ui, engine::GameObject& canvas);

}  // namespace NewsPopupBuild
