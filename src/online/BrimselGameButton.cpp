/*
 * Opens the address that the manager holds at this button's index; without a manager, a valid
 * index or an address the tap does nothing.
 */
#include "online/BrimselGameButton.h"

#include "online/BrimselGamesManager.h"
#include "platform/app/Application.h"

void BrimselGameButton::openMoreGameUrl() {
    if (!brimselGamesManager || index < 0 || static_cast<std::size_t>(index) >= brimselGamesManager->moreGameUrl.size())
        return;
    const std::string& address = brimselGamesManager->moreGameUrl[static_cast<std::size_t>(index)];
    if (!address.empty()) engine::Application::openURL(address);
}
