/*
 * Puts the children of a node in order by the value of one of their own children. A JSON value is
 * reduced to a kind plus the fields that kind compares by, and an entry's key to bytes that sort
 * the way keys should. Sorting compares values first and key bytes on a tie. CloudTree stores both
 * reduced forms as columns, so a change to either must still agree with rows already written.
 */
#include "platform/cloud/CloudOrder.h"

#include <algorithm>
#include <cstdio>

#include "platform/formats/JsonImpl.h"

namespace engine {

CloudSortValue CloudSortValue::of(const Json& value) {
    const auto& v = JsonAccess::of(value);
    CloudSortValue out;
    if (v.is_boolean()) {
        out.kind = v.get<bool>() ? True : False;
    } else if (v.is_number_integer() && v.is_number_unsigned() && v.get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX)) {
        // Too large for a signed 64-bit integer, so the double carries the order and the integer
        // is pinned to its maximum. 2^63 and 2^63 + 1 round to the same double and so tie here.
        out.kind = Number;
        out.number = v.get<double>();
        out.integer = INT64_MAX;
    } else if (v.is_number_integer()) {
        out.kind = Number;
        out.integer = v.get<std::int64_t>();
        out.number = static_cast<double>(out.integer);
    } else if (v.is_number_float()) {
        out.kind = Number;
        out.number = v.get<double>();
    } else if (v.is_string()) {
        out.kind = String;
        out.text = v.get<std::string>();
    } else if (v.is_object() || v.is_array()) {
        out.kind = v.empty() ? Absent : Object;
    }
    return out;
}

int CloudSortValue::compare(const CloudSortValue& a, const CloudSortValue& b) {
    if (a.kind != b.kind) return a.kind < b.kind ? -1 : 1;
    if (a.kind == Number) {
        if (a.number != b.number) return a.number < b.number ? -1 : 1;
        // Above 2^53 neighbouring integers can share a double: 9007199254740992 and
        // 9007199254740993 do, and are told apart here.
        if (a.integer != b.integer) return a.integer < b.integer ? -1 : 1;
        return 0;
    }
    if (a.kind == String) {
        const int c = a.text.compare(b.text);  // char_traits<char> compares as unsigned bytes
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    return 0;
}

std::string cloudKeyOrder(const std::string& key) {
    // At most 18 digits, so stoll cannot overflow and the padded width always suffices; a longer
    // run of digits sorts as text.
    const bool digits = !key.empty() && key.size() <= 18 && std::all_of(key.begin(), key.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (digits && (key.size() == 1 || key[0] != '0')) {
        char padded[24];
        // Padding makes byte order follow value: 7 ends in 007 and 12 in 012, so 7 comes first.
        // The leading 0 puts numbers before the text keys, which start with 1.
        std::snprintf(padded, sizeof padded, "0%018lld", std::stoll(key));
        return padded;
    }
    return "1" + key;
}

namespace {

struct Ranked {
    CloudSortValue value;
    std::string order;
    std::size_t index;
};

bool before(const Ranked& a, const Ranked& b) {
    const int c = CloudSortValue::compare(a.value, b.value);
    if (c != 0) return c < 0;
    return a.order < b.order;
}

std::vector<Ranked> rank(const CloudEntries& entries, const std::string& child) {
    std::vector<Ranked> ranked;
    ranked.reserve(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i)
        ranked.push_back({CloudSortValue::of(entries[i].second.get(child)), cloudKeyOrder(entries[i].first), i});
    std::sort(ranked.begin(), ranked.end(), before);
    return ranked;
}

}  // namespace

void sortEntriesByChild(CloudEntries& entries, const std::string& child) {
    const auto ranked = rank(entries, child);
    CloudEntries sorted;
    sorted.reserve(entries.size());
    // Each index occurs once in the ranking, so no entry is moved from twice.
    for (const auto& r : ranked) sorted.push_back(std::move(entries[r.index]));
    entries = std::move(sorted);
}

CloudEntries orderByChild(const Json& node, const std::string& child, const std::optional<Json>& startAt, std::size_t limit) {
    CloudEntries entries;
    if (!node.isObject()) return entries;
    for (const auto& key : node.keys()) entries.emplace_back(key, node.get(key));
    sortEntriesByChild(entries, child);
    CloudEntries picked;
    const std::optional<CloudSortValue> from = startAt ? std::optional(CloudSortValue::of(*startAt)) : std::nullopt;
    for (auto& entry : entries) {
        if (picked.size() >= limit) break;
        // Only values are compared, so entries equal to the start value are kept whatever their
        // key.
        if (from && CloudSortValue::compare(CloudSortValue::of(entry.second.get(child)), *from) < 0) continue;
        picked.push_back(std::move(entry));
    }
    return picked;
}

}  // namespace engine
