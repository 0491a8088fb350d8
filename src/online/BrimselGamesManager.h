#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/GameServer.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace engine {
class GameObject;
class Image;
class Label;
class Texture2D;
}  // namespace engine

// The popup of the maker's other games: the list is fetched from the game
// server a second after the first frame, and each game button appears once
// its icon has arrived. A refused connection tries the list again 300 s
// later; a failed icon is tried again every 300 s. The object stays active
// so the routines keep running while the popup is closed.
class BrimselGamesManager : public engine::Component {
public:
    static constexpr double RETRY_SECONDS = 300;
    // An icon is a small picture; a larger reply is refused, not decoded.
    static constexpr std::uint64_t MAX_ICON_BYTES = 1u << 20;

    std::vector<engine::Ref<engine::Label>> moreGameTitle;
    std::vector<engine::Ref<engine::GameObject>> MoreGameButtons;
    std::vector<engine::Ref<engine::Image>> MoreGameImage;
    std::vector<std::string> moreGameUrl;
    std::string title;
    engine::Ref<engine::GameObject> MoreGamesPopup;
    int routineIndex = 0;

    GameServer server;  // where the list comes from; offline: no list, no retry

    engine::Routine getBrimselvaneGames(int randomint);
    engine::Routine launchOneRoutine();
    engine::Routine LoadImage(std::string pUrl, int pId);
    void buildTheButton(std::shared_ptr<engine::Texture2D> texture, int index);
    void showMoreGamesGroup(bool needToShow);

protected:
    void start() override;

private:
    bool isSlot(int index) const { return index >= 0 && static_cast<std::size_t>(index) < MoreGameButtons.size(); }
};
