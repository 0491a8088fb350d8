#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// What an archive may hold at most; anything larger is refused before it
// is read further.
struct ContentArchiveLimits {
    std::uint64_t maxArchiveBytes = 16ull << 20;
    std::uint64_t maxEntryBytes = 8ull << 20;
    std::size_t maxEntries = 64;
};

// A content archive (a kit, a story bundle): a ZIP of data entries listed in
// its "manifest.json" with their sizes and SHA-256 digests. Nothing in it is
// run or extracted: entries are read into memory, each found by its exact
// name, which is a key and never a path.
//
// Opening checks everything before any entry is handed out: the size cap,
// the ZIP structure, every entry name, the manifest, each entry against it
// (size, digest, and the ZIP's own CRC, checked by reading each entry to its
// end) and that no entry lies outside it. An archive failing any of these
// is refused as a whole, with the reason.
class ContentArchive {
public:
    static constexpr const char* MANIFEST = "manifest.json";
    static constexpr int FORMAT_VERSION = 1;

    static std::optional<ContentArchive> fromBytes(std::span<const std::uint8_t> bytes, std::string& error,
                                                   const ContentArchiveLimits& limits = {});
    static std::optional<ContentArchive> fromFile(const std::filesystem::path& file, std::string& error,
                                                  const ContentArchiveLimits& limits = {});

    // An entry name that can only be a key: not empty, not absolute, no ".."
    // or "." part, no backslash, colon, NUL or other control character, no
    // empty part.
    static bool isSafeEntryName(std::string_view name);

    int version() const { return version_; }
    const std::string& kind() const { return kind_; }
    int number() const { return number_; }
    // The entry of exactly that name, none when the archive has none.
    const std::vector<std::uint8_t>* entry(std::string_view name) const;
    std::optional<std::string> text(std::string_view name) const;
    std::vector<std::string> names() const;

private:
    int version_ = 0;
    std::string kind_;
    int number_ = 0;
    std::map<std::string, std::vector<std::uint8_t>, std::less<>> entries_;
};

// Makes content archives: the fixtures of the tests and the built-in kits.
class ContentArchiveWriter {
public:
    ContentArchiveWriter(std::string kind, int number) : kind_(std::move(kind)), number_(number) {}

    void add(std::string name, std::vector<std::uint8_t> bytes);
    void add(std::string name, std::string_view text);

    // The archive's bytes, its manifest made from the entries; empty (with
    // the reason) when an entry name is unsafe or the ZIP cannot be made.
    std::vector<std::uint8_t> write(std::string& error) const;
    bool writeFile(const std::filesystem::path& file, std::string& error) const;

    // Raw ZIP bytes of the entries as given, with no manifest added: for
    // archives that must fail the checks.
    static std::vector<std::uint8_t> zip(const std::vector<std::pair<std::string, std::vector<std::uint8_t>>>& entries,
                                         std::string& error);

private:
    std::string kind_;
    int number_;
    std::vector<std::pair<std::string, std::vector<std::uint8_t>>> entries_;
};

// Lower-case hex SHA-256 of the bytes.
std::string sha256Hex(std::span<const std::uint8_t> bytes);

}  // namespace engine
