#pragma once

#include <array>
#include <string>
#include <string_view>

// The maker's other games as the game server lists them, read into what the
// popup's three buttons show: button 0 the featured game (the first entry
// that is not this game), buttons 1 and 2 the two later games whose tags
// share most with this game's own. The reply is one character, then an XML
// document whose `game` elements carry name, url, icon and tags attributes,
// name first.
struct BrimselGamesList {
    struct Slot {
        std::string icon;  // empty: no button (nothing to show on it)
        std::string url;   // empty: a tap opens nothing
    };
    static constexpr int SLOTS = 3;

    bool parsed = false;  // false: the reply gave nothing to show (why is logged)
    std::string title;    // the featured game's name
    std::array<Slot, SLOTS> slots;

    // A pure function of the reply's text: no state, no downloads. Entries whose
    // first attribute is not `name` are skipped, and so are icon and game
    // addresses that are not http(s).
    static BrimselGamesList read(std::string_view reply, std::string_view gameName);
};
