/*
 * Keeps tagged records in files by reading the whole file, parsing it into a TaggedFile, changing
 * one entry and writing everything back. Addresses are checked first, then the storage does the
 * reading or writing, and a failed IoResult becomes a StorageError. Loading hands out a body only
 * after its entry passes the checksum test. The raw calls bypass the tagged format and move the
 * bytes as they are. Nothing is cached between calls, so each one sees the file as it is on disk
 * at that moment.
 */
#include "platform/storage/SaveFiles.h"

#include <optional>

#include "platform/core/Log.h"
#include "platform/storage/TaggedFile.h"

namespace engine {

namespace {

void requireTag(const SaveAddress& address, const char* operation) {
    // An address ending in "?tag=" has an empty tag and is refused here just like a bare file
    // name.
    if (!address.hasTag()) throw StorageError(std::string(operation) + ": \"" + address.toString() + "\" names no tag");
}

void requireFileOnly(const SaveAddress& address, const char* operation) {
    if (address.hasTag()) throw StorageError(std::string(operation) + " takes a file, not the tag \"" + address.toString() + "\"");
}

// Refuses the name before the storage is asked to read, so a refused name and a failed read give
// different messages.
std::string readable(const Storage& storage, const SaveAddress& address, const char* operation) {
    if (!Storage::isSafeName(address.file))
        throw StorageError(std::string(operation) + " of \"" + address.toString() + "\" refused: the name could reach outside the storage folder");
    std::optional<std::string> bytes = storage.readText(address.file);
    if (!bytes) throw StorageError(std::string(operation) + " of \"" + address.toString() + "\": no such file, or it cannot be read");
    // Returning *bytes without the move would copy the whole file, as it is not a plain local
    // variable.
    return std::move(*bytes);
}

void check(const IoResult& result) {
    if (!result) throw StorageError(result.error);
}

void warnUnreadable(const std::string& file, std::size_t bytes) {
    if (bytes > 0) Log::warning("save file \"" + file + "\": " + std::to_string(bytes) + " damaged bytes belong to no readable tag");
}

}  // namespace

bool SaveFiles::fileExists(const SaveAddress& address) const { return storage_->isFile(address.file); }

bool SaveFiles::tagExists(const SaveAddress& address) const {
    requireTag(address, "tagExists");
    std::optional<std::string> bytes = storage_->readText(address.file);
    // The checksum is not consulted, so a damaged entry counts as existing, while an unreadable
    // file gives false instead of an exception.
    return bytes && TaggedFile::parse(*bytes).find(address.tag) != nullptr;
}

std::vector<std::string> SaveFiles::tags(const SaveAddress& address) const {
    std::vector<std::string> names;
    if (std::optional<std::string> bytes = storage_->readText(address.file))
        for (const TaggedEntry& e : TaggedFile::parse(*bytes).entries) names.push_back(e.name);
    return names;
}

void SaveFiles::saveTag(const SaveAddress& address, std::string_view body) {
    requireTag(address, "save");
    TaggedFile file;
    // The separate existence test tells a new file, which starts with no entries, from one that is
    // there but fails to read.
    if (storage_->exists(address.file)) {
        std::optional<std::string> bytes = storage_->readText(address.file);
        // Never rewrite a file whose other tags could not be read: they would be lost.
        if (!bytes) throw StorageError("save to \"" + address.toString() + "\": the file exists but cannot be read");
        file = TaggedFile::parse(*bytes);
        warnUnreadable(address.file, file.unreadableBytes);
    }
    // The entries parsed above are still in the object, so encoding it writes them back together
    // with the new body.
    file.put(address.tag, std::string(body));
    check(storage_->writeAtomic(address.file, file.encode()));
}

void SaveFiles::writeTwin(const SaveAddress& file, const std::vector<std::pair<std::string, std::string>>& tags) {
    requireFileOnly(file, "writeTwin");
    if (!Storage::isSafeName(file.file))
        throw StorageError("write of \"" + file.toString() + "\" refused: the name could reach outside the storage folder");
    // Starts empty instead of parsing the current file, so tags missing from the list are gone
    // after the write.
    TaggedFile whole;
    for (const auto& [name, body] : tags) whole.put(name, body);
    check(storage_->writeInPlace(file.file, whole.encode()));
}

std::string SaveFiles::loadTag(const SaveAddress& address) const {
    requireTag(address, "load");
    TaggedFile file = TaggedFile::parse(readable(*storage_, address, "load"));
    const TaggedEntry* entry = file.find(address.tag);
    if (!entry) {
        // With 0 unreadable bytes the tag was simply never there, a StorageError; with 12, say, it
        // may have been among them, so the caller gets InvalidDataError.
        if (file.unreadableBytes > 0) {
            Log::warning("save file \"" + address.file + "\": the tag " + address.tag + " is missing and the file is damaged");
            throw InvalidDataError("\"" + address.toString() + "\": no such tag, and the file has damaged parts");
        }
        throw StorageError("load of \"" + address.toString() + "\": no such tag");
    }
    // Checked before the body leaves this method, so the record readers never decode bytes that
    // failed their checksum.
    if (!entry->intact()) {
        Log::warning("save file \"" + address.file + "\": the tag " + address.tag + " is damaged (checksum mismatch)");
        throw InvalidDataError("\"" + address.toString() + "\": the tag is damaged (checksum mismatch)");
    }
    return entry->body;
}

void SaveFiles::deleteFile(const SaveAddress& address) { check(storage_->remove(address.file)); }

void SaveFiles::deleteTag(const SaveAddress& address) {
    requireTag(address, "deleteTag");
    if (!storage_->exists(address.file)) return;
    std::optional<std::string> bytes = storage_->readText(address.file);
    if (!bytes) throw StorageError("deleteTag of \"" + address.toString() + "\": the file cannot be read");
    TaggedFile file = TaggedFile::parse(*bytes);
    // An absent tag ends the call without a write, so the file keeps its bytes, damaged ones
    // included.
    if (!file.erase(address.tag)) return;
    // Logged only here because only the rewrite below drops the unreadable bytes.
    warnUnreadable(address.file, file.unreadableBytes);
    check(storage_->writeAtomic(address.file, file.encode()));
}

// Only the file parts of both addresses are used; a tag in either is ignored.
void SaveFiles::renameFile(const SaveAddress& from, const SaveAddress& to) { check(storage_->rename(from.file, to.file)); }

void SaveFiles::copyFile(const SaveAddress& from, const SaveAddress& to) { check(storage_->copy(from.file, to.file)); }

// The bytes are not parsed, so damage in them shows up only when a tag is loaded later.
void SaveFiles::saveRaw(const SaveAddress& address, std::string_view bytes) {
    requireFileOnly(address, "saveRaw");
    check(storage_->writeAtomic(address.file, bytes));
}

std::string SaveFiles::loadRaw(const SaveAddress& address) const {
    requireFileOnly(address, "loadRaw");
    return readable(*storage_, address, "loadRaw");
}

}  // namespace engine
