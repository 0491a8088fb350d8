/*
 * Calls the admin tools directly, without their screen, and checks what they leave in the profile,
 * in storage and in the amounts handed to the header. The fixture sets the database shapes and
 * experience constants before it starts the save manager, then adds a handler whose callback both
 * records and applies each gain. The range test restarts the manager on empty storage for each
 * case, because marking levels saves them. The last two tests cover components that work without
 * the handler: a press counter and a label filled when it is shown.
 */
#include <gtest/gtest.h>

#include "data/PaintingsSO.h"
#include "data/PlayerInfo.h"
#include "platform/core/GameObject.h"
#include "platform/developer/TextCipher.h"
#include "platform/ui/Label.h"
#include "screens/developer/AdminBuildHandler.h"
#include "screens/developer/BrimselLevelDebugScript.h"
#include "screens/developer/DebugLabel.h"
#include "support/SaveManagerHarness.h"

namespace {

// The admin tools over a started save manager: ten basic paintings, two
// year paintings (nine levels each) and one fresco painting.
struct AdminTools : testing::Test, SaveManagerHarness {
    // One entry per callback, in order, so a header that was never called (empty) differs from one
    // that was handed 0.
    std::vector<int> headerGains;
    AdminBuildHandler* admin = nullptr;

    AdminTools() {
        // The lists are filled with copies of their first painting, which keeps the level ranges
        // in the tests independent of the shipped content.
        shapeBuiltIns = [this] {
            basic->listOfPainting.resize(10, basic->listOfPainting.front());
            years->listOfPainting.resize(2, years->listOfPainting.front());
        };
        // The expected gains below rest on these values: 26 is 1.3 times the 20, and 65 is 1.3
        // times the 50.
        constants.xpBasicLevels = {10, 20, 30};
        constants.xpFrescoLevels = 50;
        start();
        AdminBuildHandler::Services services;
        services.storage = &storage;
        // This stands in for the top header. It also pays the profile, so the tests can compare
        // the recorded gains with the sardines that arrived.
        services.addSardine = [this](int gain) {
            headerGains.push_back(gain);
            manager->playerInfo.addSardines(gain);
        };
        admin = &scene->createObject("Admin").addComponent<AdminBuildHandler>(services);
    }

    PlayerInfo& player() { return manager->playerInfo; }
    // Lists the levels whose time is exactly 60, the time that marking writes. Ids start at 1
    // while times start at index 0, so a 60 at index 2 is reported as level 3.
    std::vector<int> finished(int group) {
        std::vector<int> ids;
        const PaintingSaveData& record = player().paintingsData[static_cast<std::size_t>(group)];
        for (std::size_t i = 0; i < record.timePerLevel.size(); ++i)
            if (record.timePerLevel[i] == 60) ids.push_back(static_cast<int>(i) + 1);
        return ids;
    }
};

}  // namespace

TEST_F(AdminTools, MarkingARangeGivesItsTimesExperienceAndCoins) {
    enum Kind { Normal, Year, Fresco };
    struct Case {
        const char* what;
        Kind kind;
        // The range is half open: 3 and 8 mark levels 3 to 7.
        int first, last;
        std::vector<int> finishedIds;
        std::vector<int> gains;  // what the top header was handed
        int coins;
    };
    // Coins follow the width of the range, not the levels marked: 8 to 20 marks two levels but
    // pays 20 - 8 = 12, and 6 to 4 pays -2. A start of 0 stops everything, the header included,
    // while an empty or backwards range still hands the header 0. Years never call the header.
    const std::vector<Case> cases = {
        {"paintings 3 to 7", Normal, 3, 8, {3, 4, 5, 6, 7}, {5 * 26}, 5},
        {"up to the database's end", Normal, 8, 20, {8, 9}, {2 * 26}, 12},
        {"from 0: nothing at all", Normal, 0, 10, {}, {}, 0},
        {"an empty range", Normal, 5, 5, {}, {0}, 0},
        {"a backwards range takes coins", Normal, 6, 4, {}, {0}, -2},
        {"years: no experience", Year, 1, 10, {1, 2, 3, 4, 5, 6, 7, 8, 9}, {}, 9},
        {"years stop below 9 per painting", Year, 17, 30, {17}, {}, 13},
        {"fresco", Fresco, 1, 3, {1, 2}, {2 * 65}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Otherwise start() could load the 60s of the previous case, and finished() would report
        // levels this case did not mark.
        for (const std::string& file : storage.list()) (void)storage.remove(file);  // the marks save
        start();
        // The handler is added again after each start(). Its callback looks up the manager when it
        // is called, so the gain reaches the profile of the current case.
        admin = &scene->createObject("Admin").addComponent<AdminBuildHandler>(
            AdminBuildHandler::Services{&storage, [this](int gain) {
                                            headerGains.push_back(gain);
                                            manager->playerInfo.addSardines(gain);
                                        }, {}});
        headerGains.clear();
        // A start of 100 leaves room for the backwards range to take its 2 coins and end at 98.
        player().coins = 100;
        const int sardines = player().sardines;
        int group = 0;
        // Each kind is paired with the index of its record in paintingsData, which finished()
        // reads below.
        switch (c.kind) {
            case Normal: admin->SetNormalPaintingTo3Stars(c.first, c.last), group = 0; break;
            case Year: admin->SetYearPaintingTo3Stars(c.first, c.last), group = 1; break;
            case Fresco: admin->SetFrescoPaintingTo3Stars(c.first, c.last), group = 2; break;
        }
        EXPECT_EQ(finished(group), c.finishedIds);
        EXPECT_EQ(headerGains, c.gains);
        int total = 0;
        for (int gain : c.gains) total += gain;
        EXPECT_EQ(player().sardines, sardines + total);
        EXPECT_EQ(player().coins, 100 + c.coins);
    }
}

TEST_F(AdminTools, TheExportIsTheMainSaveInBase64) {
    // Without a main save the export reports failure and leaves no file behind, so this has to run
    // before the first Save().
    EXPECT_FALSE(admin->saveThecheatSaveIntoOneFile()) << "no main save yet";
    EXPECT_FALSE(storage.exists(AdminBuildHandler::EXPORT_FILE));

    ASSERT_TRUE(manager->Save());
    // A zero byte and bytes that are not valid UTF-8 show that the export treats the save as
    // binary. The explicit length matters, because a plain C string would end at the leading zero.
    plant("SavedQuilmar.txt", raw("SavedQuilmar.txt") + std::string("\0\xff\xfe tail", 7));
    ASSERT_TRUE(admin->saveThecheatSaveIntoOneFile());
    const std::optional<std::string> decoded = engine::TextCipher::fromBase64(raw(AdminBuildHandler::EXPORT_FILE));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(*decoded, raw("SavedQuilmar.txt"));
}

TEST_F(AdminTools, ChestsAndKitsGoToTheProfile) {
    const int chests = player().chestOwned[0];
    admin->OpenChest(3);
    EXPECT_EQ(player().chestOwned[0], chests + 3);
    admin->UnlockKK(5);
    // This guards the index below, which needs at least six entries.
    ASSERT_GT(player().dezovaOwned.size(), 5u);
    EXPECT_TRUE(player().dezovaOwned[5]);
    admin->HideDebugScreen();
    EXPECT_FALSE(admin->gameObject().activeSelf());
}

TEST_F(AdminTools, TheWeeklyReImportNeedsFivePressesSinceTheButtonWasShown) {
    int imports = 0;
    engine::GameObject& button = scene->createObject("WeeklyDebug");
    auto& script = button.addComponent<BrimselLevelDebugScript>([&] { ++imports; });
    // Four presses do nothing, the fifth imports, and so does each press after it, which is why
    // six presses give two imports.
    for (int press = 0; press < 4; ++press) script.DoAction();
    EXPECT_EQ(imports, 0);
    script.DoAction();
    script.DoAction();
    EXPECT_EQ(imports, 2);

    // Without a fresh count these four presses would import each time and the total would be 6.
    button.setActive(false);
    button.setActive(true);
    for (int press = 0; press < 4; ++press) script.DoAction();
    EXPECT_EQ(imports, 2) << "showing the button again starts the count afresh";
}

TEST_F(AdminTools, TheDebugLabelShowsTheSaveLogsWhenShown) {
    engine::GameObject& object = scene->createObject("Logs");
    // The object stays inactive while its parts are added and the log line is appended, so the
    // label can only pick up XYZ at the moment it is shown.
    object.setActive(false);
    auto& label = object.addComponent<engine::Label>();
    object.addComponent<DebugLabel>();
    manager->logs += "XYZ";
    object.setActive(true);
    // The text before XYZ is what starting the save manager had already logged.
    EXPECT_EQ(label.text, "SaveInitiatedOPFXYZ");
}
