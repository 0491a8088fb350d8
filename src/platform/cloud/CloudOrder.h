#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/formats/Json.h"

namespace engine {

// Where a child's value sorts in a query ordered by that child: absent (or
// null), false, true, numbers ascending, strings by their UTF-8 bytes, then
// objects. The SQL stores keep these same columns so an index gives the same
// order as this comparison.
struct CloudSortValue {
    enum Kind : int { Absent = 0, False = 1, True = 2, Number = 3, String = 4, Object = 5 };
    int kind = Absent;
    double number = 0;        // numbers
    std::int64_t integer = 0;  // integers: breaks ties of the double exactly
    std::string text;          // strings

    static CloudSortValue of(const Json& value);
    // -1, 0, 1
    static int compare(const CloudSortValue& a, const CloudSortValue& b);
};

// Ties go by key: keys that are decimal integers first, by value, then the
// others by their bytes. The returned bytes sort that way.
std::string cloudKeyOrder(const std::string& key);

using CloudEntries = std::vector<std::pair<std::string, Json>>;

// The children of `node` ordered by their child `child`, from `startAt` on,
// the first `limit` of them.
CloudEntries orderByChild(const Json& node, const std::string& child, const std::optional<Json>& startAt, std::size_t limit);
// Entries already picked (a server's reply) put in that same order.
void sortEntriesByChild(CloudEntries& entries, const std::string& child);

}  // namespace engine
