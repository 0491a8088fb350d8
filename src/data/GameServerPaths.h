#pragma once

#include <string>
#include <string_view>

// Every path the game asks of its server for content and pages, in one table.
// Each is an address below the one host setting (GameServer::url); a number
// in a path is written in decimal without leading zeros. A negative number
// names nothing: its path is empty, and a call to an empty path fails at once.
//
// The level documents, the week, the shop and the texts keep their paths in
// Constants_quilmar, beside the addresses built from them.
class GameServerPaths {
public:
    static constexpr std::string_view KIT_ARCHIVES = "/quilmar/AssetBundle/Android/";
    static constexpr std::string_view NEWS = "/quilmar/News/";
    static constexpr std::string_view STORY_ARCHIVES = "/quilmar/Stories/Android/SimpleStory/";
    static constexpr std::string_view OTHER_GAMES = "/games/getAndroidGames.php";
    static constexpr std::string_view PRIVACY_POLICY = "/page/privacypolicy/";
    static constexpr std::string_view FAQ = "/doc/FAQ_ZKL.pdf";
    static constexpr std::string_view HOME = "/";

    // The content archive of kit (DezOva) n: "/quilmar/AssetBundle/Android/dezova<n>".
    static std::string dezova(int n);
    // The picture of event news id: "/quilmar/News/newsPicture<id>".
    static std::string newsPicture(int id);
    // The picture of secondary news id: "/quilmar/News/textnews_<id>".
    static std::string textNews(int id);
    // The story archive of weekly number n: "/quilmar/Stories/Android/SimpleStory/story<n>".
    static std::string story(int n);

    // `folder` followed by `name` and the number; empty for a negative number.
    static std::string numbered(std::string_view folder, std::string_view name, int number);
};
