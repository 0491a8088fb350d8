/*
 * Builds each numbered path through one helper, so the rule for negative numbers holds for them
 * all.
 */
#include "data/GameServerPaths.h"

std::string GameServerPaths::numbered(std::string_view folder, std::string_view name, int number) {
    // textNews(12) gives "/quilmar/News/textnews_12"; textNews(-1) gives "", which GameServer::url
    // refuses for lacking a leading slash.
    if (number < 0) return {};
    return std::string(folder) + std::string(name) + std::to_string(number);
}

std::string GameServerPaths::dezova(int n) { return numbered(KIT_ARCHIVES, "dezova", n); }
std::string GameServerPaths::newsPicture(int id) { return numbered(NEWS, "newsPicture", id); }
std::string GameServerPaths::textNews(int id) { return numbered(NEWS, "textnews_", id); }
std::string GameServerPaths::story(int n) { return numbered(STORY_ARCHIVES, "story", n); }
