/*
 * Turns the server's reply into a title and three button slots. read() parses the text, gathers
 * the usable entries in document order, takes the first one that is another game as featured, and
 * scores the later ones by the tags they share with this game. fill() then copies the addresses of
 * the chosen entries, blanking those that are not http(s). When this game has no entry or no tags,
 * every score is 0 and the two earliest candidates stay.
 */
#include "online/BrimselGamesList.h"

#include <optional>
#include <vector>

#include "platform/core/Log.h"
#include "platform/formats/XmlDocument.h"

namespace {

using engine::XmlAttribute;

// Empty parts are kept: "a__b" gives "a", "" and "b", and an empty text gives one empty tag. Two
// empty tags count as a match in the scoring.
std::vector<std::string> splitTags(const std::string& text) {
    std::vector<std::string> tags;
    std::size_t from = 0;
    for (;;) {
        const std::size_t at = text.find('_', from);
        tags.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) return tags;
        from = at + 1;
    }
}

bool isWebAddress(const std::string& address) {
    return address.rfind("https://", 0) == 0 || address.rfind("http://", 0) == 0;
}

// An icon or game address, kept only when it is one the game may fetch or open.
std::string webAddress(const std::string& address, const char* what, const std::string& game) {
    if (isWebAddress(address)) return address;
    engine::Log::warning(std::string("other games: the ") + what + " of \"" + game + "\" is not an http(s) address; left out");
    return {};
}

void fill(BrimselGamesList::Slot& slot, const std::vector<XmlAttribute>& attributes) {
    // Reads the front without a check, so callers must pass an entry that read() has kept: those
    // have at least their name.
    const std::string& name = attributes.front().value;
    for (const XmlAttribute& a : attributes) {
        if (a.name == "icon") slot.icon = webAddress(a.value, "icon", name);
        else if (a.name == "url") slot.url = webAddress(a.value, "address", name);
    }
}

std::optional<std::string> attribute(const std::vector<XmlAttribute>& attributes, const char* name) {
    for (const XmlAttribute& a : attributes)
        if (a.name == name) return a.value;
    return std::nullopt;
}

}  // namespace

BrimselGamesList BrimselGamesList::read(std::string_view reply, std::string_view gameName) {
    BrimselGamesList list;
    // The empty test guards the substr(1) below, which would throw on an empty view. The search is
    // case-sensitive and covers the whole reply, so "Error" anywhere in it leaves the list
    // unparsed.
    if (reply.empty() || reply.find("Error") != std::string_view::npos) return list;
    const engine::XmlDocument document = engine::XmlDocument::parse(reply.substr(1));
    if (!document.ok()) {
        engine::Log::error("other games: the list is not well-formed XML: " + document.error());
        return list;
    }
    list.parsed = true;

    // Every entry by its attributes; one whose name does not come first could
    // pair one game's icon with another's address, so it takes no part.
    std::vector<std::vector<XmlAttribute>> entries;
    for (const engine::XmlElement& game : document.select("//game")) {
        std::vector<XmlAttribute> attributes = game.attributes();
        if (attributes.empty() || attributes.front().name != "name") {
            engine::Log::warning("other games: an entry whose first attribute is not its name is skipped");
            continue;
        }
        entries.push_back(std::move(attributes));
    }
    const std::size_t n = entries.size();
    auto isThisGame = [&](const std::vector<XmlAttribute>& entry) { return entry.front().value == gameName; };

    // n stands for "none found": the search stops at the first hit, and if there is none the
    // candidate loop below starts at n and does not run.
    std::size_t featured = n;
    for (std::size_t i = 0; i < n && featured == n; ++i) {
        if (isThisGame(entries[i])) continue;
        featured = i;
        list.title = entries[i].front().value;
        fill(list.slots[0], entries[i]);
    }

    // This game's tags: those of the last `tags` read while its own entry was open.
    std::vector<std::string> ownTags;
    for (const auto& entry : entries)
        if (isThisGame(entry))
            if (const auto tags = attribute(entry, "tags")) ownTags = splitTags(*tags);

    // `entry` is a position in `entries`, which must not change while candidates are held.
    struct Candidate {
        std::size_t entry;
        int score;
    };
    std::vector<Candidate> held;
    for (std::size_t k = featured == n ? n : featured + 1; k < n; ++k) {
        const auto tags = attribute(entries[k], "tags");
        if (!tags || isThisGame(entries[k])) continue;
        int score = 0;
        // Each matching pair adds one, so a repeated tag counts again: own tags "cat_puzzle"
        // against "cat_cat_puzzle" score 3.
        for (const std::string& tag : splitTags(*tags))
            for (const std::string& own : ownTags) score += tag == own;
        if (held.size() < 2) {
            held.push_back({k, score});
            continue;
        }
        // The weaker of the two; on a tie the second, so earlier entries stay.
        Candidate& weaker = held[1].score > held[0].score ? held[0] : held[1];
        // The newcomer takes over the place of the one it beats, so the two are not sorted by
        // score: scores 1, 3 and then 2 end as 2 and 3.
        if (score > weaker.score) weaker = {k, score};
    }
    // Slot 0 belongs to the featured game, hence b + 1. At most two are held, which fits the three
    // slots; with fewer, the remaining slots stay empty.
    for (std::size_t b = 0; b < held.size(); ++b) fill(list.slots[b + 1], entries[held[b].entry]);
    return list;
}
