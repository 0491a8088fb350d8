#include "cat/CatCode.h"

#include "data/SaveManager.h"
#include "platform/core/Log.h"

std::optional<CatCode> CatCode::parse(const std::string& code) {
    // The save manager reads the codes of "cats.dat"; one reading for every cat code.
    const auto ids = SaveManager::getdataFromCatString(code);
    if (!ids) engine::Log::error("cat code '" + code + "' is not six ids joined by ';'");
    // A shorter list stopped at a part that is no number, which the reading logged.
    if (!ids || ids->size() != 6) return std::nullopt;
    const auto& v = *ids;
    return CatCode{v[0], v[1], v[2], v[3], v[4], v[5]};
}

std::string CatCode::toString() const {
    return std::to_string(box) + ";" + std::to_string(collar) + ";" + std::to_string(cat) + ";" +
           std::to_string(hat) + ";" + std::to_string(glasses) + ";" + std::to_string(theme);
}
