// Text side files, and the level codes the player keeps under an alias.
#include "data/SaveManager.h"
#include "data/SideFileEntries.h"
#include "platform/core/Log.h"
#include "platform/storage/BinaryFile.h"

using namespace side_file_entries;

// None when there is no file. A damaged file reads as empty, with a logged
// error; its next change rewrites it.
std::optional<std::string> SaveManager::readSideText(const char* file) const {
    if (!storage_->isFile(file)) return std::nullopt;
    try {
        return engine::BinaryFile::readText(*storage_, file);
    } catch (const engine::InvalidDataError& e) {
        engine::Log::error(std::string(file) + " is damaged and reads as empty: " + e.what());
    } catch (const engine::StorageError& e) {
        engine::Log::error(std::string(file) + " cannot be read and reads as empty: " + e.what());
    }
    return std::string();
}

// The whole file is replaced in one step: the old text stays until the new one is on disk.
bool SaveManager::writeSideText(const char* file, const std::string& text) {
    try {
        engine::BinaryFile::writeText(*storage_, file, text);
        return true;
    } catch (const engine::StorageError& e) {
        engine::Log::error(std::string(file) + " could not be written, it keeps its old text: " + e.what());
        return false;
    }
}

bool SaveManager::saveMemory(const std::string& code, const std::string& alias) {
    if (code.empty() || holdsAny(code, ":;") || holdsAny(alias, ":;")) {
        engine::Log::error("level code not saved: a code must not be empty and neither it nor its alias may hold \":\" or \";\" (\"" +
                           code + "\", \"" + alias + "\")");
        return false;
    }
    const std::string entry = code + ":" + alias;
    const std::optional<std::string> stored = readSideText(LEVEL_CODES_FILE);
    if (stored && !stored->empty()) {
        for (const std::string& existing : split(*stored, ';'))
            if (codeOf(existing) == code) return false;
    }
    const std::string text = stored && !stored->empty() ? *stored + ";" + entry : entry;
    if (!writeSideText(LEVEL_CODES_FILE, text)) return false;
    if (hooks.memoriesChanged) hooks.memoriesChanged(split(text, ';'));
    return true;
}

bool SaveManager::removeFromMemory(const std::string& text) {
    const std::optional<std::string> stored = readSideText(LEVEL_CODES_FILE);
    if (!stored || stored->empty()) return false;
    std::vector<std::string> entries = split(*stored, ';');
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        if (*it != text && codeOf(*it) != text) continue;
        entries.erase(it);
        if (!writeSideText(LEVEL_CODES_FILE, join(entries, ';'))) return false;
        if (hooks.memoriesChanged) hooks.memoriesChanged(loadMemory());
        return true;
    }
    return false;
}

std::vector<std::string> SaveManager::loadMemory() const {
    return split(readSideText(LEVEL_CODES_FILE).value_or(std::string()), ';');
}
