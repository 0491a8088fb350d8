#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The byte layout of a save file: a series of tag entries, each
//   "ZKT1" | name length u32 | body length u32 | body CRC u32 | name | header CRC u32 | body
// (little-endian). The header CRC covers everything before it, so a damaged
// length is caught before it is trusted; after damage the parser looks for the
// next entry marker, so one bad tag never takes the others with it.
struct TaggedEntry {
    std::string name;
    std::string body;   // the record's series of values
    std::uint32_t crc;  // as stored; differs from crc32(body) when the body is damaged

    bool intact() const;
};

struct TaggedFile {
    std::vector<TaggedEntry> entries;
    std::size_t unreadableBytes = 0;  // bytes that belong to no readable entry

    static TaggedFile parse(std::string_view bytes);
    std::string encode() const;

    // The first entry of that name, or null.
    const TaggedEntry* find(std::string_view name) const;
    // Replaces the first entry of that name (dropping any later duplicates) or appends one.
    void put(std::string name, std::string body);
    bool erase(std::string_view name);
};

}  // namespace engine
