/*
 * Carries out file operations below one root folder with std::filesystem and POSIX calls. An
 * operation first turns its name into a path through resolve or resolveFile; one that changes the
 * disk then asks the hook through proceed before it does so. The filesystem calls take an
 * error_code, so their errors end up in an IoResult or a log line instead of an exception. The
 * state shared by the methods is root_, set once by the constructor, and hook_.
 */
#include "platform/storage/Storage.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/core/Log.h"

namespace engine {

namespace fs = std::filesystem;

const char* toString(StorageStep step) {
    switch (step) {
        case StorageStep::WriteTemp: return "WriteTemp";
        case StorageStep::TempHalfWritten: return "TempHalfWritten";
        case StorageStep::SyncTemp: return "SyncTemp";
        case StorageStep::ReplaceTarget: return "ReplaceTarget";
        case StorageStep::Remove: return "Remove";
        case StorageStep::Rename: return "Rename";
        case StorageStep::Copy: return "Copy";
        case StorageStep::MakeFolder: return "MakeFolder";
        case StorageStep::RemoveFolder: return "RemoveFolder";
    }
    return "?";
}

namespace {

std::string errnoText(int e) { return std::generic_category().message(e); }

// Closes on every path, also when a hook throws to simulate a kill.
class FileDescriptor {
public:
    // Takes over the descriptor. A negative number from a failed open is accepted, and close then
    // has nothing to do.
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() { close(); }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }
    bool close() {
        if (fd_ < 0) return true;
        int rc = ::close(fd_);
        // Cleared even when ::close reports an error, so the destructor cannot close the same
        // number again after the system has given it to another file.
        fd_ = -1;
        return rc == 0;
    }

private:
    int fd_;
};

// One ::write may take fewer bytes than offered, so the loop drops what was taken and goes on with
// the rest; a signal that interrupts the call only leads to another try. On false, errno still
// holds the reason. Empty input succeeds without a call.
bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// A rename is only durable once the folder that holds the names is synced.
void syncFolder(const fs::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Callers get here after their rename has already happened, so a folder that cannot be opened
    // does not turn their result into a failure.
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

Storage::Storage(fs::path root) {
    std::error_code ec;
    fs::create_directories(root, ec);
    // A root that cannot be created is logged but does not stop construction; the write operations
    // create missing parent folders again when they run.
    if (ec) Log::error("storage: cannot create the root folder " + root.string() + ": " + ec.message());
    // An absolute root keeps the paths valid when the working directory changes later. If it
    // cannot be worked out, the path is used as given.
    root_ = fs::absolute(root, ec);
    if (ec) root_ = std::move(root);
}

bool Storage::isSafeName(std::string_view name) {
    if (!name.empty() && name.front() == '/') return false;
    // The explicit length 3 makes the NUL part of the set; without it the view would end after the
    // colon.
    if (name.find_first_of(std::string_view("\\:\0", 3)) != std::string_view::npos) return false;
    std::size_t start = 0;
    while (start <= name.size()) {
        std::size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        // Only a whole part counts: "a/../b" is refused, while "a..b" passes.
        if (name.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

std::optional<fs::path> Storage::resolve(std::string_view name) const {
    if (!isSafeName(name)) {
        Log::error("storage: refused the name \"" + std::string(name) + "\": it could reach outside the storage folder");
        return std::nullopt;
    }
    fs::path path = root_;
    std::size_t start = 0;
    while (start < name.size()) {
        std::size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        std::string_view part = name.substr(start, end - start);
        // Empty and "." parts are dropped, so "a//./b" becomes a/b below the root, and "./"
        // becomes the root itself. resolveFile depends on this when it compares the path with
        // root_.
        if (!part.empty() && part != ".") path /= std::string(part);
        start = end + 1;
    }
    return path;
}

std::string Storage::tempNameFor(std::string_view name) { return std::string(name) + ".tmp"; }

// Without a hook every step goes on. An exception from the hook passes straight through to the
// caller of the operation.
bool Storage::proceed(StorageStep step, const std::string& name) const { return !hook_ || hook_(step, name); }

IoResult Storage::fail(std::string message) const {
    Log::error("storage: " + message);
    return IoResult::failure(std::move(message));
}

// When no path comes back, result holds the failure and the caller can return it as it is.
std::optional<fs::path> Storage::resolveFile(std::string_view name, const char* operation, IoResult& result) const {
    std::optional<fs::path> path = resolve(name);
    if (!path) {
        // Built without fail, because resolve has already logged the refusal and fail would log it
        // a second time.
        result = IoResult::failure(std::string(operation) + " refused for \"" + std::string(name) + "\": the name could reach outside the storage folder");
        return std::nullopt;
    }
    // Stops names such as "" and "." before an operation can act on the root; removeFolder("")
    // would otherwise delete everything in it.
    if (*path == root_) {
        result = fail(std::string(operation) + " needs a file name, not the storage folder");
        return std::nullopt;
    }
    return path;
}

// A refused name or an error while looking counts as not existing; isFile and isFolder answer in
// the same way.
bool Storage::exists(std::string_view name) const {
    std::optional<fs::path> path = resolve(name);
    std::error_code ec;
    return path && fs::exists(*path, ec);
}

bool Storage::isFile(std::string_view name) const {
    std::optional<fs::path> path = resolve(name);
    std::error_code ec;
    return path && fs::is_regular_file(*path, ec);
}

bool Storage::isFolder(std::string_view name) const {
    std::optional<fs::path> path = resolve(name);
    std::error_code ec;
    return path && fs::is_directory(*path, ec);
}

std::optional<std::string> Storage::readText(std::string_view name) const {
    std::optional<fs::path> path = resolve(name);
    if (!path) return std::nullopt;
    std::error_code ec;
    // A missing file leaves here before any log line; the failures below are logged.
    if (!fs::exists(*path, ec)) return std::nullopt;
    if (!fs::is_regular_file(*path, ec)) {
        Log::error("storage: cannot read \"" + std::string(name) + "\": it is not a file");
        return std::nullopt;
    }
    std::ifstream in(*path, std::ios::binary);
    std::ostringstream content;
    if (in) content << in.rdbuf();
    // For an empty file the insertion sets the fail bit on content, not on in. Testing in alone
    // therefore lets an empty file come back as an empty string and not as none.
    if (!in || in.bad()) {
        Log::error("storage: cannot read \"" + std::string(name) + "\"");
        return std::nullopt;
    }
    return std::move(content).str();
}

std::optional<std::vector<std::uint8_t>> Storage::readBytes(std::string_view name) const {
    std::optional<std::string> text = readText(name);
    if (!text) return std::nullopt;
    return std::vector<std::uint8_t>(text->begin(), text->end());
}

IoResult Storage::writeAtomic(std::string_view name, std::span<const std::uint8_t> bytes) {
    return writeAtomic(name, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

IoResult Storage::writeAtomic(std::string_view name, std::string_view bytes) {
    IoResult result;
    std::optional<fs::path> target = resolveFile(name, "write", result);
    if (!target) return result;
    const std::string label(name);
    // Uses fail and not abandon, since there is no temp file to remove yet.
    if (!proceed(StorageStep::WriteTemp, label)) return fail("write of \"" + label + "\" stopped before its temp file");

    std::error_code ec;
    fs::create_directories(target->parent_path(), ec);
    if (ec) return fail("cannot create the folder of \"" + label + "\": " + ec.message());

    // The temp file has to be in the target's own folder, because a rename replaces a file in one
    // step only within one file system. Just the last part of the name is extended: "saves/a" is
    // written through "saves/a.tmp".
    const fs::path temp = target->parent_path() / tempNameFor(target->filename().string());
    // O_TRUNC empties a temp file that an earlier, killed write left behind.
    FileDescriptor fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (fd.get() < 0) return fail("cannot create the temp file of \"" + label + "\": " + errnoText(errno));
    // The way out for failures once the temp file exists. It closes the descriptor, removes the
    // temp file and reports; the target has not been touched at any point where this is called.
    auto abandon = [&](const std::string& why) {
        fd.close();
        ::unlink(temp.c_str());
        return fail("write of \"" + label + "\" failed, the old file is kept: " + why);
    };

    // Split so that the hook can stop between the halves: 5 bytes are written as 2 and 3, and an
    // empty content as two empty halves.
    const std::size_t half = bytes.size() / 2;
    // The errno text is made before abandon runs, so the close and unlink inside it cannot replace
    // the reason.
    if (!writeAll(fd.get(), bytes.substr(0, half))) return abandon(errnoText(errno));
    if (!proceed(StorageStep::TempHalfWritten, label)) return abandon("stopped half written");
    if (!writeAll(fd.get(), bytes.substr(half))) return abandon(errnoText(errno));
    if (!proceed(StorageStep::SyncTemp, label)) return abandon("stopped before the sync");
    // Must come before the rename. Otherwise a power loss could leave the target's name on content
    // that never reached the disk.
    if (::fsync(fd.get()) != 0) return abandon("sync: " + errnoText(errno));
    // Closed by hand because an error can show up as late as here, and the destructor would drop
    // it. A later abandon finds the descriptor already closed.
    if (!fd.close()) return abandon("close: " + errnoText(errno));
    if (!proceed(StorageStep::ReplaceTarget, label)) return abandon("stopped before the rename");
    if (::rename(temp.c_str(), target->c_str()) != 0) return abandon("rename: " + errnoText(errno));
    syncFolder(target->parent_path());
    return IoResult::success();
}

IoResult Storage::writeInPlace(std::string_view name, std::string_view bytes) {
    IoResult result;
    std::optional<fs::path> target = resolveFile(name, "write", result);
    if (!target) return result;
    const std::string label(name);
    if (!proceed(StorageStep::WriteTemp, label)) return fail("write of \"" + label + "\" stopped before it began");

    std::error_code ec;
    fs::create_directories(target->parent_path(), ec);
    if (ec) return fail("cannot create the folder of \"" + label + "\": " + ec.message());

    // Opening with O_TRUNC discards the old content at once, so from here on a failure cannot
    // bring it back.
    FileDescriptor fd(::open(target->c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (fd.get() < 0) return fail("cannot create \"" + label + "\": " + errnoText(errno));
    // Unlike its namesake in writeAtomic, this removes the target itself, and the message makes no
    // promise about an old file.
    auto abandon = [&](const std::string& why) {
        fd.close();
        ::unlink(target->c_str());
        return fail("write of \"" + label + "\" failed: " + why);
    };

    const std::size_t half = bytes.size() / 2;
    if (!writeAll(fd.get(), bytes.substr(0, half))) return abandon(errnoText(errno));
    if (!proceed(StorageStep::TempHalfWritten, label)) return abandon("stopped half written");
    if (!writeAll(fd.get(), bytes.substr(half))) return abandon(errnoText(errno));
    if (!proceed(StorageStep::SyncTemp, label)) return abandon("stopped before the sync");
    if (::fsync(fd.get()) != 0) return abandon("sync: " + errnoText(errno));
    if (!fd.close()) return abandon("close: " + errnoText(errno));
    // The folder is not synced here; that happens in the rename that the caller does next.
    return IoResult::success();
}

IoResult Storage::remove(std::string_view name) {
    IoResult result;
    std::optional<fs::path> path = resolveFile(name, "remove", result);
    if (!path) return result;
    std::error_code ec;
    // Success without asking the hook, so a test sees no Remove step for a missing file.
    if (!fs::exists(*path, ec)) return IoResult::success();
    // Needed because fs::remove would also delete an empty folder.
    if (fs::is_directory(*path, ec)) return fail("cannot remove \"" + std::string(name) + "\": it is a folder");
    if (!proceed(StorageStep::Remove, std::string(name))) return fail("remove of \"" + std::string(name) + "\" stopped");
    fs::remove(*path, ec);
    if (ec) return fail("cannot remove \"" + std::string(name) + "\": " + ec.message());
    return IoResult::success();
}

IoResult Storage::rename(std::string_view from, std::string_view to) {
    IoResult result;
    std::optional<fs::path> source = resolveFile(from, "rename", result);
    if (!source) return result;
    std::optional<fs::path> target = resolveFile(to, "rename", result);
    if (!target) return result;
    const std::string label = "\"" + std::string(from) + "\" to \"" + std::string(to) + "\"";
    std::error_code ec;
    // A folder passes this check as well as a file.
    if (!fs::exists(*source, ec)) return fail("cannot rename " + label + ": no such file");
    // The hook is given the old name only.
    if (!proceed(StorageStep::Rename, std::string(from))) return fail("rename of " + label + " stopped");
    fs::create_directories(target->parent_path(), ec);
    if (ec) return fail("cannot rename " + label + ": " + ec.message());
    fs::rename(*source, *target, ec);
    if (ec) return fail("cannot rename " + label + ": " + ec.message());
    syncFolder(target->parent_path());
    // Moving "a/x" to "b/x" changes the entries of two folders, so both are synced; "a/x" to "a/y"
    // changes one.
    if (source->parent_path() != target->parent_path()) syncFolder(source->parent_path());
    return IoResult::success();
}

IoResult Storage::copy(std::string_view from, std::string_view to) {
    IoResult result;
    // Both names are checked before the hook is asked or anything is read. The || stops at the
    // first refusal, so result describes that one.
    if (!resolveFile(from, "copy", result) || !resolveFile(to, "copy", result)) return result;
    if (!isFile(from)) return fail("cannot copy \"" + std::string(from) + "\": no such file");
    if (!proceed(StorageStep::Copy, std::string(from))) return fail("copy of \"" + std::string(from) + "\" stopped");
    std::optional<std::string> bytes = readText(from);
    if (!bytes) return fail("cannot copy \"" + std::string(from) + "\": it cannot be read");
    // The whole content is held in memory and written as new, so a failed write leaves the old
    // `to` in place.
    return writeAtomic(to, *bytes);
}

IoResult Storage::makeFolder(std::string_view name) {
    IoResult result;
    std::optional<fs::path> path = resolveFile(name, "make folder", result);
    if (!path) return result;
    std::error_code ec;
    if (fs::is_directory(*path, ec)) return IoResult::success();
    if (!proceed(StorageStep::MakeFolder, std::string(name))) return fail("making the folder \"" + std::string(name) + "\" stopped");
    fs::create_directories(*path, ec);
    // The second check catches a path that is still no folder although no error was reported; the
    // message then has no reason to add.
    if (ec || !fs::is_directory(*path, ec)) return fail("cannot make the folder \"" + std::string(name) + "\"" + (ec ? ": " + ec.message() : ""));
    return IoResult::success();
}

IoResult Storage::removeFolder(std::string_view name) {
    IoResult result;
    std::optional<fs::path> path = resolveFile(name, "remove folder", result);
    if (!path) return result;
    std::error_code ec;
    if (!fs::exists(*path, ec)) return IoResult::success();
    if (!fs::is_directory(*path, ec)) return fail("cannot remove the folder \"" + std::string(name) + "\": it is a file");
    if (!proceed(StorageStep::RemoveFolder, std::string(name))) return fail("removing the folder \"" + std::string(name) + "\" stopped");
    // Entries go one after another, so an error part way can leave some of them removed and others
    // in place.
    fs::remove_all(*path, ec);
    if (ec) return fail("cannot remove the folder \"" + std::string(name) + "\": " + ec.message());
    return IoResult::success();
}

std::vector<std::string> Storage::list(std::string_view folder) const {
    std::vector<std::string> names;
    // Uses resolve and not resolveFile, because the root itself may be listed.
    std::optional<fs::path> path = resolve(folder);
    if (!path) return names;
    std::error_code ec;
    if (!fs::is_directory(*path, ec)) return names;
    // increment(ec) reports an error where ++ would throw. An error ends the loop, and the names
    // gathered so far are still returned after the log line. Temp files left by a killed write
    // appear in the list too.
    for (fs::directory_iterator it(*path, ec), end; !ec && it != end; it.increment(ec)) names.push_back(it->path().filename().string());
    if (ec) Log::error("storage: cannot list the folder \"" + std::string(folder) + "\": " + ec.message());
    // Directory iteration has no fixed order, so sorting makes the result repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace engine
