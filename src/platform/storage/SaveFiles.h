#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/storage/SaveAddress.h"
#include "platform/storage/SaveReader.h"
#include "platform/storage/SaveTypes.h"
#include "platform/storage/SaveWriter.h"
#include "platform/storage/Storage.h"
#include "platform/storage/StorageErrors.h"

namespace engine {

// The save-file package: records kept under tags in files of the storage root.
// A file holds several tags, each with its own checksum. Saving one tag rewrites
// the file through Storage::writeAtomic and keeps every other tag, so a kill
// during a save leaves the file as it was before. Saving into a file with
// damaged parts keeps every tag whose entry can still be found (a damaged tag
// stays damaged until it is saved again) and drops, with a logged warning,
// bytes that belong to no tag. Tests stop a save at any step through the
// storage's hook.
//
// Failures are exceptions:
// - InvalidDataError: the tag is damaged (checksum), a required value of the
//   record is missing or unreadable, or the tag is missing from a file that has
//   damaged parts (it may have been lost to the damage);
// - StorageError: the file or tag is not there, the name is refused, or the
//   disk failed; the file is left as it was.
// A missing serialiser is std::logic_error.
class SaveFiles {
public:
    SaveFiles(Storage& storage, const SaveTypes& types) : storage_(&storage), types_(&types) {}

    template <class T>
    void save(const SaveAddress& address, const T& record) {
        SaveWriter writer(*types_);
        types_->get<T>().Write(record, writer);
        saveTag(address, writer.bytes());
    }

    // The body save<T> writes under a tag.
    template <class T>
    std::string encode(const T& record) const {
        SaveWriter writer(*types_);
        types_->get<T>().Write(record, writer);
        return writer.bytes();
    }

    // A new file of exactly these tags (name, body), in one write synced in
    // place: for a temp twin that the caller renames over the real file, so
    // that a save costs one write, one sync and one rename. Nothing is read
    // back and no other tag is kept.
    void writeTwin(const SaveAddress& file, const std::vector<std::pair<std::string, std::string>>& tags);

    // A new record, made by the serialiser's Read(reader).
    template <class T>
    T load(const SaveAddress& address) const {
        const std::string body = loadTag(address);
        SaveReader reader(*types_, body, address.toString());
        return types_->get<T>().Read(reader);
    }

    // Reads into an existing record; values that fail keep their fallbacks.
    template <class T>
    void loadInto(const SaveAddress& address, T& record) const {
        const std::string body = loadTag(address);
        SaveReader reader(*types_, body, address.toString());
        types_->get<T>().Read(reader, record);
    }

    // True when the file holds an entry of that tag, intact or not (load tells).
    bool tagExists(const SaveAddress& address) const;
    bool fileExists(const SaveAddress& address) const;
    // The tags of a file in stored order; empty when it is missing.
    std::vector<std::string> tags(const SaveAddress& address) const;

    void deleteFile(const SaveAddress& address);  // a missing file is fine
    void deleteTag(const SaveAddress& address);   // a missing file or tag is fine
    void renameFile(const SaveAddress& from, const SaveAddress& to);  // replaces `to`
    void copyFile(const SaveAddress& from, const SaveAddress& to);    // replaces `to`

    // The whole file as it is, e.g. a save downloaded from the cloud.
    void saveRaw(const SaveAddress& address, std::string_view bytes);
    std::string loadRaw(const SaveAddress& address) const;

    // Writes a prepared record body under a tag (what save<T> does after encoding).
    void saveTag(const SaveAddress& address, std::string_view body);
    // The verified body of a tag (what load<T> reads).
    std::string loadTag(const SaveAddress& address) const;

    Storage& storage() const { return *storage_; }
    const SaveTypes& types() const { return *types_; }

private:
    Storage* storage_;
    const SaveTypes* types_;
};

}  // namespace engine
