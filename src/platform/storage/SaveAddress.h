#pragma once

#include <string>
#include <string_view>

namespace engine {

// "<file>?tag=<Name>" names one record in a save file; a bare "<file>" names
// the whole file. Built implicitly from text so callers can write
// files.load<PlayerInfo>("SavedQuilmar.txt?tag=PlayerInfo").
struct SaveAddress {
    std::string file;
    std::string tag;  // empty: the address names a file only

    SaveAddress(std::string_view address);  // NOLINT(google-explicit-constructor)
    SaveAddress(const char* address) : SaveAddress(std::string_view(address)) {}  // NOLINT
    SaveAddress(const std::string& address) : SaveAddress(std::string_view(address)) {}  // NOLINT
    SaveAddress(std::string_view fileName, std::string_view tagName) : file(fileName), tag(tagName) {}

    bool hasTag() const { return !tag.empty(); }
    std::string toString() const { return hasTag() ? file + "?tag=" + tag : file; }
};

}  // namespace engine
