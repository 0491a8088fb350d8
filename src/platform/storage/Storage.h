#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The outcome of a file operation. Failures carry a message that says what
// failed and why; they have already been logged.
struct [[nodiscard]] IoResult {
    bool ok = true;
    std::string error;

    explicit operator bool() const { return ok; }
    static IoResult success() { return {}; }
    static IoResult failure(std::string message) { return {false, std::move(message)}; }
};

// The points at which a mutating operation asks the storage hook whether to go
// on. writeAtomic passes through WriteTemp, TempHalfWritten (half the bytes are
// in the temp file), SyncTemp and ReplaceTarget in that order; the others are
// asked once, before they touch the disk.
enum class StorageStep { WriteTemp, TempHalfWritten, SyncTemp, ReplaceTarget, Remove, Rename, Copy, MakeFolder, RemoveFolder };

const char* toString(StorageStep step);

// Fault injection for tests. Return true to go on. Returning false makes the
// operation fail as a disk error would (it cleans up and reports the failure);
// throwing simulates the process dying at that point: nothing is cleaned up, so
// a test can look at exactly what a kill would leave on disk.
using StorageHook = std::function<bool(StorageStep step, const std::string& name)>;

// Every file of the game lives under one root folder (the persistent data
// folder; tests use a fresh temporary one). Names are relative, with "/" between
// folders. A name that is absolute, has a ".." part, a backslash, a colon or a
// NUL could reach outside the root on some system and is refused with a logged
// error. Operations report failures through their result and log them; reading
// a missing file is not a failure worth a log line.
// Not safe to mutate the same name from two threads at once.
class Storage {
public:
    explicit Storage(std::filesystem::path root);  // creates the root folder when missing

    const std::filesystem::path& root() const { return root_; }

    // The full path of a name, or none (logged) when the name is refused.
    // The empty name and "." are the root itself.
    std::optional<std::filesystem::path> resolve(std::string_view name) const;
    static bool isSafeName(std::string_view name);
    // The name of the temp file writeAtomic uses beside `name`.
    static std::string tempNameFor(std::string_view name);

    bool exists(std::string_view name) const;
    bool isFile(std::string_view name) const;
    bool isFolder(std::string_view name) const;

    // None when the file is missing, refused or unreadable (the last two logged).
    std::optional<std::string> readText(std::string_view name) const;
    std::optional<std::vector<std::uint8_t>> readBytes(std::string_view name) const;

    // Writes the bytes to a temp file beside the target, syncs it to the disk and
    // renames it over the target, so the target always holds either the old or
    // the new content. Missing parent folders are created. On failure the old
    // file is left as it was and the temp file is removed.
    IoResult writeAtomic(std::string_view name, std::string_view bytes);
    IoResult writeAtomic(std::string_view name, std::span<const std::uint8_t> bytes);
    // Writes the bytes straight into the file and syncs them, with no twin of
    // its own: a kill can leave the file half written, so it is meant for a
    // temp twin that the caller renames over its target afterwards (one sync
    // and one rename in all). Passes through WriteTemp, TempHalfWritten and
    // SyncTemp. On failure the half-written file is removed.
    IoResult writeInPlace(std::string_view name, std::string_view bytes);

    IoResult remove(std::string_view name);  // a file; a missing file is no failure
    IoResult rename(std::string_view from, std::string_view to);  // replaces `to` in one step
    // Replaces `to` through writeAtomic (the hook sees Copy, then the write's steps).
    IoResult copy(std::string_view from, std::string_view to);
    IoResult makeFolder(std::string_view name);  // with its parents; an existing folder is fine
    IoResult removeFolder(std::string_view name);  // with everything in it; a missing folder is fine
    // Names of the files and folders directly in a folder, sorted; empty when it is missing.
    std::vector<std::string> list(std::string_view folder = "") const;

    void setHook(StorageHook hook) { hook_ = std::move(hook); }

private:
    bool proceed(StorageStep step, const std::string& name) const;
    IoResult fail(std::string message) const;
    std::optional<std::filesystem::path> resolveFile(std::string_view name, const char* operation, IoResult& result) const;

    std::filesystem::path root_;
    StorageHook hook_;
};

}  // namespace engine
