#pragma once

#include <memory>
#include <string>

#include "data/GameServer.h"
#include "data/GameServerPaths.h"
#include "platform/core/Routine.h"

namespace engine {
class Scene;
class Sprite;
}  // namespace engine

// One picture of the game server's news folder, fetched and decoded as a
// sprite covering the whole texture, pivot at the centre. A reply that is
// not a picture fails like a lost connection.
class NewsPicture {
public:
    // `path`: GameServerPaths::newsPicture or ::textNews.
    NewsPicture(const GameServer& server, const std::string& path);

    engine::Routine fetch(engine::Scene& scene);

    bool ok() const { return sprite_ != nullptr; }
    const std::shared_ptr<engine::Sprite>& sprite() const { return sprite_; }
    const std::string& error() const { return error_; }
    const std::string& url() const { return url_; }

private:
    GameServer server_;
    std::string path_;
    std::string url_;
    std::shared_ptr<engine::Sprite> sprite_;
    std::string error_;
};
