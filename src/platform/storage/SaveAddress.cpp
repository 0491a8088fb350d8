/*
 * Splits an address at the first "?tag=", so "a.txt?tag=P" gives file "a.txt" and tag "P"; without
 * the marker the whole text is the file.
 */
#include "platform/storage/SaveAddress.h"

namespace engine {

SaveAddress::SaveAddress(std::string_view address) {
    constexpr std::string_view kTag = "?tag=";
    const std::size_t at = address.find(kTag);
    if (at == std::string_view::npos) {
        file = std::string(address);
        return;
    }
    file = std::string(address.substr(0, at));
    tag = std::string(address.substr(at + kTag.size()));
}

}  // namespace engine
