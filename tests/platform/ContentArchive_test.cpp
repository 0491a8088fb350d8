/*
 * Archives are built in memory, read back, and then damaged in chosen ways to pin down what the
 * reader refuses. Well-formed ones come from the writer; the faulty ones mostly go through the raw
 * zip call, which packs whatever entries it is given and so lets a manifest disagree with its
 * contents. Refusals are checked by a piece of their message, so a case passes when it fails for
 * the expected reason and not merely because it fails. Rewording those messages therefore means
 * changing the strings here too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/assets/ContentArchive.h"
#include "support/TempFolder.h"

using engine::ContentArchive;
using engine::ContentArchiveWriter;

namespace {

std::vector<std::uint8_t> bytesOf(std::string_view text) { return {text.begin(), text.end()}; }

// The second entry has a folder part in its name and 300 bytes of binary data, which the read-back
// test relies on. A failed write is reported but not fatal, so the caller still receives the empty
// vector.
std::vector<std::uint8_t> kit() {
    ContentArchiveWriter writer("dezova", 7);
    writer.add("dezova7", R"({"name":"kit"})");
    writer.add("pictures/corner.png", std::vector<std::uint8_t>(300, 9));
    std::string error;
    std::vector<std::uint8_t> bytes = writer.write(error);
    EXPECT_FALSE(bytes.empty()) << error;
    return bytes;
}

// Checks both halves of a refusal, no archive and a non-empty message, then hands the message back
// for the caller to match.
std::string refusal(const std::vector<std::uint8_t>& bytes, engine::ContentArchiveLimits limits = {}) {
    std::string error;
    std::optional<ContentArchive> archive = ContentArchive::fromBytes(bytes, error, limits);
    EXPECT_FALSE(archive.has_value());
    EXPECT_FALSE(error.empty());
    return error;
}

// A manifest for `listed` (name, size, digest of `content`) over the raw entries.
std::vector<std::uint8_t> handMade(const std::vector<std::pair<std::string, std::string>>& entries,
                                   const std::string& manifestEntries) {
    std::vector<std::pair<std::string, std::vector<std::uint8_t>>> raw;
    // The manifest goes in first, with a fixed kind and number. The text in manifestEntries is
    // pasted between the brackets as it stands, so a caller can also pass something that is not an
    // entry: "42" gives "entries":[42].
    raw.emplace_back("manifest.json",
                     bytesOf(R"({"version":1,"kind":"dezova","number":7,"entries":[)" + manifestEntries + "]}"));
    for (const auto& [name, content] : entries) raw.emplace_back(name, bytesOf(content));
    std::string error;
    return ContentArchiveWriter::zip(raw, error);
}

// Size and digest are computed from the content passed here, not from what is stored. Passing
// different content to this and to handMade is how the mismatches are made.
std::string listing(const std::string& name, const std::string& content) {
    return R"({"name":")" + name + R"(","size":)" + std::to_string(content.size()) + R"(,"sha256":")" +
           engine::sha256Hex(bytesOf(content)) + R"("})";
}

}  // namespace

TEST(ContentArchive, AWrittenArchiveReadsBackEntryByExactName) {
    std::string error;
    std::optional<ContentArchive> archive = ContentArchive::fromBytes(kit(), error);
    ASSERT_TRUE(archive) << error;
    EXPECT_EQ(archive->kind(), "dezova");
    EXPECT_EQ(archive->number(), 7);
    EXPECT_EQ(archive->text("dezova7"), R"({"name":"kit"})");
    ASSERT_NE(archive->entry("pictures/corner.png"), nullptr);
    EXPECT_EQ(archive->entry("pictures/corner.png")->size(), 300u);
    // Lookup is by the full name and respects case, so neither a capital letter nor the bare file
    // name finds anything.
    EXPECT_EQ(archive->entry("Dezova7"), nullptr);
    EXPECT_EQ(archive->entry("corner.png"), nullptr);
    EXPECT_EQ(archive->names(), (std::vector<std::string>{"dezova7", "pictures/corner.png"}));

    TempFolder folder;
    ContentArchiveWriter writer("story", 3);
    writer.add("story3", "{}");
    // The folder "a" is not made by the test, so writeFile has to create the parents of its
    // target.
    ASSERT_TRUE(writer.writeFile(folder.path() / "a" / "story3", error)) << error;
    ASSERT_TRUE(ContentArchive::fromFile(folder.path() / "a" / "story3", error)) << error;
    EXPECT_FALSE(ContentArchive::fromFile(folder.path() / "missing", error));
}

TEST(ContentArchive, EntryNamesAreKeysNeverPaths) {
    // Refused are parent and current-folder steps, a leading, doubled or trailing slash,
    // backslashes, colons, control characters and the empty name. A slash between two plain parts
    // is fine.
    const std::pair<const char*, bool> names[] = {
        {"dezova7", true},  {"a/b.png", true}, {"../x", false}, {"/x", false},  {"a/../x", false},
        {"a\\x", false},    {"c:x", false},    {"", false},     {"a//b", false}, {"./x", false},
        {"dir/", false},    {"a\nb", false},
    };
    for (auto [name, safe] : names) EXPECT_EQ(ContentArchive::isSafeEntryName(name), safe) << name;
    for (const char* name : {"../x", "/x", "a\\b", "c:x"}) {
        // The same content is stored and listed, so size and digest agree and the name is what is
        // left to object to.
        const std::string content = "evil";
        EXPECT_NE(refusal(handMade({{name, content}}, listing(name, content))).find("not a plain name"),
                  std::string::npos)
            << name;
    }
    std::string error;
    ContentArchiveWriter writer("dezova", 1);
    writer.add("../x", "no");
    // add gives no verdict on the name; the refusal shows when write returns no bytes.
    EXPECT_TRUE(writer.write(error).empty());
}

TEST(ContentArchive, AnythingNotMatchingItsManifestIsRefused) {
    const std::string record = R"({"name":"kit"})";
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        const char* reason;
    };
    // A ZIP keeps its central directory at the end, so cutting off the second half removes the
    // index a reader starts from.
    std::vector<std::uint8_t> truncated = kit();
    truncated.resize(truncated.size() / 2);
    std::string scratch;
    // The control: built like the cases below but with nothing wrong, it must open, which shows
    // that the helper itself is not what gets refused.
    std::vector<std::uint8_t> plain = handMade({{"dezova7", record}}, listing("dezova7", record));
    // For the digest case "kiT" is as long as "kit", so the size of 14 agrees and the digest alone
    // differs. For the size case the added space makes the manifest say 15 against 14 stored
    // bytes; the digest differs as well, so the expected message also fixes that size is reported
    // first.
    const Case cases[] = {
        {"not a zip", bytesOf("hello, this is no archive"), "not a readable ZIP"},
        {"truncated", truncated, "not a readable ZIP"},
        {"empty", {}, "empty"},
        {"outside the manifest", handMade({{"dezova7", record}, {"extra", "x"}}, listing("dezova7", record)),
         "\"extra\" is not in the manifest"},
        {"missing entry", handMade({}, listing("dezova7", record)), "lists an entry the archive lacks"},
        {"bad digest", handMade({{"dezova7", record}}, listing("dezova7", "{\"name\":\"kiT\"}")), "SHA-256"},
        {"bad size", handMade({{"dezova7", record}}, listing("dezova7", record + " ")), "the manifest says"},
        {"no manifest", ContentArchiveWriter::zip({{"dezova7", bytesOf(record)}}, scratch), "no manifest"},
        {"bad manifest", handMade({}, "42"), "lacks its name"},
    };
    for (const Case& c : cases) EXPECT_NE(refusal(c.bytes).find(c.reason), std::string::npos) << c.name;
    EXPECT_TRUE(ContentArchive::fromBytes(plain, scratch));
}

TEST(ContentArchive, ACorruptedEntryFailsItsChecks) {
    std::string error;
    std::vector<std::pair<std::string, std::vector<std::uint8_t>>> entries;
    const std::string record(200, 'k');
    entries.emplace_back("manifest.json",
                         bytesOf(R"({"version":1,"kind":"dezova","number":7,"entries":[)" + listing("dezova7", record) +
                                 "]}"));
    entries.emplace_back("dezova7", bytesOf(record));
    std::vector<std::uint8_t> bytes = ContentArchiveWriter::zip(entries, error);
    ASSERT_FALSE(bytes.empty()) << error;
    // The entry's data follows its local header ("PK\3\4", 30 bytes and its name).
    const std::string name = "dezova7";
    auto at = std::search(bytes.begin(), bytes.end(), name.begin(), name.end());
    ASSERT_NE(at, bytes.end());
    at = std::search(at + 1, bytes.end(), name.begin(), name.end());  // the first hit may be the manifest's text
    // Two bytes past the name, which is inside the packed data when the hit is the local header.
    // If the second search found nothing, this is nine past the end, and the assert below stops
    // the test before the write.
    std::size_t offset = static_cast<std::size_t>(std::distance(bytes.begin(), at)) + name.size() + 2;
    ASSERT_LT(offset, bytes.size());
    // XOR with a non-zero value is sure to change the byte.
    bytes[offset] ^= 0x55;
    const std::string reason = refusal(bytes);
    // Which check trips depends on where the changed byte falls, so any of the three messages will
    // do.
    EXPECT_TRUE(reason.find("does not read") != std::string::npos || reason.find("SHA-256") != std::string::npos ||
                reason.find("not a readable") != std::string::npos)
        << reason;
}

TEST(ContentArchive, SizeCapsAreCheckedBeforeReading) {
    // 20 MiB of zeros is no ZIP either, so getting the size message shows that the cap comes
    // before any parsing.
    std::vector<std::uint8_t> big(20u << 20, 0);
    EXPECT_NE(refusal(big).find("more than the"), std::string::npos);

    ContentArchiveWriter writer("dezova", 7);
    writer.add("dezova7", std::string(4096, 'a'));  // compresses to almost nothing
    std::string error;
    std::vector<std::uint8_t> bytes = writer.write(error);
    engine::ContentArchiveLimits limits;
    // The cap applies to the unpacked size: 4096 bytes exceed 1024 although the packed entry is
    // far smaller.
    limits.maxEntryBytes = 1024;
    EXPECT_NE(refusal(bytes, limits).find("more than allowed"), std::string::npos);
    // Back to the defaults first, so that the entry size no longer objects. The manifest counts
    // too: with one added entry there are two, over the cap of 1.
    limits = {};
    limits.maxEntries = 1;
    EXPECT_NE(refusal(bytes, limits).find("entries"), std::string::npos);
}
