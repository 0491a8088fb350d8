/*
 * Reads and writes ZIP archives that carry a JSON manifest with the size and SHA-256 of each other
 * entry. Reading checks limits, names and declared sizes first, then the manifest, then unpacks
 * and compares each entry; the first mismatch drops the whole archive, so a caller never gets a
 * partial one. Writing builds the manifest from the added entries, puts it in front and packs
 * everything in memory. Errors travel through the error string beside an empty result.
 */
#include "platform/assets/ContentArchive.h"

#include <zip.h>

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <openssl/evp.h>
#include <set>

namespace engine {

namespace {

using ZipPtr = std::unique_ptr<zip_t, decltype(&zip_discard)>;

// Returns false so that a bool function can set its error and leave in one statement; callers
// returning an optional ignore the result and return nullopt themselves.
bool fail(std::string& error, std::string why) {
    error = std::move(why);
    return false;
}

// Reads the entry at `index` to its end, which is where libzip checks the CRC.
bool readEntry(zip_t* archive, zip_uint64_t index, std::uint64_t size, std::vector<std::uint8_t>& bytes,
               std::string& error) {
    std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive, index, 0), zip_fclose);
    if (!file) return fail(error, std::string("cannot open an entry: ") + zip_strerror(archive));
    // The size is the one the archive declares. fromBytes has already held it to maxEntryBytes,
    // which bounds this allocation.
    bytes.resize(static_cast<std::size_t>(size));
    std::uint64_t done = 0;
    // zip_fread may deliver less than asked, so reading goes on until the declared size is
    // reached.
    while (done < size) {
        const zip_int64_t got = zip_fread(file.get(), bytes.data() + done, size - done);
        if (got < 0) return fail(error, std::string("an entry does not read: ") + zip_file_strerror(file.get()));
        if (got == 0) return fail(error, "an entry is shorter than its header says");
        done += static_cast<std::uint64_t>(got);
    }
    std::uint8_t extra = 0;
    const zip_int64_t more = zip_fread(file.get(), &extra, 1);  // the end: the CRC is checked here
    if (more < 0) return fail(error, std::string("an entry does not read: ") + zip_file_strerror(file.get()));
    if (more > 0) return fail(error, "an entry is longer than its header says");
    return true;
}

}  // namespace

// Gives 64 lower-case digits, high half of each byte first: the byte 0x0a becomes "0a". An empty
// string means the digest could not be computed.
std::string sha256Hex(std::span<const std::uint8_t> bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr) != 1) return {};
    static const char* hex = "0123456789abcdef";
    std::string text;
    for (unsigned int i = 0; i < length; ++i) {
        text += hex[digest[i] >> 4];
        text += hex[digest[i] & 15];
    }
    return text;
}

// Accepts relative names of 1 to 255 bytes with forward slashes between the parts. Backslash and
// colon are refused because Windows reads them as a separator and a drive mark. The reader and the
// writer both use this rule, so a name the writer accepts also passes on reading.
bool ContentArchive::isSafeEntryName(std::string_view name) {
    if (name.empty() || name.size() > 255 || name.front() == '/') return false;
    for (char c : name)
        if (c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
    std::size_t start = 0;
    // The <= lets the loop see an empty last part. For "a/" the second round has start = 2 = size
    // and an empty part, so the name is refused; for "a/b" start ends at 4, past the size of 3,
    // and the name passes.
    while (start <= name.size()) {
        const std::size_t end = std::min(name.find('/', start), name.size());
        const std::string_view part = name.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

// Takes the archive apart in stages, each relying on the one before: size limits, the entry list,
// the manifest, then the contents. The result holds its own unpacked copies, so the input bytes
// are needed only during the call.
std::optional<ContentArchive> ContentArchive::fromBytes(std::span<const std::uint8_t> bytes, std::string& error,
                                                        const ContentArchiveLimits& limits) {
    error.clear();
    if (bytes.size() > limits.maxArchiveBytes) {
        fail(error, "the archive has " + std::to_string(bytes.size()) + " bytes, more than the " +
                        std::to_string(limits.maxArchiveBytes) + " allowed");
        return std::nullopt;
    }
    if (bytes.empty()) {
        fail(error, "the archive is empty");
        return std::nullopt;
    }
    zip_error_t sourceError;
    zip_error_init(&sourceError);
    // The 0 tells libzip not to free the memory. It is not copied either, so bytes must stay valid
    // until the archive handle is discarded on return.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &sourceError);
    if (!source) {
        fail(error, std::string("cannot read the archive: ") + zip_error_strerror(&sourceError));
        zip_error_fini(&sourceError);
        return std::nullopt;
    }
    // On success the archive takes over the source, and zip_discard releases both. On failure the
    // source still belongs to this function, which is why only that branch frees it.
    ZipPtr archive(zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &sourceError), zip_discard);
    if (!archive) {
        fail(error, std::string("not a readable ZIP archive: ") + zip_error_strerror(&sourceError));
        zip_error_fini(&sourceError);
        zip_source_free(source);
        return std::nullopt;
    }
    zip_error_fini(&sourceError);

    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    if (count < 0 || static_cast<std::uint64_t>(count) > limits.maxEntries) {
        fail(error, "the archive has " + std::to_string(count) + " entries, more than the " +
                        std::to_string(limits.maxEntries) + " allowed");
        return std::nullopt;
    }
    // Names and sizes first: nothing is read from an archive with a bad name.
    struct Listed {
        std::string name;
        std::uint64_t size;
    };
    // Filled in index order without gaps, so listed[i] describes archive entry i. The manifest
    // lookup and the last loop both depend on that.
    std::vector<Listed> listed;
    std::set<std::string, std::less<>> seen;
    std::uint64_t total = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        // The raw flag returns the name bytes as stored, without converting the character set, so
        // the checks below see exactly what the archive holds.
        if (zip_stat_index(archive.get(), static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW, &stat) != 0 ||
            !(stat.valid & ZIP_STAT_NAME) || !(stat.valid & ZIP_STAT_SIZE)) {
            fail(error, "an entry has no name or size");
            return std::nullopt;
        }
        const std::string name = stat.name;
        if (!isSafeEntryName(name)) {
            fail(error, "the entry name \"" + name + "\" is not a plain name");
            return std::nullopt;
        }
        // Entries are matched to the manifest by name, so a repeated name would leave unclear
        // which contents the record describes.
        if (!seen.insert(name).second) {
            fail(error, "the entry \"" + name + "\" is there twice");
            return std::nullopt;
        }
        if ((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE) {
            fail(error, "the entry \"" + name + "\" is encrypted");
            return std::nullopt;
        }
        if (stat.size > limits.maxEntryBytes) {
            fail(error, "the entry \"" + name + "\" has " + std::to_string(stat.size) + " bytes, more than allowed");
            return std::nullopt;
        }
        // Counts declared, unpacked sizes against the same limit as the packed archive. With a
        // limit of 100 bytes, entries of 60 and 50 stop at the second, as 110 > 100. The check
        // after each addition keeps the running sum small.
        total += stat.size;
        if (total > limits.maxArchiveBytes) {
            fail(error, "the entries unpack to more than " + std::to_string(limits.maxArchiveBytes) + " bytes");
            return std::nullopt;
        }
        listed.push_back({name, stat.size});
    }

    // The index found here also serves listed, and the same raw flag keeps both views of the name
    // alike.
    const zip_int64_t manifestIndex = zip_name_locate(archive.get(), MANIFEST, ZIP_FL_ENC_RAW);
    if (manifestIndex < 0) {
        fail(error, "the archive has no manifest");
        return std::nullopt;
    }
    std::vector<std::uint8_t> manifestBytes;
    if (!readEntry(archive.get(), static_cast<zip_uint64_t>(manifestIndex),
                   listed[static_cast<std::size_t>(manifestIndex)].size, manifestBytes, error))
        return std::nullopt;
    // With exceptions turned off, broken JSON yields a discarded value. It is no object, so it
    // ends in the same error as a manifest of the wrong shape.
    const nlohmann::json manifest = nlohmann::json::parse(manifestBytes.begin(), manifestBytes.end(), nullptr, false);
    // Each field's presence and type are tested before get reads it; get would throw on a wrong
    // type.
    if (!manifest.is_object() || !manifest.contains("version") || !manifest["version"].is_number_integer() ||
        !manifest.contains("kind") || !manifest["kind"].is_string() || !manifest.contains("number") ||
        !manifest["number"].is_number_integer() || !manifest.contains("entries") || !manifest["entries"].is_array()) {
        fail(error, "the manifest is not an object with a version, kind, number and entries");
        return std::nullopt;
    }
    ContentArchive result;
    result.version_ = manifest["version"].get<int>();
    // Checked before the entries are interpreted, so another format version is reported as such
    // and not as a faulty entry.
    if (result.version_ != FORMAT_VERSION) {
        fail(error, "the manifest has the version " + std::to_string(result.version_));
        return std::nullopt;
    }
    result.kind_ = manifest["kind"].get<std::string>();
    result.number_ = manifest["number"].get<int>();

    struct Expected {
        std::uint64_t size;
        std::string sha256;
    };
    std::map<std::string, Expected, std::less<>> expected;
    for (const nlohmann::json& entry : manifest["entries"]) {
        // The unsigned test refuses negative and fractional sizes before the conversion to 64
        // bits.
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string() || !entry.contains("size") ||
            !entry["size"].is_number_unsigned() || !entry.contains("sha256") || !entry["sha256"].is_string()) {
            fail(error, "a manifest entry lacks its name, size or SHA-256");
            return std::nullopt;
        }
        const std::string name = entry["name"].get<std::string>();
        // The manifest may not list itself, since it cannot contain its own digest. emplace
        // reports false for a name already present, which catches repeats.
        if (!isSafeEntryName(name) || name == MANIFEST ||
            !expected.emplace(name, Expected{entry["size"].get<std::uint64_t>(), entry["sha256"].get<std::string>()})
                 .second) {
            fail(error, "the manifest lists \"" + name + "\" wrongly");
            return std::nullopt;
        }
    }
    // The one extra is the manifest: two listed entries need three in the archive. On a
    // difference, an unlisted entry is named if there is one; otherwise the manifest must list
    // something absent.
    if (expected.size() + 1 != listed.size()) {
        for (const Listed& entry : listed)
            if (entry.name != MANIFEST && !expected.contains(entry.name)) {
                fail(error, "the entry \"" + entry.name + "\" is not in the manifest");
                return std::nullopt;
            }
        fail(error, "the manifest lists an entry the archive lacks");
        return std::nullopt;
    }
    for (std::size_t i = 0; i < listed.size(); ++i) {
        const Listed& entry = listed[i];
        if (entry.name == MANIFEST) continue;
        auto it = expected.find(entry.name);
        // Equal counts do not prove equal names: a manifest with a and b against an archive with a
        // and c passes the count and is caught here at c.
        if (it == expected.end()) {
            fail(error, "the entry \"" + entry.name + "\" is not in the manifest");
            return std::nullopt;
        }
        // Compared before unpacking, so a wrong size costs no decompression.
        if (it->second.size != entry.size) {
            fail(error, "the entry \"" + entry.name + "\" has " + std::to_string(entry.size) +
                            " bytes, the manifest says " + std::to_string(it->second.size));
            return std::nullopt;
        }
        std::vector<std::uint8_t> bytes;
        if (!readEntry(archive.get(), i, entry.size, bytes, error)) {
            error = "\"" + entry.name + "\": " + error;
            return std::nullopt;
        }
        // A plain text comparison, so the manifest must write its digests in lower case as
        // sha256Hex does.
        if (sha256Hex(bytes) != it->second.sha256) {
            fail(error, "the entry \"" + entry.name + "\" does not match its SHA-256");
            return std::nullopt;
        }
        // The bytes are moved in only after the digest matched, and must not be used after this.
        result.entries_.emplace(entry.name, std::move(bytes));
    }
    return result;
}

// Checks the size on disk before allocating, so an oversized file is never loaded. fromBytes then
// repeats the limit on what was read and reports an empty file.
std::optional<ContentArchive> ContentArchive::fromFile(const std::filesystem::path& file, std::string& error,
                                                       const ContentArchiveLimits& limits) {
    std::error_code code;
    const std::uintmax_t size = std::filesystem::file_size(file, code);
    if (code) {
        fail(error, "cannot read " + file.string() + ": " + code.message());
        return std::nullopt;
    }
    if (size > limits.maxArchiveBytes) {
        fail(error, "the archive has " + std::to_string(size) + " bytes, more than the " +
                        std::to_string(limits.maxArchiveBytes) + " allowed");
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    // A file that could not be opened fails here as well, because the stream is already in a
    // failed state; so does one that has shrunk since its size was taken.
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
        fail(error, "cannot read " + file.string());
        return std::nullopt;
    }
    return fromBytes(bytes, error, limits);
}

// Returns a pointer into the archive's own storage, null for an unknown name. It must not be used
// after the archive is gone.
const std::vector<std::uint8_t>* ContentArchive::entry(std::string_view name) const {
    auto it = entries_.find(name);
    return it == entries_.end() ? nullptr : &it->second;
}

// Copies the bytes as they are, without checking any encoding; an empty entry gives an empty
// string, a missing one nullopt.
std::optional<std::string> ContentArchive::text(std::string_view name) const {
    const std::vector<std::uint8_t>* bytes = entry(name);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

std::vector<std::string> ContentArchive::names() const {
    std::vector<std::string> list;
    for (const auto& [name, bytes] : entries_) list.push_back(name);
    return list;
}

// Checks nothing; a bad name is reported later by write.
void ContentArchiveWriter::add(std::string name, std::vector<std::uint8_t> bytes) {
    entries_.emplace_back(std::move(name), std::move(bytes));
}

void ContentArchiveWriter::add(std::string name, std::string_view text) {
    add(std::move(name), std::vector<std::uint8_t>(text.begin(), text.end()));
}

// Packs the entries into a memory buffer owned by libzip and copies the finished bytes out.
// Failure gives an empty vector with error set.
std::vector<std::uint8_t> ContentArchiveWriter::zip(
    const std::vector<std::pair<std::string, std::vector<std::uint8_t>>>& entries, std::string& error) {
    zip_error_t zipErrorState;
    zip_error_init(&zipErrorState);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &zipErrorState);
    if (!buffer) {
        error = zip_error_strerror(&zipErrorState);
        zip_error_fini(&zipErrorState);
        return {};
    }
    zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &zipErrorState);
    if (!archive) {
        error = zip_error_strerror(&zipErrorState);
        zip_error_fini(&zipErrorState);
        zip_source_free(buffer);
        return {};
    }
    zip_error_fini(&zipErrorState);
    // zip_close gives up the archive's hold on the buffer. This extra reference keeps it readable
    // afterwards, and each exit below has to release it.
    zip_source_keep(buffer);
    for (const auto& [name, bytes] : entries) {
        // libzip keeps only a pointer and reads the data in zip_close, so entries must stay
        // unchanged until then.
        zip_source_t* data = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        if (!data || zip_file_add(archive, name.c_str(), data, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) < 0) {
            error = std::string("cannot add \"") + name + "\": " + zip_strerror(archive);
            // The archive owns the data source only once zip_file_add has succeeded; until then it
            // is freed here.
            if (data) zip_source_free(data);
            zip_discard(archive);
            zip_source_free(buffer);
            return {};
        }
    }
    if (zip_close(archive) != 0) {
        error = std::string("cannot finish the archive: ") + zip_strerror(archive);
        // A failed zip_close leaves the archive open, so it still has to be discarded.
        zip_discard(archive);
        zip_source_free(buffer);
        return {};
    }
    std::vector<std::uint8_t> bytes;
    zip_stat_t stat;
    zip_stat_init(&stat);
    // The stat is taken after closing, when the buffer holds the complete archive and its size is
    // the number of bytes to copy.
    if (zip_source_stat(buffer, &stat) == 0 && zip_source_open(buffer) == 0) {
        bytes.resize(static_cast<std::size_t>(stat.size));
        const zip_int64_t got = zip_source_read(buffer, bytes.data(), bytes.size());
        if (got != static_cast<zip_int64_t>(bytes.size())) {
            error = "cannot read the finished archive";
            // Cleared because callers take an empty vector as the sign of failure.
            bytes.clear();
        }
        zip_source_close(buffer);
    } else {
        error = "cannot read the finished archive";
    }
    zip_source_free(buffer);
    return bytes;
}

// Applies the reader's name rule to each entry and records size and digest from the bytes that
// will be packed, so the manifest describes them exactly.
std::vector<std::uint8_t> ContentArchiveWriter::write(std::string& error) const {
    nlohmann::json manifest{{"version", ContentArchive::FORMAT_VERSION},
                            {"kind", kind_},
                            {"number", number_},
                            {"entries", nlohmann::json::array()}};
    for (const auto& [name, bytes] : entries_) {
        if (!ContentArchive::isSafeEntryName(name) || name == ContentArchive::MANIFEST) {
            error = "the entry name \"" + name + "\" is not a plain name";
            return {};
        }
        manifest["entries"].push_back({{"name", name}, {"size", bytes.size()}, {"sha256", sha256Hex(bytes)}});
    }
    // Works on a copy, as the manifest is added to the list and this method leaves the writer
    // unchanged.
    auto all = entries_;
    const std::string text = manifest.dump(2);
    all.emplace(all.begin(), ContentArchive::MANIFEST, std::vector<std::uint8_t>(text.begin(), text.end()));
    return zip(all, error);
}

bool ContentArchiveWriter::writeFile(const std::filesystem::path& file, std::string& error) const {
    const std::vector<std::uint8_t> bytes = write(error);
    // A finished archive holds at least its manifest, so empty bytes can only mean that write
    // failed and has set error.
    if (bytes.empty()) return false;
    std::error_code code;
    // The code is not looked at here: if the folder could not be made, opening the temporary file
    // in it fails and is reported below.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), code);
    // Adds to the full name, so "pack.zip" becomes "pack.zip.tmp" in the same folder and the
    // rename stays within one directory. Until that rename, an existing file keeps its old
    // contents.
    const std::filesystem::path temp = file.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
            error = "cannot write " + temp.string();
            return false;
        }
    }
    std::filesystem::rename(temp, file, code);
    if (code) {
        error = "cannot write " + file.string() + ": " + code.message();
        return false;
    }
    return true;
}

}  // namespace engine
