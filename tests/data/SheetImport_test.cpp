/*
 * Runs the spreadsheet import end to end against a local server that plays recorded replies, then
 * checks the asset files. The fixture holds a temporary copy of the catalogue and the text table;
 * its server answers from the replies map and records what was asked in requests. run() drives the
 * tool from reading the assets to writing them, and a test shapes the outcome beforehand by
 * changing replies or the probe address. The success test reads the written files back through
 * BuiltInContent.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <mutex>

#include "data/BuiltInContent.h"
#include "platform/core/Log.h"
#include "sheetimport/GoogleSheetDatabase.h"
#include "support/LoopbackServer.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using zarnikel::testing::LoopbackReply;
using zarnikel::testing::LoopbackRequest;
using zarnikel::testing::LoopbackServer;

constexpr const char* PASSWORD = "s3cret-sheet-pass";

std::string fileText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The tool over a copy of the game's assets, against a spreadsheet service on
// loopback that serves the recorded sheets.
struct SheetImport : testing::Test {
    TempFolder assets;
    LoopbackServer service;
    std::mutex mutex;
    std::vector<LoopbackRequest> requests;
    std::map<std::string, LoopbackReply> replies;

    SheetImport() {
        fs::create_directories(assets.path() / "texts");
        fs::copy_file(fs::path(ZARNIKEL_ASSETS_DIR) / "catalogue.json", assets.path() / "catalogue.json");
        fs::copy_file(fs::path(ZARNIKEL_ASSETS_DIR) / "texts/ui.json", assets.path() / "texts/ui.json");
        const fs::path recorded = fs::path(ZARNIKEL_FIXTURES_DIR) / "sheets";
        for (const char* sheet : {"itemsData", "TextsData"})
            replies[sheet] = LoopbackReply::bytes(fileText(recorded / (std::string(sheet) + ".json")), "application/json");
        service.route("/probe", LoopbackReply::text("up"));
        service.route("/exec", [this](const LoopbackRequest& request) {
            std::lock_guard lock(mutex);
            requests.push_back(request);
            // The reply is chosen by the sheet parameter alone, so a test changes one sheet's
            // answer by changing its entry in replies; a name without an entry gets a 404.
            auto it = replies.find(request.query.count("sheet") ? request.query.at("sheet") : "");
            return it == replies.end() ? LoopbackReply::text("no such sheet", 404) : it->second;
        });
    }

    SheetConnectorSettings settings(const std::string& sheet) const {
        SheetConnectorSettings s;
        s.address = service.url("/exec");
        // The & and = would split the query if they were sent raw, so the id arrives whole only
        // when the connector escapes it; the success test compares it after parsing.
        s.spreadsheetId = "1AbC&d=e";
        s.worksheet = sheet;
        s.password = PASSWORD;
        // Half of the 6000 ms delay used in the slow-answer case, so that case runs out of time
        // while immediate replies have ample room.
        s.maxWait = std::chrono::milliseconds(3000);
        return s;
    }

    // The tool's whole run: read, import, write.
    bool run(std::string& error, std::string probe = "") {
        std::optional<SheetContent> content = SheetContent::read(assets.path(), error);
        if (!content) return false;
        GoogleSheetDatabase database(SheetDataConnector(settings("itemsData")), SheetDataConnector(settings("TextsData")),
                                     probe.empty() ? service.url("/probe") : probe);
        // The order matters: && skips the write when the synchronisation fails, so a refused fetch
        // leaves the files on disk as they were, whatever it did to content in memory.
        return database.SynchroDatabase(*content, error) && content->write(assets.path(), error);
    }

    std::string catalogueFile() const { return fileText(assets.path() / "catalogue.json"); }
    std::string textsFile() const { return fileText(assets.path() / "texts/ui.json"); }
};

// Returns the first match or null. The pointer leads into list, so the catalogue that owns it must
// outlive its use.
const CustomisationSO::CommonItemClass* named(const std::vector<CustomisationSO::CommonItemClass>& list,
                                              const std::string& name) {
    for (const auto& item : list)
        if (item.name == name) return &item;
    return nullptr;
}

}  // namespace

TEST_F(SheetImport, RoutedRowsBecomeTheAssetsFilesTheGameLoads) {
    const std::string before = catalogueFile();
    std::string beforeError;
    // The shipped hats are counted first so that the later check holds however many there are:
    // hat_sheet_beret and hat_sheet_misspelt account for the two extra.
    const std::size_t hatsBefore = BuiltInContent::readCatalogue(before, beforeError)->listOfHats.size();
    engine::LogCapture log;
    std::string error;
    ASSERT_TRUE(run(error)) << error;

    // The password went in a header only, and no log line holds it.
    ASSERT_EQ(requests.size(), 2u);
    // The probe has its own route that records nothing, so both requests here came in on /exec.
    for (const LoopbackRequest& request : requests) {
        EXPECT_EQ(request.headers.count("Authorization") ? request.headers.at("Authorization") : "",
                  std::string("Bearer ") + PASSWORD);
        EXPECT_EQ(request.query.at("ssid"), "1AbC&d=e");
        EXPECT_EQ(request.query.at("action"), "GetData");
        EXPECT_EQ(request.query.count("pass"), 0u);
        for (const auto& [key, value] : request.query) EXPECT_EQ(value.find(PASSWORD), std::string::npos) << key;
    }
    for (const auto& line : log.lines()) EXPECT_EQ(line.message.find(PASSWORD), std::string::npos) << line.message;

    // What the game reads back.
    std::string readError;
    const std::optional<CustomisationSO> catalogue = BuiltInContent::readCatalogue(catalogueFile(), readError);
    ASSERT_TRUE(catalogue) << readError;
    const CustomisationSO::CatClass* cat = nullptr;
    for (const auto& c : catalogue->listOfCats)
        if (c.name == "cat_black_night") cat = &c;
    ASSERT_NE(cat, nullptr);
    EXPECT_EQ(cat->price, 900);
    EXPECT_EQ(cat->rarity, Constants_quilmar::RARE);
    EXPECT_EQ(cat->levelUnlocked, 3);
    EXPECT_TRUE(cat->availableInShop);
    EXPECT_EQ(cat->sprite, "Items/Cats/cat_black_night") << "an updated item keeps its picture";
    EXPECT_EQ(cat->body, "Cats/cat_black_night/body");

    const auto* beret = named(catalogue->listOfHats, "hat_sheet_beret");
    ASSERT_NE(beret, nullptr);
    EXPECT_EQ(beret->id, 40);
    EXPECT_EQ(beret->price, 250);
    const auto* misspelt = named(catalogue->listOfHats, "hat_sheet_misspelt");
    ASSERT_NE(misspelt, nullptr) << "an unknown type goes among the hats";
    EXPECT_EQ(misspelt->rarity, Constants_quilmar::EPIC);
    EXPECT_TRUE(misspelt->hidden);
    EXPECT_TRUE(log.contains("\"Hatz\" names no kind"));
    EXPECT_EQ(catalogue->listOfHats.size(), hatsBefore + 2) << "the row without a name is left out";
    EXPECT_EQ(named(catalogue->listOfTickets, "ticket_pack")->quantity, 5);
    EXPECT_EQ(catalogue->listOfCollars.size(), 4u) << "kinds without rows stay as they were";

    const std::optional<TextDataSO> texts = BuiltInContent::readTexts(textsFile(), readError);
    ASSERT_TRUE(texts) << readError;
    // The exact count means the written table holds the two keys below and no others, whatever the
    // copied ui.json held.
    ASSERT_EQ(texts->listOfLanguageStruct.size(), 2u);
    EXPECT_EQ(texts->find("tuto1")->En, "Tap a cell.");
    EXPECT_EQ(texts->find("sheet_new_key")->Fr, "Nouveau");
}

TEST_F(SheetImport, AFailedFetchIsRefusedWithItsReasonAndNothingIsWritten) {
    struct Case {
        const char* sheet;
        LoopbackReply reply;
        const char* reason;
    };
    // The first three are broken JSON, an object in place of an array, and an array of numbers in
    // place of rows. Some cases spoil only TextsData while itemsData is still good: even then the
    // catalogue must stay unwritten.
    const Case cases[] = {
        {"itemsData", LoopbackReply::text("[{\"Name\": \"hat\", "), "not a table of rows"},
        {"TextsData", LoopbackReply::text("{\"Name\": \"tuto1\"}"), "not a table of rows"},
        {"itemsData", LoopbackReply::text("[1, 2]"), "not a table of rows"},
        {"TextsData", LoopbackReply::text("wrong password", 403), "refused the password"},
        {"itemsData", LoopbackReply::text("oops", 500), "status 500"},
        {"TextsData", LoopbackReply::text("[]").after(std::chrono::milliseconds(6000)), "did not answer"},
    };
    const std::string catalogueBefore = catalogueFile(), textsBefore = textsFile();
    const auto recorded = replies;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.sheet) + ": " + c.reason);
        // Start each case from the recorded replies, or the sheet spoilt by the previous case
        // would still fail and its reason could appear instead.
        replies = recorded;
        replies[c.sheet] = c.reply;
        std::string error;
        EXPECT_FALSE(run(error));
        EXPECT_NE(error.find(c.sheet), std::string::npos) << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_EQ(catalogueFile(), catalogueBefore);
        EXPECT_EQ(textsFile(), textsBefore);
    }
}

TEST_F(SheetImport, NoConnectionOrAnAddressInTheClearFetchesNothing) {
    std::string error;
    // Nothing listens at this probe address. The empty request list shows that the probe comes
    // before either sheet is asked for.
    EXPECT_FALSE(run(error, LoopbackServer::closedPortUrl("/probe")));
    EXPECT_EQ(error, "no internet connection");
    EXPECT_TRUE(requests.empty());

    // These calls use a connector directly, with no probe before them, so the refusal comes from
    // its own checks of the settings.
    SheetConnectorSettings clear = settings("itemsData");
    clear.address = "http://sheets.example.org/exec";
    const SheetFetch fetch = SheetDataConnector(clear).Connect();
    EXPECT_NE(fetch.error.find("https"), std::string::npos) << fetch.error;
    // The address is valid again, so only the empty password is left to refuse; the service is
    // reachable, yet it must receive no request.
    clear.address = service.url("/exec");
    clear.password.clear();
    EXPECT_NE(SheetDataConnector(clear).Connect().error.find("no password"), std::string::npos);
    EXPECT_TRUE(requests.empty());
}
