/*
 * Keeps one digest per account id in a small JSON file. Nothing is cached: markOf and setMark read
 * the file afresh, and setMark writes the whole object back so that other accounts keep their
 * marks. A missing file counts as having no marks.
 */
#include "online/CloudSaveMarks.h"

#include <cstdint>
#include <span>

#include "platform/assets/ContentArchive.h"
#include "platform/core/Log.h"
#include "platform/formats/Json.h"
#include "platform/storage/Storage.h"

namespace {

engine::Json readMarks(const engine::Storage& storage) {
    const auto text = storage.readText(CloudSaveMarks::FILE);
    if (!text) return engine::Json::object();
    auto parsed = engine::Json::parse(*text, 4);
    if (!parsed.ok() || !parsed.value.isObject()) {
        engine::Log::error(std::string(CloudSaveMarks::FILE) + " is damaged and reads as empty: " + parsed.error);
        // After damage, the next setMark writes a file holding only its own mark; the other
        // accounts then have none until theirs is set again.
        return engine::Json::object();
    }
    return parsed.value;
}

}  // namespace

std::optional<std::string> CloudSaveMarks::markOf(const std::string& uid) const {
    const engine::Json marks = readMarks(*storage_);
    if (!marks.contains(uid) || !marks.get(uid).isString()) return std::nullopt;
    return marks.getString(uid);
}

bool CloudSaveMarks::setMark(const std::string& uid, const std::string& digest) {
    engine::Json marks = readMarks(*storage_);
    marks.set(uid, digest);
    const auto written = storage_->writeAtomic(FILE, marks.dump());
    if (!written) {
        engine::Log::error(std::string(FILE) + " could not be written: " + written.error);
        return false;
    }
    return true;
}

std::string CloudSaveMarks::digestOf(const std::string& saveText) {
    // Hashes the text's bytes as they are, without decoding the Base64, so even an added line
    // break gives another digest.
    return engine::sha256Hex(std::span(reinterpret_cast<const std::uint8_t*>(saveText.data()), saveText.size()));
}
