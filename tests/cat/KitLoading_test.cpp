/*
 * Drives ItemManager through the whole path of a kit archive: a loopback server hands out the
 * bytes, a manager in a bare scene fetches and checks them, and the result shows in storage,
 * catalogue, profile, settings and two recording stands. A shared fixture wires these together and
 * serves good kits 5 and 6; a test swaps the served bytes or the player's state, starts an update
 * or a load, then steps the scene until no routine runs. Only after that are the expectations
 * meaningful, because the loading is spread over scene steps and real time. Request counts tell a
 * new download from a reused kit.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include "cat/ItemManager.h"
#include "data/BuiltInContent.h"
#include "data/LocalInfo.h"
#include "data/PlayerInfo.h"
#include "data/ThemesSO.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/storage/Storage.h"
#include "platform/texture/Png.h"
#include "platform/texture/Sprite.h"
#include "screens/UiSprites.h"
#include "support/KitArchives.h"
#include "support/LoopbackServer.h"
#include "support/RealTimeSteps.h"
#include "support/RecordingDataContext.h"
#include "support/TempFolder.h"

using namespace std::chrono_literals;
using zarnikel::testing::LoopbackReply;
using zarnikel::testing::LoopbackRequest;
using zarnikel::testing::LoopbackServer;
using zarnikel::testing::runUntilWithin;

namespace {

// Keeps the calls in order, so back() is the stand's latest state and size() shows whether a
// further open or close happened at all.
struct RecordingStand : DezOvaStandView {
    std::vector<std::string> shown;  // kit names, "closed" for a close
    void openShop(const DezOva& kit) override { shown.push_back(kit.name); }
    void closeShop() override { shown.push_back("closed"); }
};

std::string asText(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

// Changes only the first occurrence and returns the text untouched when the pattern is absent, so
// the patterns used below must match the record's exact spelling.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// Members are built in declaration order: storage needs the folder's path, and items needs both
// the scene and the server's address, so those must stay above them.
struct Kits : testing::Test {
    LoopbackServer server;
    RecordingDataContext recorded;
    LocalInfo settings;
    PlayerInfo profile;
    TempFolder folder;
    engine::Storage storage{folder.path()};
    CustomisationSO catalogue;
    ThemesSO themes;
    engine::Scene scene;
    engine::LogCapture log;
    RecordingStand stand0, stand2;
    ItemManager& items = scene.createObject("items").addComponent<ItemManager>(GameServer(server.url(), 3000ms));
    // Read when a request arrives, not when the route is set up, so a test changes what the server
    // sends by assigning here between updates.
    std::map<int, std::string> replies;  // kit number -> archive bytes served

    Kits() {
        recorded.context.localInfo = &settings;
        recorded.context.profile = &profile;
        std::string error;
        catalogue = *BuiltInContent::readCatalogue(
            *BuiltInContent::readFile(std::filesystem::path(ZARNIKEL_ASSETS_DIR) / BuiltInContent::CATALOGUE), error);
        recorded.context.catalogue = &catalogue;
        // 999 entries make 0 to 998 the valid indexes, so 999 is the first number outside; the
        // tests below use it as that edge.
        profile.dezovaOwned.assign(999, false);
        for (auto* flags : {&profile.hatCustoOwned, &profile.catCustoOwned, &profile.collarCustoOwned,
                            &profile.boxCustoOwned, &profile.themeOwned, &profile.glassesCustoOwned})
            flags->assign(999, false);
        items.storage = &storage;
        items.catalogue = &catalogue;
        items.themes = &themes;
        items.dezOvaStand = &stand0;
        items.dezOvaStand_2 = &stand2;
        for (int n : {5, 6}) replies[n] = asText(kit_archives::archive(n, kit_archives::record(n, "dezova_kit" + std::to_string(n))));
        server.route("/quilmar/AssetBundle/Android/dezova5", [this](const LoopbackRequest&) { return reply(5); });
        server.route("/quilmar/AssetBundle/Android/dezova6", [this](const LoopbackRequest&) { return reply(6); });
    }
    // The delay keeps a request pending for a while, which gives overlapping loads of one kit the
    // chance to meet.
    LoopbackReply reply(int n) { return LoopbackReply::bytes(replies[n], "application/zip").after(50ms); }
    int hits(int n) { return server.hits("/quilmar/AssetBundle/Android/dezova" + std::to_string(n)); }
    // A failed ASSERT leaves only this helper, not the test that called it, so the test's own
    // expectations still run after a timeout.
    void settle() { ASSERT_TRUE(runUntilWithin(scene, [&] { return scene.runningRoutineCount() == 0; }, 10s)); }
    void update(int a, int b) {
        items.setRemoteNumbers(a, b);
        items.updateDezOva();
        settle();
    }
};

}  // namespace

TEST_F(Kits, AStandDownloadsItsKitOnceAndOpens) {
    update(5, 6);
    EXPECT_EQ(stand0.shown, std::vector<std::string>{"dezova_kit5"});
    EXPECT_EQ(stand2.shown, std::vector<std::string>{"dezova_kit6"});
    // The settings hold the number of the kit on the stand and return to 0 when it closes, as
    // checked further down.
    EXPECT_EQ(settings.itemVersionNumber, 5u);
    EXPECT_EQ(settings.itemVersionNumber_2, 6u);
    EXPECT_TRUE(storage.exists(ItemManager::shopFile(5)));
    EXPECT_FALSE(catalogue.getItem("hat_kit5"));  // a kit on a stand is not the player's
    update(5, 6);  // same numbers, stands open: nothing fetched
    EXPECT_EQ(hits(5), 1);
    EXPECT_EQ(stand0.shown.size(), 1u);

    update(0, 6);  // stand 0's 0 ends the update: stand 2 keeps its state
    EXPECT_EQ(stand0.shown.back(), "closed");
    EXPECT_EQ(settings.itemVersionNumber, 0u);
    EXPECT_EQ(stand2.shown.size(), 1u);
    EXPECT_TRUE(stand2.isDezOvaAvailable);
}

TEST_F(Kits, HostileRepliesAreRefusedNothingWrittenAndAskedAgain) {
    const std::string record = kit_archives::record(5, "k");
    std::string error;
    // Builds a one-entry archive whose manifest gives the real size but always the checksum of
    // "x". The default content therefore matches, while "y" has the right size of 1 and fails on
    // the checksum alone.
    auto raw = [&](const std::string& name, const std::string& content = "x") {
        std::string manifest = R"({"version":1,"kind":"dezova","number":5,"entries":[{"name":")" + name +
                               R"(","size":)" + std::to_string(content.size()) + R"(,"sha256":")" +
                               engine::sha256Hex(std::vector<std::uint8_t>{'x'}) + "\"}]}";
        return asText(engine::ContentArchiveWriter::zip(
            {{"manifest.json", {manifest.begin(), manifest.end()}}, {name, {content.begin(), content.end()}}}, error));
    };
    // Copied first, because the loop overwrites the served bytes and the last step needs the good
    // kit again.
    std::string good = replies[5];
    // Each case spoils one thing. Cutting 40 bytes removes the end of the zip, where its directory
    // lies; ids 999 and -1 sit just outside the range 0 to 998.
    const std::pair<const char*, std::string> cases[] = {
        {"truncated", good.substr(0, good.size() - 40)},
        {"bad checksum", raw("dezova5", "y")},
        {"../x", raw("../x")},
        {"/x", raw("/x")},
        {"outside the manifest", asText(engine::ContentArchiveWriter::zip(
                                     {{"manifest.json", {'{', '}'}}, {"dezova5", {'{', '}'}}}, error))},
        {"id 999", asText(kit_archives::archive(5, replaced(record, R"("id":45)", R"("id":999)")))},
        {"id -1", asText(kit_archives::archive(5, replaced(record, R"("id":45)", R"("id":-1)")))},
        {"wrong kind", asText(kit_archives::archive(5, replaced(record, R"("type":"Hats")", R"("type":"Boxes")")))},
        {"no record", asText(kit_archives::archive(4, record, 5))},
        {"20 MiB", std::string(20u << 20, 'z')},
    };
    // Grows by one per case: a refused kit must be requested again on the next update, and exactly
    // once.
    int asked = 0;
    for (const auto& [name, bytes] : cases) {
        replies[5] = bytes;
        // A fresh capture for each case, so the refusal message cannot be left over from an
        // earlier one.
        engine::LogCapture captured;
        update(5, 0);
        ++asked;
        EXPECT_EQ(hits(5), asked) << name;
        EXPECT_EQ(stand0.shown.back(), "closed") << name;
        EXPECT_FALSE(stand0.isDezOvaAvailable) << name;
        EXPECT_EQ(settings.itemVersionNumber, 0u) << name;
        EXPECT_FALSE(storage.exists(ItemManager::shopFile(5))) << name;
        EXPECT_TRUE(captured.contains("kit 5: the shop's download is refused")) << name;
    }
    replies[5] = good;  // asked again later, now a good kit
    update(5, 0);
    EXPECT_EQ(stand0.shown.back(), "dezova_kit5");
}

TEST_F(Kits, RemoteNumbersOutsideTheKitsCloseTheStand) {
    for (int number : {0, -3, 999, 5000}) {
        update(number, number);
        EXPECT_EQ(items.assetVersionNumber, 0) << number;
        EXPECT_EQ(stand0.shown.back(), "closed") << number;
    }
    EXPECT_TRUE(log.contains("Dezova_number -3 is no kit number"));
    EXPECT_EQ(hits(5), 0);
}

TEST_F(Kits, OwnedKitsLoadFromTheirFilesAndABrokenFileIsFetchedAgain) {
    profile.dezovaOwned[5] = true;
    profile.dezovaOwned[0] = true;  // never loaded
    // 45 is also the id of the kit's theme, so the player already has that theme selected when the
    // kit loads.
    profile.themeIndex = 45;
    items.loadDezovasFromOwnedFile();
    settle();
    EXPECT_EQ(hits(5), 1);
    ASSERT_TRUE(storage.exists(ItemManager::ownedFile(5)));
    for (const char* piece : {"box_kit5", "cat_kit5", "collar_kit5", "hat_kit5", "theme_kit5", "glasses_kit5"}) {
        const CustomisationSO::CommonItemClass* item = catalogue.getItem(piece);
        ASSERT_NE(item, nullptr) << piece;
        // No piece was unlocked by hand; owning kit 5 has to be enough.
        EXPECT_TRUE(profile.IsTheItemUnlocked(item)) << piece;
    }
    ASSERT_EQ(themes.listOfThemes.size(), 1u);
    EXPECT_EQ(themes.listOfThemes[0].id, 45);

    // The next start reads the file; a damaged one is removed and fetched again, once.
    ASSERT_TRUE(storage.writeAtomic(ItemManager::ownedFile(5), std::string_view("garbage")));
    // A second manager starts with no kits of its own in memory, which imitates a restart while
    // sharing the same storage.
    ItemManager& next = scene.createObject("next").addComponent<ItemManager>(GameServer(server.url(), 3000ms));
    CustomisationSO fresh = catalogue;
    next.storage = &storage;
    next.catalogue = &fresh;
    next.loadDezovasFromOwnedFile();
    settle();
    // One request from the first load and one to replace the damaged file.
    EXPECT_EQ(hits(5), 2);
    EXPECT_TRUE(log.contains("the owned copy does not load"));
    std::string error;
    EXPECT_TRUE(engine::ContentArchive::fromFile(folder.path() / ItemManager::ownedFile(5), error)) << error;
}

TEST_F(Kits, OverlappingLoadsOfAKitMakeOneFetch) {
    profile.dezovaOwned[6] = true;
    // Two direct loads and the stand's update are all started before the scene is stepped, so they
    // compete for the same kit.
    items.startRoutine(items.LoadDezOvaFromWeb(6));
    items.startRoutine(items.LoadDezOvaFromWeb(6));
    items.setRemoteNumbers(6, 0);
    items.updateDezOva();
    settle();
    EXPECT_EQ(hits(6), 1);
    EXPECT_EQ(stand0.shown, std::vector<std::string>{"dezova_kit6"});
    EXPECT_EQ(items.bundles.size(), 1u);
    EXPECT_TRUE(log.lines().empty() || !log.contains("kit 6:"));
}

TEST_F(Kits, ARefusedDownloadFallsBackToTheCacheThenTheBuiltInKitWithTheSameChecks) {
    TempFolder builtIn;
    items.builtInKits = builtIn.path();
    std::string error;
    // The record is named "builtin5", unlike the server's "dezova_kit5", so the name on the stand
    // tells which source was used.
    engine::ContentArchiveWriter own("dezova", 5);
    own.add("dezova5", kit_archives::record(5, "builtin5"));
    own.add("corner.png", kit_archives::picture());
    own.add("frame.png", kit_archives::picture());
    // The hat's own picture travels with the kit and is the one worn.
    own.add("Items/hat_kit5.png", engine::encodeToPNG(engine::Texture2D(3, 2)));
    ASSERT_TRUE(own.writeFile(builtIn.path() / "dezova5", error)) << error;
    std::ofstream(builtIn.path() / "dezova6", std::ios::binary) << "not an archive";

    replies[5] = replies[5].substr(0, 100);  // truncated
    replies[6] = "";
    update(5, 6);
    EXPECT_EQ(stand0.shown.back(), "builtin5");
    EXPECT_TRUE(storage.exists(ItemManager::shopFile(5)));  // cached as the stand's copy
    EXPECT_EQ(stand2.shown.back(), "closed");  // a broken built-in kit is refused like a download
    EXPECT_TRUE(log.contains("kit 6: the built-in kit does not load"));
    const std::shared_ptr<engine::Sprite> hat = UiSprites::of(scene).get("Items/hat_kit5");
    ASSERT_NE(hat, nullptr);
    // The packed picture is 3 wide, which identifies it.
    EXPECT_EQ(hat->rect().width, 3);

    // A later refused reply: the cached copy serves, nothing of the reply is written.
    const auto cached = storage.readBytes(ItemManager::shopFile(5));
    items.closeShop(0);
    // With the stand closed and no bundle held, the next update cannot be answered from memory;
    // the server still sends the 100-byte stump.
    items.bundles.clear();
    update(5, 0);
    EXPECT_EQ(stand0.shown.back(), "builtin5");
    EXPECT_EQ(storage.readBytes(ItemManager::shopFile(5)), cached);
}
