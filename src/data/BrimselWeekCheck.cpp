/*
 * Runs the weekly check as a coroutine: one server reply is split at underscores into a week and a
 * year, and the week then drives a second call for that week's shop list. Progress marks go to the
 * content manager's event log. Every step works on its own, so a reply with an unusable week can
 * still set the year. The re-download entry is separate and shares no state with the check.
 */
#include "data/BrimselWeekCheck.h"

#include <charconv>
#include <optional>
#include <string_view>
#include <vector>

#include "board/Constants_quilmar.h"
#include "data/ContentManager.h"
#include "data/DataContext.h"
#include "data/LocalInfo.h"
#include "data/PlayerInfo.h"
#include "platform/core/Log.h"
#include "platform/formats/XmlDocument.h"
#include "platform/storage/Storage.h"

namespace {

void appendLog(const std::string& marker) {
    if (ContentManager* content = ContentManager::instance; content && content->events.appendLog)
        content->events.appendLog(marker);
}

// Trims blanks, then demands that the whole rest is a number: " 12\n" gives 12, while "12a", "+5",
// blank text and values too large for int give nothing.
std::optional<int> decimal(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
    int value = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

// Splits at '_' and drops empty pieces, so "7__2024" and "_7_2024" both give "7" and "2024".
std::vector<std::string> piecesOf(const std::string& text) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    // The bound includes size() because a trailing '_' leaves start there; substr then yields an
    // empty piece and the loop ends.
    while (start <= text.size()) {
        const std::size_t cut = text.find('_', start);
        std::string piece = text.substr(start, cut == std::string::npos ? std::string::npos : cut - start);
        if (!piece.empty()) pieces.push_back(std::move(piece));
        if (cut == std::string::npos) break;
        start = cut + 1;
    }
    return pieces;
}

}  // namespace

engine::Routine BrimselWeekCheck::checkBrimselWeek(engine::Scene& scene, GameServer server) {
    appendLog("<w>CWStart<w>");
    ServerCall call(server, Constants_quilmar::PATH_GET_WEEK_AND_YEAR);
    co_await call.send(scene);
    if (!call.ok()) {
        appendLog("<w>CWError" + call.error() + "<w>");
        co_return;
    }
    appendLog("<w>CWNoError0<w>");
    const std::vector<std::string> pieces = piecesOf(call.text());

    std::optional<int> week = pieces.empty() ? std::nullopt : decimal(pieces[0]);
    // The debug week replaces only a week that was read; it does not stand in for an unreadable
    // one.
    if (week && Constants_quilmar::DEBUG_UPDATE_BRIMSEL_LEVEL && Constants_quilmar::DEBUG_BRIMSEL_WEEK != -1)
        week = Constants_quilmar::DEBUG_BRIMSEL_WEEK;
    if (week) {
        if (PlayerInfo* profile = DataContext::current().profile) profile->setCurrentWeek(*week);
        co_await checkOnLineShop(scene, server, *week);
    } else if (!pieces.empty()) {
        engine::Log::warning("week check: '" + pieces[0] + "' is not a week number");
    }
    // With "12_2024" the profile stores 2024 - 2013 = 11.
    if (pieces.size() >= 2)
        if (std::optional<int> year = decimal(pieces[1]))
            if (PlayerInfo* profile = DataContext::current().profile) profile->currentYear = *year - 2013;
}

engine::Routine BrimselWeekCheck::checkOnLineShop(engine::Scene& scene, GameServer server, int week) {
    ServerCall call(server, Constants_quilmar::PATH_ONLINE_SHOP);
    co_await call.send(scene);
    LocalInfo* settings = DataContext::current().localInfo;
    if (!call.ok() || !settings) co_return;
    // Tested before parsing, so an error reply empties the list even when it is not XML.
    if (call.text().find("Error") != std::string::npos) {
        settings->listOfItemOnlineShop = {};
        co_return;
    }
    const engine::XmlDocument document = engine::XmlDocument::parse(call.text());
    if (!document.ok()) {
        engine::Log::error("online shop list kept: the shop document does not parse: " + document.error());
        co_return;
    }
    // Week 12 selects the first week_12 element at any depth.
    const engine::XmlElement element = document.selectFirst("//week_" + std::to_string(week));
    settings->listOfItemOnlineShop = element.valid() ? element.childNodeTexts() : std::vector<std::string>{};
}

void BrimselWeekCheck::RedownloadAllLevels(engine::Storage& storage, ContentManager& content) {
    if (storage.isFolder(STORY_DATA_FOLDER)) (void)storage.removeFolder(STORY_DATA_FOLDER);
    content.RedownloadAllPaintingsSO();
}
