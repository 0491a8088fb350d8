#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "data/CustomisationSO.h"
#include "data/TextDataSO.h"
#include "platform/formats/JsonRowMapper.h"

// The assets the spreadsheet feeds, read from the assets folder, rebuilt from
// the sheets' rows and written back as the files the game loads. Items keep
// their pictures: the sheet has none.
class SheetContent {
public:
    CustomisationSO catalogue;
    TextDataSO texts;

    // Reads "catalogue.json" and "texts/ui.json" of the folder.
    static std::optional<SheetContent> read(const std::filesystem::path& assets, std::string& error);

    // The rows' catalogue import: sorted by their Type into the eleven kinds,
    // a Type that names no kind among the hats (warned). Gives how many rows
    // had such a Type.
    int InitCatCustomisationSOFromData(const std::vector<engine::JsonRow>& rows);
    void InitTextDataSOFromData(const std::vector<engine::JsonRow>& rows);
    // By the name a connector delivers to; false for a name of no import.
    bool deliver(const std::string& operation, const std::vector<engine::JsonRow>& rows);

    // Both files, each replaced whole; false with the reason when one fails.
    bool write(const std::filesystem::path& assets, std::string& error) const;

    static std::string catalogueText(const CustomisationSO& catalogue);
    static std::string textsText(const TextDataSO& texts);
};
