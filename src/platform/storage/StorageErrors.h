#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// The file system refused or failed an operation: an I/O error, a name that
// would leave the storage root, a file or tag that is not there.
struct StorageError : std::runtime_error {
    explicit StorageError(const std::string& message) : std::runtime_error(message) {}
};

// The bytes are there but cannot be trusted: a damaged tag, a truncated or
// hostile side file, a record whose required value is missing or of another
// kind. Kept apart from StorageError on purpose: the game recovers from this
// one (safety net, fresh records) and lets the other kind pass.
struct InvalidDataError : std::runtime_error {
    explicit InvalidDataError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace engine
