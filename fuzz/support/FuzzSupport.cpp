/*
 * Cuts one fuzz input at the part marks into several pieces; the last allowed piece keeps whatever
 * remains, further marks included.
 */
#include "support/FuzzSupport.h"

namespace fuzz {

std::vector<std::string> parts(std::string_view input, std::size_t most) {
    std::vector<std::string> pieces;
    while (pieces.size() + 1 < most) {
        const std::size_t mark = input.find(PART_MARK);
        if (mark == std::string_view::npos) break;
        pieces.emplace_back(input.substr(0, mark));
        input.remove_prefix(mark + PART_MARK.size());
    }
    pieces.emplace_back(input);
    return pieces;
}

}  // namespace fuzz
