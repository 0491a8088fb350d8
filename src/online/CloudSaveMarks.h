#pragma once

#include <optional>
#include <string>

namespace engine {
class Storage;
}

// Per account, the SHA-256 of the save this device last uploaded or
// restored ("cloud_save_marks.json" of the storage root). A sign-in that
// finds another save online than the one marked knows that a second device
// has moved on since, and must not overwrite it without asking.
class CloudSaveMarks {
public:
    static constexpr const char* FILE = "cloud_save_marks.json";

    explicit CloudSaveMarks(engine::Storage& storage) : storage_(&storage) {}

    std::optional<std::string> markOf(const std::string& uid) const;
    // False (logged) when the file could not be written.
    bool setMark(const std::string& uid, const std::string& digest);

    // The digest kept for a save text (the Base64 text as uploaded).
    static std::string digestOf(const std::string& saveText);

private:
    engine::Storage* storage_;
};
