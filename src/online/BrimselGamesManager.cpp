/*
 * Fetches the list of other games and brings the popup's buttons up one by one as their icons
 * arrive. start() hides the buttons and launches getBrimselvaneGames, which stores the title and
 * addresses and starts one LoadImage for each slot with an icon; a decoded icon ends in
 * buildTheButton. The title has to be stored before the icons are requested, because
 * buildTheButton reads it. A retry is a fresh routine started after a wait, while the old one
 * ends.
 */
#include "online/BrimselGamesManager.h"

#include "board/Constants_quilmar.h"
#include "cat/CatAvatar.h"
#include "data/GameServerPaths.h"
#include "online/BrimselGameButton.h"
#include "online/BrimselGamesList.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/net/WebRequest.h"
#include "platform/texture/Png.h"
#include "platform/texture/Sprite.h"
#include "platform/texture/Texture2D.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

void BrimselGamesManager::start() {
    title.clear();
    // Same length as MoreGameButtons, so one isSlot check covers both vectors when the addresses
    // are stored; adding buttons after this point would break that.
    moreGameUrl.assign(MoreGameButtons.size(), std::string());
    for (const auto& button : MoreGameButtons)
        if (button) button->setActive(false);
    startRoutine(getBrimselvaneGames(0));
}

engine::Routine BrimselGamesManager::getBrimselvaneGames(int randomint) {
    co_await engine::waitSeconds(1);
    if (server.offline()) {
        engine::Log::info("other games: no game server, no list");
        co_return;
    }
    ServerCall call(server, GameServerPaths::OTHER_GAMES);
    co_await call.send(scene());
    engine::Log::info(std::string("other games: ") + engine::toString(call.result()) + " " +
                      std::to_string(call.responseCode()));
    // Only a connection error leads to another attempt. The other two failures end the routine,
    // and the buttons stay hidden.
    switch (call.result()) {
        case engine::WebResult::ConnectionError:
            startRoutine(launchOneRoutine());
            co_return;
        case engine::WebResult::ProtocolError:
            engine::Log::warning("ERROR :" + call.error() + " / " + std::to_string(call.responseCode()) +
                                 std::to_string(randomint));
            co_return;
        case engine::WebResult::DataProcessingError:
            engine::Log::warning("erreur : " + call.error() + " / " + std::to_string(call.responseCode()) +
                                 std::to_string(randomint));
            co_return;
        default:
            break;
    }
    if (const std::string refusal = call.textRefusal(); !refusal.empty()) {
        engine::Log::warning("other games: " + refusal);
        co_return;
    }
    const BrimselGamesList list = BrimselGamesList::read(call.text(), Constants_quilmar::GAME_NAME);
    if (!list.parsed) co_return;
    if (!list.title.empty()) title = list.title;
    // Bounded by the slots and by the buttons present, so a popup with fewer than three buttons
    // simply shows fewer games.
    for (int b = 0; b < BrimselGamesList::SLOTS && isSlot(b); ++b) {
        const BrimselGamesList::Slot& slot = list.slots[static_cast<std::size_t>(b)];
        // Stored before the icon is requested, so a button already has its address when it
        // appears.
        if (!slot.url.empty()) moreGameUrl[static_cast<std::size_t>(b)] = slot.url;
        if (!slot.icon.empty()) startRoutine(LoadImage(slot.icon, b));
    }
}

engine::Routine BrimselGamesManager::launchOneRoutine() {
    co_await engine::waitSeconds(RETRY_SECONDS);
    // The count tells the attempts apart in the warnings: 0 for the first, 1 after the first
    // retry.
    ++routineIndex;
    startRoutine(getBrimselvaneGames(routineIndex));
}

// The address is taken by value because this routine outlives the caller's local list; a reference
// would dangle after the first wait.
engine::Routine BrimselGamesManager::LoadImage(std::string pUrl, int pId) {
    engine::WebRequest request = engine::WebRequest::get(pUrl);
    request.setMaxBytes(MAX_ICON_BYTES);
    co_await request.send(scene());
    std::string outcome = engine::toString(request.result());
    if (request.result() == engine::WebResult::Success) {
        engine::PngDecodeResult picture = engine::decodePng(request.data());
        if (picture) {
            engine::Log::info("other games: icon " + pUrl + " " + outcome);
            buildTheButton(std::make_shared<engine::Texture2D>(std::move(*picture.texture)), pId);
            co_return;
        }
        // A download that arrives but does not decode takes the same path as a failed one: it is
        // logged, then tried again after the wait.
        outcome = "not a picture: " + picture.error;
    } else if (!request.error().empty()) {
        outcome += ": " + request.error();
    }
    engine::Log::warning("other games: icon " + pUrl + " failed (" + outcome + "); again in 300 s");
    co_await engine::waitSeconds(RETRY_SECONDS);
    // There is no limit on attempts; only a decoded picture ends the chain.
    startRoutine(LoadImage(std::move(pUrl), pId));
}

void BrimselGamesManager::buildTheButton(std::shared_ptr<engine::Texture2D> texture, int index) {
    if (!isSlot(index) || !texture) return;
    const auto i = static_cast<std::size_t>(index);
    engine::GameObject* button = MoreGameButtons[i].get();
    if (!button) return;
    button->setActive(true);
    // This index is what the button later uses to look up its address in moreGameUrl, so it must
    // match the slot.
    if (auto* game = button->getComponent<BrimselGameButton>()) game->index = index;
    if (i < MoreGameImage.size() && MoreGameImage[i]) MoreGameImage[i]->sprite = engine::Sprite::create(std::move(texture));
    // One name is known for sure: the featured game's, on the button it sits on.
    if (i < moreGameTitle.size() && moreGameTitle[i]) moreGameTitle[i]->text = index == 0 ? title : std::string();
}

void BrimselGamesManager::showMoreGamesGroup(bool needToShow) {
    if (MoreGamesPopup) MoreGamesPopup->setActive(needToShow);
    // The cat takes no clicks while the popup is open and takes them again once it closes.
    if (CatAvatar::Instance) CatAvatar::Instance->isClickable = !needToShow;
}
