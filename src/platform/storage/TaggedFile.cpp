/*
 * Turns a save file's bytes into a list of named, checksummed entries and back. parse walks the
 * bytes with a cursor that parseEntry moves past each good entry; where that fails, it skips to
 * the next marker and counts the bytes passed over. A damaged body still yields an entry, because
 * its checksum is only carried along and compared later by intact().
 */
#include "platform/storage/TaggedFile.h"

#include <algorithm>

#include "platform/storage/ByteCodec.h"
#include "platform/storage/Crc32.h"

namespace engine {

using namespace bytecodec;

namespace {

constexpr std::string_view kMarker = "ZKT1";
constexpr std::size_t kFixedHead = 16;  // marker + three lengths/CRCs
constexpr std::size_t kMaxNameLength = 1024;

// Reads the entry starting at `at`; on success moves `at` past it.
bool parseEntry(std::string_view bytes, std::size_t& at, TaggedEntry& entry) {
    const std::size_t left = bytes.size() - at;
    if (left < kFixedHead + 4 || bytes.substr(at, 4) != kMarker) return false;
    const std::size_t nameLength = getU32(bytes, at + 4);
    const std::size_t bodyLength = getU32(bytes, at + 8);
    // At least 20 bytes are left here, so the subtraction cannot wrap; with 30 left, a name may
    // take at most 10.
    if (nameLength > kMaxNameLength || nameLength > left - kFixedHead - 4) return false;
    const std::size_t headLength = kFixedHead + nameLength;
    if (crc32(bytes.substr(at, headLength)) != getU32(bytes, at + headLength)) return false;
    // The name check above ensures that left covers the header and its CRC, so this cannot wrap
    // either.
    if (bodyLength > left - headLength - 4) return false;
    entry.name = std::string(bytes.substr(at + kFixedHead, nameLength));
    entry.crc = getU32(bytes, at + 12);
    entry.body = std::string(bytes.substr(at + headLength + 4, bodyLength));
    // The cursor moves only on success; after a failure parse still knows where the bad bytes
    // began.
    at += headLength + 4 + bodyLength;
    return true;
}

}  // namespace

bool TaggedEntry::intact() const { return crc32(body) == crc; }

TaggedFile TaggedFile::parse(std::string_view bytes) {
    TaggedFile file;
    std::size_t at = 0;
    while (at < bytes.size()) {
        TaggedEntry entry;
        if (parseEntry(bytes, at, entry)) {
            file.entries.push_back(std::move(entry));
            continue;
        }
        // The search starts one byte on, since the marker at the cursor may belong to the entry
        // that just failed and finding it again would loop forever.
        std::size_t next = bytes.find(kMarker, at + 1);
        if (next == std::string_view::npos) next = bytes.size();
        file.unreadableBytes += next - at;
        at = next;
    }
    return file;
}

std::string TaggedFile::encode() const {
    std::string out;
    for (const TaggedEntry& e : entries) {
        const std::size_t headStart = out.size();
        out += kMarker;
        putU32(out, static_cast<std::uint32_t>(e.name.size()));
        putU32(out, static_cast<std::uint32_t>(e.body.size()));
        // The stored CRC is written as it is, not recomputed, so a body damaged when parsed still
        // shows as damaged after being saved again.
        putU32(out, e.crc);
        out += e.name;
        putU32(out, crc32(std::string_view(out).substr(headStart)));
        out += e.body;
    }
    return out;
}

const TaggedEntry* TaggedFile::find(std::string_view name) const {
    for (const TaggedEntry& e : entries)
        if (e.name == name) return &e;
    return nullptr;
}

void TaggedFile::put(std::string name, std::string body) {
    // Computed first, because body is moved from below.
    const std::uint32_t crc = crc32(body);
    auto first = std::find_if(entries.begin(), entries.end(), [&](const TaggedEntry& e) { return e.name == name; });
    if (first == entries.end()) {
        entries.push_back({std::move(name), std::move(body), crc});
        return;
    }
    first->body = std::move(body);
    first->crc = crc;
    // The reference stays good during the removal, which starts after this entry and so never
    // moves it.
    const std::string& kept = first->name;
    entries.erase(std::remove_if(first + 1, entries.end(), [&](const TaggedEntry& e) { return e.name == kept; }), entries.end());
}

bool TaggedFile::erase(std::string_view name) {
    const std::size_t before = entries.size();
    std::erase_if(entries, [&](const TaggedEntry& e) { return e.name == name; });
    return entries.size() != before;
}

}  // namespace engine
