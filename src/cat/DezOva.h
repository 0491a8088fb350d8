#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "data/CustomisationSO.h"
#include "data/ThemesSO.h"

namespace engine {
class ContentArchive;
class Sprite;
}  // namespace engine

// A DezOva kit: a themed set of cat items sold as one purchase, read from
// its content archive. Its record is the JSON entry "dezova<n>", its stand
// pictures PNG entries that the record names.
struct DezOva {
    static constexpr int MAX_KIT_NUMBER = 998;  // the profile keeps 999 owned flags, 0 unused
    static constexpr int MAX_PIECE_ID = 998;
    static constexpr int MAX_PRICE = 1000000;
    static constexpr const char* ARCHIVE_KIND = "dezova";

    int number = 0;
    std::string name;  // its text key
    CustomisationSO::CatClass Cat;
    CustomisationSO::CommonItemClass Hat, Collar, Box, Theme, Glasses;  // an empty Hat or Glasses name: none
    int price = 0;
    std::shared_ptr<engine::Sprite> corner, frame;
    ThemesSO::ThemeStruct themeStruct;
    // The pictures of its pieces, cat parts and theme that the archive
    // carries, by the picture name the pieces use (entry "<name>.png"); a
    // name the archive lacks is the game's own picture.
    std::map<std::string, std::shared_ptr<engine::Sprite>> pictures;

    static std::string recordName(int number) { return "dezova" + std::to_string(number); }
    static bool validNumber(int number) { return number >= 1 && number <= MAX_KIT_NUMBER; }

    // The kit of number `number` in the archive, every field checked: the
    // archive's kind and number, each piece's kind for its slot and its id,
    // the price, the pictures. None, with the reason, when anything fails.
    static std::optional<DezOva> fromArchive(const engine::ContentArchive& archive, int number, std::string& error);

    // Why the kit cannot join this catalogue ("" when it can): a piece whose
    // id another item of its kind holds, or whose name an item of another
    // kind has.
    std::string clashWith(const CustomisationSO& catalogue) const;
};
