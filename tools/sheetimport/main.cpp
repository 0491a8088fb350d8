// import_sheets: pulls the designers' catalogue and UI text sheets and writes
// them into the assets folder as the files the game loads.
//
//   ZARNIKEL_SHEET_ADDRESS   the spreadsheet web service (https)
//   ZARNIKEL_SHEET_ID        the spreadsheet id
//   ZARNIKEL_SHEET_PASSWORD  the service's password, sent in a header only
//   ZARNIKEL_SHEET_PROBE     optional: the page that proves the internet is up
//   import_sheets [assets folder]
#include <cstdlib>
#include <iostream>

#include "platform/core/Log.h"
#include "sheetimport/GoogleSheetDatabase.h"

namespace {

std::string fromEnvironment(const char* name, const char* fallback = "") {
    const char* value = std::getenv(name);
    return value && *value ? value : fallback;
}

}  // namespace

int main(int argc, char** argv) {
    const std::filesystem::path assets = argc > 1 ? argv[1] : ZARNIKEL_ASSETS_DIR;
    SheetConnectorSettings items;
    items.address = fromEnvironment("ZARNIKEL_SHEET_ADDRESS");
    items.spreadsheetId = fromEnvironment("ZARNIKEL_SHEET_ID");
    items.password = fromEnvironment("ZARNIKEL_SHEET_PASSWORD");
    if (items.address.empty() || items.spreadsheetId.empty() || items.password.empty()) {
        std::cerr << "import_sheets: set ZARNIKEL_SHEET_ADDRESS, ZARNIKEL_SHEET_ID and ZARNIKEL_SHEET_PASSWORD\n";
        return 2;
    }
    SheetConnectorSettings texts = items;
    items.worksheet = "itemsData";
    texts.worksheet = "TextsData";

    std::string error;
    std::optional<SheetContent> content = SheetContent::read(assets, error);
    if (!content) {
        std::cerr << "import_sheets: " << error << "\n";
        return 1;
    }
    const GoogleSheetDatabase database(SheetDataConnector(items), SheetDataConnector(texts),
                                       fromEnvironment("ZARNIKEL_SHEET_PROBE", "https://www.example.com/"));
    if (!database.SynchroDatabase(*content, error) || !content->write(assets, error)) {
        std::cerr << "import_sheets: " << error << "; nothing was written\n";
        return 1;
    }
    std::cout << "import_sheets: catalogue and UI texts written to " << assets.string() << "\n";
    return 0;
}
