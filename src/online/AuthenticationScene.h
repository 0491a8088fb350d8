#pragma once

#include <string>

class AuthenticationManager;
class UiBuild;

namespace engine {
class GameObject;
class Storage;
}  // namespace engine

// The sign-in manager as the scene holds it: its object with the main-thread
// queue, the connect button, the signed-in panel and the waiting circle
// inside `holder` (the title screen's corner), the game's neighbours, and the
// cloud back end of this run opened on `storage` for `serverHost`.
AuthenticationManager& buildAuthentication(UiBuild& ui, engine::GameObject& holder, const engine::Storage& storage,
                                           const std::string& serverHost);
