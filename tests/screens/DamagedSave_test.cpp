#include <gtest/gtest.h>

#include <string>

#include "data/PlayerInfo.h"
#include "data/SaveManager.h"
#include "platform/core/Log.h"
#include "support/TempFolder.h"
#include "support/TestGame.h"

using zarnikel::testing::TestGame;

// One flipped byte in the saved profile: the next start takes the profile
// from the rolling backup, and the cat says so, as the player sees it.
TEST(DamagedSave, TheBackUpsProfileIsLoadedAndTheCatSaysSo) {
    TempFolder folder;
    {
        TestGame first(folder.path());
        SaveManager& saves = *first.game->saves;
        first.profile().tutoState = Constants_quilmar::MAGIC_BRUSH;
        first.profile().coins = 50;
        saves.files().save("BackUp.txt?tag=PlayerInfo", first.profile());
        saves.files().save("BackUp.txt?tag=LocalInfo", first.settings());
        first.profile().coins = 99;
        ASSERT_TRUE(saves.Save());
        std::string bytes = first.storage.readText(saves.filename).value();
        const std::size_t tag = bytes.find("PlayerInfo");
        ASSERT_NE(tag, std::string::npos);
        bytes[tag + 20] = static_cast<char>(bytes[tag + 20] ^ 0x10);  // inside the profile's body
        ASSERT_TRUE(first.storage.writeAtomic(saves.filename, bytes));
    }
    engine::LogCapture log;
    TestGame t(folder.path());
    EXPECT_EQ(t.profile().coins, 50);
    EXPECT_TRUE(t.storage.isFile(SaveManager::SAFETY_NET));
    const std::string said = t.context.text(SaveManager::PROFILE_FROM_BACKUP_KEY);
    ASSERT_NE(said, SaveManager::PROFILE_FROM_BACKUP_KEY);
    // On the launch screen, once the launch gate opens.
    bool heard = false;
    for (int frame = 0; frame < 60 * 3 && !heard; ++frame) {
        t.frames(1);
        heard = t.catWords() == said;
    }
    EXPECT_TRUE(heard) << "the cat said: " << t.catWords();
}
