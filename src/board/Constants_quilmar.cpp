/*
 * Settles the server addresses and ad unit ids once and serves them unchanged afterwards, next to
 * stateless lookups for names, board sizes and star limits. A configuration is checked by
 * configure and parked in requested(); the first accessor call makes settled() build every address
 * from it, or from the environment if none was parked. From then on settledFlag makes configure
 * refuse, so two readers can't see different hosts.
 */
#include "board/Constants_quilmar.h"

#include <atomic>
#include <cstdlib>
#include <optional>

#include "data/GameServerPaths.h"
#include "platform/core/Log.h"

namespace {

using C = Constants_quilmar;

// Everything that depends on configuration, built once at the first read.
struct Settled {
    std::string serverHost;
    std::string basicGallery, yearPaintings, frescoPainting, weekPainting, storyPaintings, weekAndYear, onlineShop,
        textDatabase, storyDatabase, nextBrimsel, gamesAndroid, gamesIos, brimselWeek, brimsel, brimselByWeek;
    std::string bannerAndroid, bannerIos, interstitialAndroid, interstitialIos;
};

// Empty until configure accepts something, which is how settled() knows to fall back to the
// environment. Being a function-local static, it is constructed on first use, so a call during
// another file's static initialisation still finds it ready.
std::optional<C::Configuration>& requested() {
    static std::optional<C::Configuration> configuration;
    return configuration;
}

// Kept apart from the values so that configure can ask whether they are fixed without calling
// settled(), which would itself fix them.
std::atomic<bool>& settledFlag() {
    static std::atomic<bool> flag{false};
    return flag;
}

// The language runs the initialiser of a local static once, even when several threads arrive
// together; the others wait for it. The values are never written again, so the references handed
// out stay valid and can be read without a lock.
const Settled& settled() {
    static const Settled values = [] {
        // Raised before the request is read, so a configure call that comes later is refused
        // instead of being accepted and having no effect.
        settledFlag().store(true);
        const C::Configuration c = requested() ? *requested() : C::Configuration::fromEnvironment();
        const std::string& h = c.serverHost;
        // Without a host there is no address at all, rather than a bare path.
        auto at = [&h](std::string_view path) { return h.empty() ? std::string() : h + std::string(path); };
        Settled s;
        s.serverHost = h;
        s.basicGallery = at(C::PATH_GET_BASIC_GALLERIE);
        s.yearPaintings = at(C::PATH_GET_YEAR_PAINTINGS);
        s.frescoPainting = at(C::PATH_GET_FRESCO_PAINTING);
        s.weekPainting = at(C::PATH_GET_WEEK_PAINTING);
        s.storyPaintings = at(C::PATH_GET_STORY_PAINTINGS);
        s.weekAndYear = at(C::PATH_GET_WEEK_AND_YEAR);
        s.onlineShop = at(C::PATH_ONLINE_SHOP);
        s.textDatabase = at(C::PATH_TEXT_DATABASE);
        s.storyDatabase = at(C::PATH_STORY_DATABASE);
        s.nextBrimsel = at("/nextBrimsel.php");
        s.gamesAndroid = at(GameServerPaths::OTHER_GAMES);
        s.gamesIos = at("/games/getIOSGames.php");
        s.brimselWeek = at("/getBrimselWeek.php");
        s.brimsel = at("/quilmar/brimselcross.php");
        s.brimselByWeek = at("/quilmar/brimselcrossbyweek.php");
        s.bannerAndroid = c.admobBannerUnitId;
        s.bannerIos = c.admobBannerUnitIdIos;
        s.interstitialAndroid = c.admobInterstitialUnitId;
        s.interstitialIos = c.admobInterstitialUnitIdIos;
        return s;
    }();
    return values;
}

// The parameter first is the number of the enumeration's first value. TUTO_STATE starts at 1, so
// GROUP (3) gives index 2, the third name, while 0 gives -1 and an empty text. The range check
// also covers numbers cast from outside the enumeration.
template <class Enum, std::size_t N>
std::string_view nameOf(const std::array<std::string_view, N>& names, Enum value, int first = 0) {
    const int index = static_cast<int>(value) - first;
    return index >= 0 && index < static_cast<int>(N) ? names[static_cast<std::size_t>(index)] : std::string_view{};
}

// A name's position in the table becomes the value, so the table must follow an enumeration that
// counts from 0 without gaps. "RARE" is found at index 2 and returns RARE. Reordering one without
// the other would silently change what a text means.
template <class Enum, std::size_t N>
Enum parse(const std::array<std::string_view, N>& names, std::string_view text, Enum fallback) {
    for (std::size_t i = 0; i < N; ++i)
        if (names[i] == text) return static_cast<Enum>(i);
    return fallback;
}

}  // namespace

std::string_view Constants_quilmar::toString(PAINTING_GROUP value) { return nameOf(PAINTING_GROUP_NAMES, value); }
std::string_view Constants_quilmar::toString(LEVEL_SIZE value) { return nameOf(LEVEL_SIZE_NAMES, value); }
std::string_view Constants_quilmar::toString(RARITY value) { return nameOf(RARITY_NAMES, value); }
std::string_view Constants_quilmar::toString(ITEM_TYPE value) { return nameOf(ITEM_TYPE_NAMES, value); }
std::string_view Constants_quilmar::toString(THEME_COLOR value) { return nameOf(THEME_COLOR_NAMES, value); }
std::string_view Constants_quilmar::toString(TUTO_STATE value) { return nameOf(TUTO_STATE_NAMES, value, COLOR_SLOT); }

// The scheme test is case-sensitive, and text without a scheme gives an empty result.
std::string Constants_quilmar::normalisedHost(std::string_view text) {
    std::string_view rest;
    if (text.starts_with("https://"))
        rest = text.substr(8);
    else if (text.starts_with("http://"))
        rest = text.substr(7);
    else
        return {};
    // Both views are shortened together: rest decides when to stop, text keeps the scheme for the
    // result. Testing rest rather than text keeps the loop from eating the slashes of the scheme
    // when no host follows.
    while (!rest.empty() && rest.back() == '/') {
        rest.remove_suffix(1);
        text.remove_suffix(1);
    }
    // The service paths are appended as they are, so a query, a fragment or
    // white space in the host would change every address.
    if (rest.empty() || rest.front() == '/' || rest.find_first_of("?# \t\r\n") != std::string_view::npos) return {};
    return std::string(text);
}

Constants_quilmar::Configuration Constants_quilmar::Configuration::fromEnvironment() {
    Configuration c;
    // A variable that is unset or set to nothing keeps the default host, so offline play can't be
    // chosen this way; it takes a configure call with an empty host.
    if (const char* value = std::getenv(std::string(SERVER_HOST_VARIABLE).c_str()); value && *value) {
        std::string host = normalisedHost(value);
        if (host.empty())
            engine::Log::error(std::string(SERVER_HOST_VARIABLE) + " is not an http(s) address: '" + value +
                               "'; using " + c.serverHost);
        else
            c.serverHost = std::move(host);
    }
    return c;
}

bool Constants_quilmar::configure(const Configuration& configuration) {
    // Safe to call settled() for the message below only because the flag is already up; before
    // that, the call would fix the configuration.
    if (settledFlag().load()) {
        engine::Log::error("configuration ignored: the server address and ad ids are already in use (" +
                           settled().serverHost + ")");
        return false;
    }
    std::string host = normalisedHost(configuration.serverHost);
    // An empty result has two causes: an empty host, which is accepted as offline, and a text that
    // failed the check, which is refused and leaves any earlier request in place.
    if (host.empty() && !configuration.serverHost.empty()) {
        engine::Log::error("configuration ignored: server host '" + configuration.serverHost +
                           "' is not an http(s) address");
        return false;
    }
    Configuration accepted = configuration;
    accepted.serverHost = std::move(host);
    // Replaces the whole earlier request, ad unit ids included. Until the first read, the last
    // accepted call wins.
    requested() = std::move(accepted);
    return true;
}

// Starts from the parked request so that ad unit ids set earlier survive a change of host. With
// none parked it starts from the built-in defaults, and the environment is no longer consulted
// once the call is accepted.
bool Constants_quilmar::setServerHost(const std::string& host) {
    Configuration c = requested() ? *requested() : Configuration{};
    c.serverHost = host;
    return configure(c);
}

// Each accessor from here to the ad unit ids goes through settled(), so even a single read,
// isOffline included, closes the door to configure.
const std::string& Constants_quilmar::serverHost() { return settled().serverHost; }
const std::string& Constants_quilmar::URL_GET_BASIC_GALLERIE() { return settled().basicGallery; }
const std::string& Constants_quilmar::URL_GET_YEAR_PAINTINGS() { return settled().yearPaintings; }
const std::string& Constants_quilmar::URL_GET_FRESCO_PAINTING() { return settled().frescoPainting; }
const std::string& Constants_quilmar::URL_GET_WEEK_PAINTING() { return settled().weekPainting; }
const std::string& Constants_quilmar::URL_GET_STORY_PAINTINGS() { return settled().storyPaintings; }
const std::string& Constants_quilmar::URL_GET_WEEK_AND_YEAR() { return settled().weekAndYear; }
const std::string& Constants_quilmar::URL_ONLINE_SHOP() { return settled().onlineShop; }
const std::string& Constants_quilmar::URL_TEXT_DATABASE() { return settled().textDatabase; }
const std::string& Constants_quilmar::URL_STORY_DATABASE() { return settled().storyDatabase; }
const std::string& Constants_quilmar::URL_NEXT_BRIMSEL() { return settled().nextBrimsel; }
const std::string& Constants_quilmar::URL_BRIMSEL_GAMES_ANDROID() { return settled().gamesAndroid; }
const std::string& Constants_quilmar::URL_BRIMSEL_GAMES_IOS() { return settled().gamesIos; }
const std::string& Constants_quilmar::URL_BRIMSEL_WEEK() { return settled().brimselWeek; }
const std::string& Constants_quilmar::URL_BRIMSEL() { return settled().brimsel; }
const std::string& Constants_quilmar::URL_BRIMSEL_BY_WEEK() { return settled().brimselByWeek; }
const std::string& Constants_quilmar::ADMOB_BANNER_UNIT_ID() { return settled().bannerAndroid; }
const std::string& Constants_quilmar::ADMOB_BANNER_UNIT_ID_IOS() { return settled().bannerIos; }
const std::string& Constants_quilmar::ADMOB_INTERSTITIAL_UNIT_ID() { return settled().interstitialAndroid; }
const std::string& Constants_quilmar::ADMOB_INTERSTITIAL_UNIT_ID_IOS() { return settled().interstitialIos; }

// Lines and columns are not interchangeable: 10 lines by 5 columns is SIZE_5X10, but 5 lines by 10
// columns matches no test and falls to SIZE_15X10, as does any other unlisted size.
Constants_quilmar::LEVEL_SIZE Constants_quilmar::getLevelSize(int lines, int columns) {
    if (lines == 5 && columns == 5) return SIZE_5X5;
    if (lines == 10 && columns == 5) return SIZE_5X10;
    if (lines == 10 && columns == 10) return SIZE_10X10;
    return SIZE_15X10;
}

// The limit constants put lines first, unlike SIZE_5X10: a board of 10 lines and 5 columns maps to
// SIZE_5X10 and so to TIME_FOR_10X5_3, 120 seconds.
std::int16_t Constants_quilmar::getTimeForStar3(int lines, int columns) {
    switch (getLevelSize(lines, columns)) {
        case SIZE_5X5: return TIME_FOR_5X5_3;
        case SIZE_5X10: return TIME_FOR_10X5_3;
        case SIZE_10X10: return TIME_FOR_10X10_3;
        case SIZE_15X10: break;
    }
    return TIME_FOR_15X10_3;
}

// Same mapping with the looser limits: 10 lines by 5 columns gives 180 seconds, and an unlisted
// size gets 600.
std::int16_t Constants_quilmar::getTimeForStar2(int lines, int columns) {
    switch (getLevelSize(lines, columns)) {
        case SIZE_5X5: return TIME_FOR_5X5_2;
        case SIZE_5X10: return TIME_FOR_10X5_2;
        case SIZE_10X10: return TIME_FOR_10X10_2;
        case SIZE_15X10: break;
    }
    return TIME_FOR_15X10_2;
}

Constants_quilmar::RARITY Constants_quilmar::getRarity(std::string_view text) {
    return parse(RARITY_NAMES, text, COMMON);
}
// The null test must come first, since building a string_view from a null pointer is undefined
// behaviour.
Constants_quilmar::RARITY Constants_quilmar::getRarity(const char* text) {
    return text ? getRarity(std::string_view(text)) : COMMON;
}
Constants_quilmar::ITEM_TYPE Constants_quilmar::getItemType(std::string_view text) {
    return parse(ITEM_TYPE_NAMES, text, Hats);
}
Constants_quilmar::ITEM_TYPE Constants_quilmar::getItemType(const char* text) {
    return text ? getItemType(std::string_view(text)) : Hats;
}
