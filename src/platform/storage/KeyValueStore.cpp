/*
 * Keeps typed values under text keys in memory and loads or saves them as one binary record.
 * Setters and deletions change only the map, so they reach the file when save is called, and
 * reload drops whatever was not saved. Getters do not convert between types: a key holding another
 * type gives the default, just like a missing key.
 */
#include "platform/storage/KeyValueStore.h"

#include "platform/core/Log.h"
#include "platform/storage/BinaryFile.h"

namespace engine {

namespace {
// Kind bytes stored in the file: never renumber.
enum : std::int32_t { kInt = 1, kFloat = 2, kString = 3 };
}  // namespace

KeyValueStore::KeyValueStore(Storage& storage, std::string fileName) : storage_(&storage), fileName_(std::move(fileName)) { reload(); }

void KeyValueStore::reload() {
    values_.clear();
    if (!storage_->exists(fileName_)) return;
    try {
        BinaryReader reader = BinaryFile::read(*storage_, fileName_);
        // Entries gather in a local map and replace values_ only after the whole record has read
        // well, so a failure midway leaves the store empty and not half filled.
        std::map<std::string, Value, std::less<>> read;
        // An entry is at least a kind, an empty key's length and a 4-byte value.
        const std::size_t count = reader.readCount(12);
        for (std::size_t i = 0; i < count; ++i) {
            // The order of kind, key and value must match the one in save.
            const std::int32_t kind = reader.readInt32();
            std::string key = reader.readString();
            switch (kind) {
                case kInt: read[std::move(key)] = reader.readInt32(); break;
                case kFloat: read[std::move(key)] = reader.readFloat(); break;
                case kString: read[std::move(key)] = reader.readString(); break;
                // The size of an unknown kind's value is not known, so the entry cannot be skipped
                // and the whole file is refused.
                default: throw InvalidDataError(fileName_ + ": unknown value kind " + std::to_string(kind));
            }
        }
        reader.expectEnd();
        values_ = std::move(read);
    } catch (const std::exception& e) {
        Log::error("key-value store \"" + fileName_ + "\" is unreadable and starts empty: " + e.what());
    }
}

bool KeyValueStore::save() {
    BinaryWriter writer;
    writer.writeCount(values_.size());
    for (const auto& [key, value] : values_) {
        // Ties the stored kind to the order of the variant's alternatives: a string has index 2
        // and is stored as 3, which is kString. Reordering them would make existing files read
        // wrongly.
        writer.writeInt32(static_cast<std::int32_t>(value.index() + 1));
        writer.writeString(key);
        if (const auto* i = std::get_if<std::int32_t>(&value)) writer.writeInt32(*i);
        if (const auto* f = std::get_if<float>(&value)) writer.writeFloat(*f);
        if (const auto* s = std::get_if<std::string>(&value)) writer.writeString(*s);
    }
    try {
        BinaryFile::write(*storage_, fileName_, writer);
        return true;
    } catch (const StorageError& e) {
        // The values stay in memory, so a later save can try again.
        Log::error("key-value store \"" + fileName_ + "\" not saved: " + e.what());
        return false;
    }
}

std::int32_t KeyValueStore::getInt(std::string_view key, std::int32_t defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    // get_if gives null when the key holds another type, so a value stored by setFloat yields the
    // default here.
    const auto* v = std::get_if<std::int32_t>(&it->second);
    return v ? *v : defaultValue;
}

float KeyValueStore::getFloat(std::string_view key, float defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const auto* v = std::get_if<float>(&it->second);
    return v ? *v : defaultValue;
}

std::string KeyValueStore::getString(std::string_view key, std::string defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const auto* v = std::get_if<std::string>(&it->second);
    return v ? *v : defaultValue;
}

// Replaces the type along with the value: after setInt on a key that held a string, getString
// gives its default.
void KeyValueStore::setInt(std::string_view key, std::int32_t value) { values_.insert_or_assign(std::string(key), value); }
void KeyValueStore::setFloat(std::string_view key, float value) { values_.insert_or_assign(std::string(key), value); }
void KeyValueStore::setString(std::string_view key, std::string_view value) { values_.insert_or_assign(std::string(key), std::string(value)); }

// True for a value of any type, so it does not promise that a particular getter will find one.
bool KeyValueStore::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void KeyValueStore::deleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
}

// The file keeps its entries until the next save.
void KeyValueStore::deleteAll() { values_.clear(); }

}  // namespace engine
