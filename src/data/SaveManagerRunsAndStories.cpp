// The saved madness run, the story progress files and the weekly heat maps.
#include "data/SaveManager.h"
#include "platform/core/Log.h"
#include "platform/storage/BinaryFile.h"

// --- The madness run.

void SaveManager::DoAMadnessSavebackUp() {
    // Without this hook the record would not reflect the run in progress, so an existing file is
    // left untouched.
    if (!hooks.updateMadnessSave) {
        engine::Log::error(madnessSaveName + " not written: nothing captures the running madness run");
        return;
    }
    hooks.updateMadnessSave(actualMadnessSave);
    engine::BinaryWriter writer;
    // The record is serialised in memory first, so storage is reached only once the bytes are
    // complete.
    actualMadnessSave.write(writer);
    try {
        engine::BinaryFile::write(*storage_, madnessSaveName, writer);
    } catch (const engine::StorageError& e) {
        engine::Log::error(madnessSaveName + " could not be written: " + e.what());
    }
}

// Any failure gives a fresh record, which cannot be resumed.
bool SaveManager::readMadnessSaveFile(MadnessSave& into) {
    try {
        engine::BinaryReader reader = engine::BinaryFile::read(*storage_, madnessSaveName);
        into = MadnessSave::read(reader);
        return true;
    } catch (const engine::InvalidDataError& e) {
        engine::Log::error(madnessSaveName + " cannot be read, the run cannot be resumed: " + e.what());
    } catch (const engine::StorageError& e) {
        engine::Log::error(madnessSaveName + " cannot be read, the run cannot be resumed: " + e.what());
    }
    // Resetting here keeps the caller from working with contents left over from an earlier run.
    into = MadnessSave();
    return false;
}

// More than a query: it restores the saved run into the game through chargeMadnessBackup, and a
// record that cannot be restored is deleted on the way. A run that is restored but has
// didNotSeetheNextLevel false also answers false, yet its file stays.
bool SaveManager::IsManessSaveChargeable() {
    if (!storage_->isFile(madnessSaveName)) return false;
    return chargeMadnessBackup() && actualMadnessSave.didNotSeetheNextLevel;
}

bool SaveManager::chargeMadnessBackup() {
    if (!storage_->isFile(madnessSaveName)) return false;
    // The order matters: the hook sees the record only after a successful read. An unreadable
    // file, an unset hook and a hook that returns false all count as a failed restore.
    const bool restored = readMadnessSaveFile(actualMadnessSave) && hooks.chargeMadnessOnGame &&
                          hooks.chargeMadnessOnGame(actualMadnessSave);
    if (restored) return true;
    // A run that cannot be resumed must not be offered (its next turn would
    // start without a ticket on whatever the game holds): it goes.
    engine::Log::error(madnessSaveName + " holds no run that can be resumed: it is deleted");
    // The record is cleared along with the file, so the refused run does not linger in memory.
    actualMadnessSave = MadnessSave();
    removeMadnessSaveFromMemory();
    return false;
}

void SaveManager::chargeMadnessSaveButton() {
    // The levels are launched only after the run has been restored; the false tells the hook that
    // the launch is not from a button.
    if (chargeMadnessBackup() && hooks.launchRandomProLevels) hooks.launchRandomProLevels(false);
}

void SaveManager::discardQuitGame() {
    removeMadnessSaveFromMemory();
    actualMadnessSave.SawNextLevel();
}

void SaveManager::removeMadnessSaveFromMemory() {
    // A missing file is no error, so discardQuitGame can be called when no run was saved.
    if (!storage_->isFile(madnessSaveName)) return;
    MadnessSave::SetFileReadAccess(madnessSaveName, false);
    if (engine::IoResult removed = storage_->remove(madnessSaveName); !removed)
        engine::Log::error(madnessSaveName + " could not be deleted: " + removed.error);
}

// --- Story progress.

// The file of a story code ("story" and the story's number), in its folder,
// which is made when missing. None for a code that is not a plain file name.
std::optional<std::string> SaveManager::storyFile(const std::string& code) {
    const std::string name = std::string(STORY_FOLDER) + "/" + code + ".dat";
    // The code is tested for "/" separately because the full name already contains one: "story3"
    // becomes "StoryFolder/story3.dat", while "a/b" would point into a subfolder.
    if (code.empty() || code.find('/') != std::string::npos || !engine::Storage::isSafeName(name)) {
        engine::Log::error("no story progress for the code \"" + code + "\": it is not a plain file name");
        return std::nullopt;
    }
    // A failure here is only logged and the name is still returned; a later write reports its own
    // error. Lookups and deletions pass through here too, so they also create the folder.
    if (engine::IoResult made = storage_->makeFolder(STORY_FOLDER); !made)
        engine::Log::error(std::string("the story folder could not be made: ") + made.error);
    return name;
}

// No result can mean a refused code, no file yet or an unreadable file; the log tells them apart.
// Unlike a madness run that cannot be resumed, an unreadable story file is not deleted here and
// stays until saveStoryData replaces it or removeStoryDataFromMemory deletes it.
std::optional<SimpleStoryDataSave> SaveManager::GetStorydata(const std::string& code) {
    const std::optional<std::string> file = storyFile(code);
    if (!file || !storage_->isFile(*file)) return std::nullopt;
    try {
        engine::BinaryReader reader = engine::BinaryFile::read(*storage_, *file);
        return SimpleStoryDataSave::read(reader);
    } catch (const engine::InvalidDataError& e) {
        engine::Log::error(*file + " cannot be read, the story has no progress: " + e.what());
    } catch (const engine::StorageError& e) {
        engine::Log::error(*file + " cannot be read, the story has no progress: " + e.what());
    }
    return std::nullopt;
}

void SaveManager::saveStoryData(const std::string& code, const SimpleStoryDataSave& record) {
    const std::optional<std::string> file = storyFile(code);
    // storyFile has already logged the refused code, so nothing more is reported.
    if (!file) return;
    engine::BinaryWriter writer;
    record.write(writer);
    try {
        engine::BinaryFile::write(*storage_, *file, writer);
    } catch (const engine::StorageError& e) {
        engine::Log::error(*file + " could not be written: " + e.what());
    }
}

void SaveManager::removeStoryDataFromMemory(const std::string& code) {
    const std::optional<std::string> file = storyFile(code);
    // Removing progress that was never saved does nothing.
    if (!file || !storage_->isFile(*file)) return;
    if (engine::IoResult removed = storage_->remove(*file); !removed)
        engine::Log::error(*file + " could not be deleted: " + removed.error);
}

// --- Weekly heat maps.

void SaveManager::renewHeatMapFolder() {
    // The folder goes with its contents and is not made again here; when there is none, nothing
    // needs renewing.
    if (!storage_->isFolder(HEAT_MAP_FOLDER)) return;
    if (engine::IoResult removed = storage_->removeFolder(HEAT_MAP_FOLDER); !removed)
        engine::Log::error(std::string("the weekly heat maps could not be deleted: ") + removed.error);
}
