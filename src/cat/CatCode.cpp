#include "cat/CatCode.h"

#include <array>
#include <charconv>
#include <string_view>

#include "platform/core/Log.h"

std::optional<CatCode> CatCode::parse(const std::string& code) {
    std::array<int, 6> ids{};
    std::size_t count = 0;
    std::string_view rest(code);
    while (true) {
        const std::size_t end = rest.find(';');
        const std::string_view piece = rest.substr(0, end);
        int value = 0;
        const auto [stop, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
        if (count == ids.size() || piece.empty() || error != std::errc() || stop != piece.data() + piece.size()) {
            engine::Log::error("cat code '" + code + "' is not six ids joined by ';'");
            return std::nullopt;
        }
        ids[count++] = value;
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    if (count != ids.size()) {
        engine::Log::error("cat code '" + code + "' is not six ids joined by ';'");
        return std::nullopt;
    }
    return CatCode{ids[0], ids[1], ids[2], ids[3], ids[4], ids[5]};
}

std::string CatCode::toString() const {
    return std::to_string(box) + ";" + std::to_string(collar) + ";" + std::to_string(cat) + ";" +
           std::to_string(hat) + ";" + std::to_string(glasses) + ";" + std::to_string(theme);
}
