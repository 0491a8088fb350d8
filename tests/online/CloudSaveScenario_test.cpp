// Two devices of one player against one game server, one after the other on
// their own folders: the first uploads, the second takes the online save
// from the choice and moves on, and the first, started again with its older
// save, may not overwrite it.
#include <gtest/gtest.h>

#include "data/LocalInfo.h"
#include "data/PlayerInfo.h"
#include "data/SaveManager.h"
#include "online/AuthenticationManager.h"
#include "platform/formats/Base64.h"
#include "platform/formats/Json.h"
#include "platform/ui/Label.h"
#include "screens/PopupInfo.h"
#include "screens/PopupManager.h"
#include "support/CloudPlayers.h"
#include "support/RealTimeSteps.h"
#include "support/TestGameServer.h"

using namespace zarnikel::testing;

namespace {

const std::string MAIL = "tom@example.com";
const std::string PASSWORD = "whiskers1";
// A saved look's name with what a text format could trip over.
const std::string LOOK = "Mi\"ne\\ \nchat é";

// The verified body of a file's profile tag, as the save package reads it.
std::string profileTag(SaveManager& saves, const std::string& file) { return saves.files().loadTag(file + "?tag=PlayerInfo"); }

std::string profileTagOfUpload(SaveManager& saves, const std::string& base64) {
    const auto bytes = engine::Base64::decode(base64);
    EXPECT_TRUE(bytes);
    saves.files().saveRaw("upload_probe.txt", bytes.value_or(std::string()));
    return profileTag(saves, "upload_probe.txt");
}

bool choiceOffered(TestGame& t) {
    PopupManager& popups = *t.game->popups;
    return t.popupShown() && t.shown(popups.popupInfo->connexionConfirm.get()) && popups.keepOnlineSaveButton->interactable;
}

}  // namespace

TEST(CloudSaveScenario, TheSecondDeviceTakesTheOnlineSaveAndTheFirstCannotOverwriteIt) {
    TestGameServer server;
    const GameServer host(server.url());
    TempFolder deviceA, deviceB;
    std::string uploadedByA, uid;
    std::int64_t experienceOfA = 0;

    // A, level 12 with a look of its own, registers from the panel and is uploaded.
    {
        auto a = cloudPlayerOnTitle(deviceA.path(), host, [](TestGame& t) {
            PlayerInfo& p = t.profile();
            p.sardines = static_cast<std::int32_t>(experienceForLevel(p, 12));
            p.hatCustoIndex = 3;
            p.collarCustoIndex = 2;
            p.glassesCustoIndex = 1;
            ASSERT_TRUE(t.game->saves->saveActualCat(LOOK));
        });
        ASSERT_EQ(a->profile().level, 12);
        experienceOfA = a->profile().sardines;
        ASSERT_TRUE(registerFromPanel(*a, "Tom", MAIL, PASSWORD));
        uid = signedInUid();
        ASSERT_TRUE(runUntilWithin(a->scene, [&] { return !readCloud(*a, "games/Zarnikel/" + uid + "/save").absent(); }));
        uploadedByA = readCloud(*a, "games/Zarnikel/" + uid + "/save").asText();
        EXPECT_EQ(readCloud(*a, "games/Zarnikel/" + uid + "/savingLastScore").asInt64(), experienceOfA);
        EXPECT_EQ(engine::Base64::decode(uploadedByA), a->game->saves->storage().readText(a->game->saves->filename));
        EXPECT_EQ(readCloud(*a, "games/Zarnikel/" + uid + "/savedCats").asText(), a->game->saves->loadCatsMemoryIntoOneString());
        ASSERT_TRUE(runUntilWithin(a->scene, [&] { return readCloud(*a, "users/" + uid + "/myCat").asText() == "3;1;2;1"; }));
        EXPECT_FALSE(a->popupShown()) << "no online save: the locked panel closes";
    }

    // Fresh B signs in from the panel and is offered the online level 12.
    {
        auto b = cloudPlayerOnTitle(deviceB.path(), host);
        ASSERT_LT(b->profile().level, 12);
        ASSERT_TRUE(signInFromPanel(*b, MAIL, PASSWORD));
        ASSERT_TRUE(runUntilWithin(b->scene, [&] { return choiceOffered(*b); }));
        PopupManager& popups = *b->game->popups;
        EXPECT_EQ(popups.keepOnlineSaveText->text, b->context.text("keep_online_save") + " : " + b->context.text("level_label") + " 12");
        EXPECT_EQ(popups.keepLocalSaveText->text,
                  b->context.text("keep_local_save") + " : " + b->context.text("level_label") + " " + std::to_string(b->profile().level));

        ASSERT_TRUE(b->click(popups.keepOnlineSaveButton));
        ASSERT_TRUE(runUntilWithin(b->scene, [&] { return b->profile().sardines == experienceOfA; }));
        SaveManager& saves = *b->game->saves;
        EXPECT_EQ(profileTag(saves, saves.filename), profileTagOfUpload(saves, uploadedByA)) << "the profile is A's, byte for byte";
        EXPECT_EQ(b->profile().hatCustoIndex, 3);
        EXPECT_EQ(b->profile().collarCustoIndex, 2);
        ASSERT_TRUE(runUntilWithin(b->scene, [&] { return saves.personnalCats.count(LOOK) == 1; }));
        EXPECT_FALSE(b->popupShown());

        // B finishes a painting; the tick after it uploads B's save.
        SteppedClock clock;
        AuthenticationManager::Instance->clock = clock.reader();
        clock.advance(std::chrono::minutes(6));
        b->runFor(1);
        ASSERT_TRUE(b->click(b->game->widgets.basicGallery));
        b->runFor(1);
        ASSERT_TRUE(b->click(b->levelTile(1, 0)));
        b->runFor(0.5);
        ASSERT_TRUE(b->levelShown());
        b->solveLevel();
        b->runFor(1.5);
        ASSERT_TRUE(b->click(b->game->widgets.popupOk));
        ASSERT_TRUE(runUntilWithin(b->scene, [&] { return readCloud(*b, "games/Zarnikel/" + uid + "/save").asText() != uploadedByA; }));
    }
    const std::string uploadedByB = [&] {
        TestPlayer reader(server.url());
        EXPECT_TRUE(reader.signIn(MAIL, PASSWORD).ok());
        return reader.db().get("games/Zarnikel/" + uid + "/save").asText();
    }();
    ASSERT_NE(uploadedByB, uploadedByA);

    // A again, with its older save, signed in silently at start: nothing goes up and its title offers the choice.
    {
        auto a = restartOnTitle(deviceA.path(), host);
        ASSERT_TRUE(runUntilWithin(a->scene, [] { return AuthenticationManager::Instance->isConnected; }));
        ASSERT_TRUE(runUntilWithin(a->scene, [&] { return choiceOffered(*a); }));
        AuthenticationManager& manager = *AuthenticationManager::Instance;
        EXPECT_TRUE(manager.uploadsHeld());
        manager.trySaveOnline(true);
        a->runFor(1);
        EXPECT_EQ(readCloud(*a, "games/Zarnikel/" + uid + "/save").asText(), uploadedByB);
        EXPECT_NE(a->game->popups->keepOnlineSaveText->text.find(a->context.text("level_label")), std::string::npos);
    }
}
