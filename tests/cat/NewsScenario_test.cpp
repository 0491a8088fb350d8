// The news popups through the real scene against the game server on
// loopback: the configuration's event news shows once over the title, with
// its picture, and not after a restart; the secondary news shows once across
// restarts, with "news_default" for an id without its own text.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "cat/ComplexNewsManager.h"
#include "cat/ItemManager.h"
#include "data/LanguageManager.h"
#include "data/LocalInfo.h"
#include "platform/texture/Png.h"
#include "platform/texture/Sprite.h"
#include "platform/ui/Toggle.h"
#include "screens/PopupManager.h"
#include "screens/ScreensManager.h"
#include "support/RealTimeSteps.h"
#include "support/TempFolder.h"
#include "support/TestGame.h"
#include "support/TestGameServer.h"
#include "support/UiDriver.h"

using zarnikel::testing::runUntilWithin;
using zarnikel::testing::TestGame;

namespace {

void writePng(const std::filesystem::path& file, int width) {
    const std::vector<std::uint8_t> bytes = engine::encodeToPNG(engine::Texture2D(width, 2));
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The sample content with event news 7 and secondary news 5, both pictures on the server.
void serveNews(const std::filesystem::path& folder) {
    std::filesystem::copy(TestGameServer::sampleContent(), folder, std::filesystem::copy_options::recursive);
    std::filesystem::remove_all(folder / "quilmar/Text");
    std::filesystem::create_directories(folder / "quilmar/News");
    writePng(folder / "quilmar/News/newsPicture7", 7);
    writePng(folder / "quilmar/News/textnews_5", 5);
    std::ofstream(folder / "quilmar/remote_config.json", std::ios::trunc)
        << R"({"basic_number_of_galleries": 1, "year_number_of_difficulties": 2, "year_number_of_galleries": 0,
               "fresco_number_of_paintings": 0, "story_number_of_paintings": 0, "season_name": "no_season",
               "game_version": "0.1.0", "Dezova_number": 3, "Dezova_number_2": 4,
               "Remote_ID_Event": 7, "TextNews": 5})";
}

engine::GameObject* eventPopup(TestGame& t) { return t.game->popups->popupNews.get(); }
engine::GameObject* secondaryPopup(TestGame& t) { return t.game->news->popup.get(); }

// To the title, the configuration in; then the title shown once more (the shop and back).
void titleTwice(TestGame& t) {
    ASSERT_TRUE(t.launchToTitle());
    ASSERT_TRUE(runUntilWithin(t.scene, [&] { return t.game->remoteConfig->answered(); }));
    t.runFor(0.5);
    t.game->screens->DisplayShopScreen();
    t.runFor(0.5);
    t.back(1);
    ASSERT_TRUE(t.shown(t.game->titleMenu()));
    ASSERT_TRUE(runUntilWithin(t.scene, [&] { return !t.game->items->newsInFlight() && !t.game->news->loading(); }));
    t.runFor(0.3);
}

}  // namespace

TEST(NewsScenario, EachNewsShowsOnceOverTheTitleAndNotAfterARestart) {
    TempFolder content, folder;
    serveNews(content.path());
    TestGameServer::Options options;
    options.content = content.path();
    TestGameServer server(options);
    {
        TestGame t(folder.path(), {1080, 1920}, GameServer(server.url()));
        t.profile().tutoState = Constants_quilmar::MAGIC_BRUSH;
        titleTwice(t);
        ASSERT_TRUE(t.shown(eventPopup(t)));
        const engine::Image* picture = eventPopup(t)->find("Picture")->getComponent<engine::Image>();
        ASSERT_TRUE(picture && picture->sprite);
        EXPECT_EQ(picture->sprite->rect().width, 7);
        EXPECT_EQ(t.settings().event_id, 7);

        ASSERT_TRUE(t.shown(secondaryPopup(t)));
        EXPECT_EQ(t.game->news->textHolder->text, LanguageManager::getString("news_default"));
        EXPECT_EQ(t.game->news->GetLastShownId(), 5);

        // The player closes both; the opt-out switch is the settings' own.
        ASSERT_TRUE(click(t.scene, *secondaryPopup(t)->find("Close")));
        auto* optOut = eventPopup(t)->find("NoMoreNews")->getComponent<engine::Toggle>();
        ASSERT_TRUE(click(t.scene, optOut->gameObject()));
        EXPECT_TRUE(t.settings().noNews);
        ASSERT_TRUE(click(t.scene, *eventPopup(t)->find("Close")));
        EXPECT_FALSE(t.shown(eventPopup(t)));
        EXPECT_FALSE(t.shown(secondaryPopup(t)));
    }
    TestGame again(folder.path(), {1080, 1920}, GameServer(server.url()));
    EXPECT_TRUE(again.settings().noNews);
    again.settings().noNews = false;  // even wanting news, an announced one does not come back
    titleTwice(again);
    EXPECT_FALSE(again.shown(eventPopup(again)));
    EXPECT_FALSE(again.shown(secondaryPopup(again)));
}
