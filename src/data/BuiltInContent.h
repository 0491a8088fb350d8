#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "cat/CatCharacter.h"
#include "data/ChestSO.h"
#include "data/FactionSO.h"
#include "data/ConstantsDataSO.h"
#include "data/CustomisationSO.h"
#include "data/PaintingsSO.h"
#include "data/SeasonsSO.h"
#include "data/TextDataSO.h"
#include "data/ThemesSO.h"

class ContentManager;

// The built-in content as it is kept in the assets folder: one JSON file per
// asset (see assets/README.md). Each reader takes the file's text and gives
// the asset, or none with the reason in `error`.
class BuiltInContent {
public:
    // The files, relative to the assets folder.
    static constexpr std::string_view BASIC_PAINTINGS = "paintings/basic.json";
    static constexpr std::string_view YEARS_PAINTINGS = "paintings/years.json";
    static constexpr std::string_view FRESCO_PAINTINGS = "paintings/fresco.json";
    static constexpr std::string_view BRIMSEL_PAINTINGS = "paintings/brimsel.json";
    static constexpr std::string_view STORY_PAINTINGS = "paintings/story.json";
    static constexpr std::string_view CATALOGUE = "catalogue.json";
    static constexpr std::string_view CONSTANTS = "constants.json";
    static constexpr std::string_view THEMES = "themes.json";
    static constexpr std::string_view SEASONS = "seasons.json";
    static constexpr std::string_view CHESTS = "chests.json";
    static constexpr std::string_view FACTIONS = "factions.json";
    static constexpr std::string_view CAT_CHARACTERS = "catCharacters.json";
    static constexpr std::string_view UI_TEXTS = "texts/ui.json";
    static constexpr std::string_view STORY_TEXTS = "texts/story.json";

    // Fills every built-in asset of the content manager from the folder. An
    // asset that is missing or does not read is logged and left empty (a
    // painting database keeps its group), so the game still starts.
    static void load(const std::filesystem::path& folder, ContentManager& content);

    static std::optional<PaintingsSO> readPaintings(std::string_view text, std::string& error);
    static std::optional<CustomisationSO> readCatalogue(std::string_view text, std::string& error);
    static std::optional<ConstantsDataSO> readConstants(std::string_view text, std::string& error);
    static std::optional<ThemesSO> readThemes(std::string_view text, std::string& error);
    static std::optional<SeasonsSO> readSeasons(std::string_view text, std::string& error);
    static std::optional<ChestSO> readChests(std::string_view text, std::string& error);
    // Every faction must have one rank per threshold.
    static std::optional<FactionSO> readFactions(std::string_view text, std::string& error);
    static std::optional<TextDataSO> readTexts(std::string_view text, std::string& error);
    // The story cats, each piece named by its catalogue item (empty: not set).
    static std::optional<CatCharacterSO> readCatCharacters(std::string_view text, const CustomisationSO& catalogue,
                                                           std::string& error);

    // "#RRGGBB" or "#RRGGBBAA".
    static std::optional<engine::Color> parseColor(std::string_view text);

    static std::optional<std::string> readFile(const std::filesystem::path& file);
};
