// Cat looks: the entries of "cats.dat" and the cloud's saved cats.
#include <string>

#include "cat/CatCode.h"
#include "data/SaveManager.h"
#include "data/SideFileEntries.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog quiet;
    const std::string input(fuzz::text(data, size));
    // What parses is written out and parsed again. The result is dropped, so a crash is caught
    // here but a differing code is not.
    if (std::optional<CatCode> code = CatCode::parse(input)) (void)CatCode::parse(code->toString());
    (void)SaveManager::getdataFromCatString(input);
    // The same input, tried whole above, is now cut at each underscore.
    for (const std::string& entry : side_file_entries::split(input, '_')) {
        (void)side_file_entries::codeOf(entry);
        (void)side_file_entries::aliasOf(entry);
        (void)SaveManager::getdataFromCatString(side_file_entries::codeOf(entry));
    }
    return 0;
}
