/*
 * Enforces the limits on size, depth, number of values and keys for data bound for the cloud
 * database. Text goes through parseCloudValue, which tests size and bracket depth before parsing
 * and then hands the tree to checkCloudValue; a ready-made value enters at checkCloudValue
 * directly. Both report the first problem found through the error string.
 */
#include "platform/cloud/CloudLimits.h"

#include "platform/cloud/CloudPath.h"
#include "platform/formats/JsonImpl.h"

namespace engine {

namespace {

// Walks the tree depth first. nodes is one counter for the whole walk and includes containers:
// {"a":[1,2]} counts as 4.
bool shapeFits(const nlohmann::ordered_json& v, std::size_t depth, std::size_t& nodes, std::string& error) {
    if (++nodes > CloudLimits::maxNodes) {
        error = std::string(kTooWideError) + ": more than " + std::to_string(CloudLimits::maxNodes) + " values";
        return false;
    }
    if (!v.is_structured()) return true;
    // depth is the number of enclosing containers, 0 at the root. With a limit of 2, [[1]] would
    // pass and [[[]]] would fail at the third array; plain values have already returned above.
    if (depth >= CloudLimits::maxDepth) {
        error = std::string(kTooDeepError) + ": nested deeper than " + std::to_string(CloudLimits::maxDepth) + " levels";
        return false;
    }
    if (v.is_object()) {
        for (const auto& [key, member] : v.items()) {
            if (!CloudPath::isValidSegment(key)) {
                error = std::string(kInvalidPathError) + ": the key \"" + percentEncode(key) + "\" is not allowed";
                return false;
            }
            if (!shapeFits(member, depth + 1, nodes, error)) return false;
        }
        return true;
    }
    for (const auto& member : v) {
        if (!shapeFits(member, depth + 1, nodes, error)) return false;
    }
    return true;
}

}  // namespace

std::optional<Json> parseCloudValue(std::string_view text, std::string& error) {
    if (text.size() > CloudLimits::maxBodyBytes) {
        error = std::string(kTooLargeError) + ": " + std::to_string(text.size()) + " bytes";
        return std::nullopt;
    }
    // Bracket depth outside strings: the parser recurses per level.
    std::size_t depth = 0;
    // Brackets inside strings are text and must not count: ["[["] has depth 1.
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Skips the escaped character, so \" does not end the string. A backslash at the very
            // end just ends the loop.
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') inString = true;
        else if (c == '{' || c == '[') {
            // Agrees with shapeFits: in both, the first container beyond maxDepth levels is
            // refused.
            if (++depth > CloudLimits::maxDepth) {
                error = std::string(kTooDeepError) + ": nested deeper than " + std::to_string(CloudLimits::maxDepth) + " levels";
                return std::nullopt;
            }
        } else if ((c == '}' || c == ']') && depth > 0) {
            // Done only above zero, since the unsigned depth would wrap on a stray closing
            // bracket; such text is left for the parser to refuse.
            --depth;
        }
    }
    auto parsed = Json::parse(text);
    if (!parsed.ok()) {
        error = std::string(kMalformedError) + ": " + parsed.error;
        return std::nullopt;
    }
    if (!checkCloudValue(parsed.value, error)) return std::nullopt;
    return std::move(parsed.value);
}

bool checkCloudValue(const Json& value, std::string& error) {
    // Starts at zero for each value, so the node limit applies per call.
    std::size_t nodes = 0;
    return shapeFits(JsonAccess::of(value), 0, nodes, error);
}

}  // namespace engine
