#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "platform/storage/Storage.h"

namespace engine {

// The small key-value store: typed values by key in one file of the storage
// root, read when the store is made. Changes stay in memory until save().
// A value is read only as the kind it was set as: getInt of a key holding a
// float or a text gives the default. A damaged file reads as an empty store
// with a logged error. Main thread only.
class KeyValueStore {
public:
    explicit KeyValueStore(Storage& storage, std::string fileName = "prefs.kv");

    std::int32_t getInt(std::string_view key, std::int32_t defaultValue = 0) const;
    float getFloat(std::string_view key, float defaultValue = 0) const;
    std::string getString(std::string_view key, std::string defaultValue = {}) const;

    void setInt(std::string_view key, std::int32_t value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);

    bool hasKey(std::string_view key) const;
    void deleteKey(std::string_view key);
    void deleteAll();

    // Writes the store to its file; false (logged) when the disk fails, in which
    // case the file keeps its previous content.
    bool save();
    // Drops unsaved changes and reads the file again.
    void reload();

    const std::string& fileName() const { return fileName_; }

private:
    using Value = std::variant<std::int32_t, float, std::string>;

    Storage* storage_;
    std::string fileName_;
    std::map<std::string, Value, std::less<>> values_;
};

}  // namespace engine
