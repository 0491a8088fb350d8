/*
 * Runs the two news popups against a local HTTP server: the event news through ItemManager and the
 * secondary news through ComplexNewsManager. A test sets an id, starts an update and steps the
 * scene until no routine is left, then checks the popup, the stored id, the server's hit counts
 * and the log. The pictures served are as many pixels wide as their id, so a width tells which
 * picture was shown. Both fixtures answer the title screen question from one shared flag, which a
 * test can change while a fetch is under way. The image request and the popup are thus separate
 * moments: the first may happen while the second still waits.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "cat/ComplexNewsManager.h"
#include "cat/ItemManager.h"
#include "data/LanguageManager.h"
#include "data/LocalInfo.h"
#include "data/PlayerInfo.h"
#include "data/TextDataSO.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/storage/Storage.h"
#include "platform/texture/Png.h"
#include "platform/texture/Sprite.h"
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

// A PNG of `width` x 1, so a test can tell pictures apart by their width.
std::string png(int width) {
    const std::vector<std::uint8_t> bytes = engine::encodeToPNG(engine::Texture2D(width, 1));
    return {bytes.begin(), bytes.end()};
}

// Members are destroyed in reverse order, so the scene and its routines go before the profile, the
// settings and the server they work with. Keep the scene declared after them.
struct NewsBase : testing::Test {
    LoopbackServer server;
    RecordingDataContext recorded;
    LocalInfo settings;
    PlayerInfo profile;
    engine::Scene scene;
    engine::LogCapture log;
    // The hooks read this through a captured `this`, so a change made in the middle of a test
    // counts from the next time a routine asks.
    bool titleShown = true;

    NewsBase() {
        recorded.context.localInfo = &settings;
        recorded.context.profile = &profile;
        LanguageManager::Instance().local = LanguageManager::EN;
    }
    // Steps the scene until no routine runs, for at most 10 seconds. The ASSERT leaves only this
    // helper: after a timeout the calling test is marked failed but goes on.
    void settle() { ASSERT_TRUE(runUntilWithin(scene, [&] { return scene.runningRoutineCount() == 0; }, 10s)); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) scene.step(0.016f);
    }
};

// The base part, with its server and scene, is built before these members, so `items` can already
// use both in its initialiser.
struct EventNews : NewsBase {
    ItemManager& items = scene.createObject("items").addComponent<ItemManager>(GameServer(server.url(), 1500ms));
    // One entry for each popup, so the length also shows how often it opened; -1 stands for a
    // popup opened without a picture.
    std::vector<int> shownWidths;

    EventNews() {
        items.newsHooks.titleScreenActive = [this] { return titleShown; };
        items.newsHooks.showNewsPopup = [this](const std::shared_ptr<engine::Sprite>& picture) {
            shownWidths.push_back(picture ? static_cast<int>(picture->rect().width) : -1);
        };
        // Only 4 and 5 get a picture; an id without a route is answered with a 404. The handler
        // copies `id`, as it is called long after the loop variable is gone.
        for (int id : {4, 5})
            server.route("/quilmar/News/newsPicture" + std::to_string(id),
                         [id](const LoopbackRequest&) { return LoopbackReply::bytes(png(id), "image/png"); });
    }
    void titleShows() {
        items.updateNews();
        settle();
    }
};

}  // namespace

// `event_id` holds the last event announced to this player. While it equals the remote id there is
// nothing to fetch; once they differ, the picture is requested, the popup waits for the title
// screen, and the new id is stored.
TEST_F(EventNews, ANewIdShowsOnceOnTheTitleScreenAndIsSaved) {
    settings.event_id = 4;
    items.remoteEventID = 4;
    titleShows();
    EXPECT_EQ(server.hits("/quilmar/News/newsPicture4"), 0);  // already announced

    items.remoteEventID = 5;
    titleShown = false;  // the player is elsewhere: the popup waits
    items.updateNews();
    items.updateNews();  // shown twice meanwhile: still one fetch
    // settle() would not do here, as the popup is still waiting for the title screen. The test
    // waits for the request to reach the server instead, then gives the popup ten frames in which
    // it must not open.
    ASSERT_TRUE(runUntilWithin(scene, [&] { return server.hits("/quilmar/News/newsPicture5") == 1; }, 10s));
    frames(10);
    EXPECT_TRUE(shownWidths.empty());
    titleShown = true;
    settle();
    EXPECT_EQ(shownWidths, std::vector<int>{5});
    EXPECT_EQ(settings.event_id, 5);
    // Two updateNews() calls led to this popup, yet the settings are saved once.
    EXPECT_EQ(recorded.saves, 1);
    titleShows();  // the next title screen: nothing more
    EXPECT_EQ(shownWidths, std::vector<int>{5});
    EXPECT_EQ(server.hits("/quilmar/News/newsPicture5"), 1);
}

// Opting out stops the popup but not the request. The id is not marked as announced either:
// `event_id` stays 0 although the settings are saved once.
TEST_F(EventNews, OptedOutTheNewsIsFetchedNotShownAndTheSettingsSaved) {
    settings.noNews = true;
    items.remoteEventID = 5;
    titleShows();
    EXPECT_EQ(server.hits("/quilmar/News/newsPicture5"), 1);
    EXPECT_TRUE(shownWidths.empty());
    EXPECT_EQ(settings.event_id, 0);
    EXPECT_EQ(recorded.saves, 1);
}

TEST_F(EventNews, IdZeroShowsNothingForAnyProvider) {
    for (int provider : {-1, 0, 1, 2}) {
        settings.authprovider = provider;
        // With 4 stored and 5 remote, the first pass counts as a new event and loads picture 5.
        // The second pass then asks for id 0 while that picture is still around.
        settings.event_id = 4;  // an old event, its picture still held
        items.remoteEventID = 5;
        titleShows();
        items.remoteEventID = 0;
        // The first pass may have moved the stored id on, so it is put back to 4. Finding 4 again
        // at the end shows that id 0 is not stored as an announced event.
        settings.event_id = 4;
        shownWidths.clear();
        titleShows();
        EXPECT_TRUE(shownWidths.empty()) << provider;
        EXPECT_EQ(settings.event_id, 4) << provider;
    }
}

// Two ways to fail: id 6 gets a successful reply that is not a PNG, id 7 has no route. Neither is
// stored as announced, so the third title screen asks for 7 again and its hit count reaches 2.
TEST_F(EventNews, AFailedOrBrokenPictureIsLoggedAndTriedAgainLater) {
    server.route("/quilmar/News/newsPicture6", [](const LoopbackRequest&) { return LoopbackReply::text("<html>"); });
    items.remoteEventID = 6;
    titleShows();
    items.remoteEventID = 7;  // a 404
    titleShows();
    EXPECT_TRUE(shownWidths.empty());
    EXPECT_EQ(settings.event_id, 0);
    EXPECT_TRUE(log.contains("the picture of event 6 did not come"));
    EXPECT_TRUE(log.contains("the picture of event 7 did not come"));
    titleShows();
    EXPECT_EQ(server.hits("/quilmar/News/newsPicture7"), 2);
}

TEST(EventNewsOffline, NothingIsShownAndTheReasonLogged) {
    RecordingDataContext recorded;
    LocalInfo settings;
    recorded.context.localInfo = &settings;
    engine::Scene scene;
    engine::LogCapture log;
    // A GameServer built without an address is the offline case: the update must end by itself and
    // log the offline reason.
    ItemManager& items = scene.createObject("items").addComponent<ItemManager>(GameServer());
    bool shown = false;
    items.newsHooks.showNewsPopup = [&](const std::shared_ptr<engine::Sprite>&) { shown = true; };
    items.remoteEventID = 3;
    items.updateNews();
    ASSERT_TRUE(runUntilWithin(scene, [&] { return scene.runningRoutineCount() == 0; }, 5s));
    EXPECT_FALSE(shown);
    EXPECT_TRUE(log.contains(GameServer::OFFLINE_ERROR));
}

namespace {

// The store sits on the storage, which sits on the temporary folder, so these three must stay
// declared in this order. The last shown id goes through that file, which lets restart() imitate a
// new run within one test.
struct SecondaryNews : NewsBase {
    TempFolder folder;
    engine::Storage storage{folder.path()};
    std::unique_ptr<engine::KeyValueStore> store = std::make_unique<engine::KeyValueStore>(storage);
    engine::GameObject& popupObject = scene.createObject("popup");
    engine::Image& image = scene.createObject("image").addComponent<engine::Image>();
    engine::Label& label = scene.createObject("label").addComponent<engine::Label>();
    // The scene owns the manager. restart() replaces it, so a test must reach it through this
    // pointer and not keep a reference across a restart.
    ComplexNewsManager* news = nullptr;
    std::vector<std::string> shownTexts;

    SecondaryNews() {
        auto table = std::make_shared<TextDataSO>();
        // A row is a key followed by its texts by language; with English chosen in the base, the
        // third string is the one shown. Id 3 finds its own row `news_3`, while 4, 5 and 9 fall
        // back to `news_default`.
        table->DoSomethingWithTheData(std::vector<LanguageStructClass>{
            {"news_3", "", "The fair is open", "", "", "", ""}, {"news_default", "", "News!", "", "", "", ""}});
        settings.textDataBaseSO = table;
        popupObject.setActive(false);
        for (int id : {3, 4, 5})
            server.route("/quilmar/News/textnews_" + std::to_string(id),
                         [id](const LoopbackRequest&) { return LoopbackReply::bytes(png(id), "image/png"); });
        restart();
    }
    // A new run: a new manager over the store read again from its file.
    void restart() {
        // The old manager is destroyed first, because the next line frees the store it was built
        // on. On the first call, from the constructor, there is none yet.
        if (news) engine::destroy(&news->gameObject());
        store = std::make_unique<engine::KeyValueStore>(storage);
        news = &scene.createObject("news").addComponent<ComplexNewsManager>(*store, GameServer(server.url(), 1500ms));
        news->popup = &popupObject;
        news->imageHolder = &image;
        news->textHolder = &label;
        news->titleScreenActive = [this] { return titleShown; };
        frames(1);
    }
    // One settings fetch naming `id`; true when the popup showed.
    bool fetched(int id) {
        // Hidden first, so that a popup left open by the previous fetch is not taken for a new
        // one.
        popupObject.setActive(false);
        news->SecondaryNewsID = id;
        news->UpdateSecondaryNews();
        settle();
        if (popupObject.activeSelf()) shownTexts.push_back(label.text);
        return popupObject.activeSelf();
    }
};

}  // namespace

// Unlike the event news, this popup ignores `noNews`. Id 0 shows nothing, and an id equal to the
// stored one is not fetched again: the server outlives the restart, so its single hit for id 3
// covers both managers.
TEST_F(SecondaryNews, ANewIdShowsOnceAcrossRestartsEvenOptedOut) {
    settings.noNews = true;
    EXPECT_FALSE(fetched(0));
    EXPECT_TRUE(fetched(3));
    EXPECT_EQ(label.text, "The fair is open");
    ASSERT_NE(image.sprite, nullptr);
    EXPECT_EQ(image.sprite->rect().width, 3);
    EXPECT_FALSE(fetched(3));
    restart();
    EXPECT_EQ(news->GetLastShownId(), 3);
    EXPECT_FALSE(fetched(3));
    EXPECT_TRUE(fetched(4));
    EXPECT_EQ(label.text, "News!");  // no text of its own
    EXPECT_EQ(server.hits("/quilmar/News/textnews_3"), 1);
}

// The first fetch leaves a picture in the image, so the second proves that it is cleared and its
// object hidden. The text alone counts as shown: id 9 is stored, where a failed event picture
// would be tried again.
TEST_F(SecondaryNews, AFailedPictureShowsTheTextWithoutTheLastPicture) {
    EXPECT_TRUE(fetched(3));
    EXPECT_TRUE(fetched(9));  // no picture on the server
    EXPECT_EQ(image.sprite, nullptr);
    EXPECT_FALSE(image.gameObject().activeSelf());
    EXPECT_TRUE(log.contains("[SecondaryNews] Image download failed: "));
    EXPECT_EQ(news->GetLastShownId(), 9);
}

// Three updates start a few frames apart while the title screen is away. Only the last id may open
// the popup, with picture 5 and the default text.
TEST_F(SecondaryNews, OverlappingFetchesShowOnlyTheNewestOnce) {
    titleShown = false;
    for (int id : {3, 4, 5}) {
        news->SecondaryNewsID = id;
        news->UpdateSecondaryNews();
        frames(3);
    }
    ASSERT_TRUE(runUntilWithin(scene, [&] { return server.hits("/quilmar/News/textnews_5") == 1; }, 10s));
    frames(5);
    EXPECT_FALSE(popupObject.activeSelf());
    titleShown = true;
    settle();
    EXPECT_TRUE(popupObject.activeSelf());
    EXPECT_EQ(label.text, "News!");
    EXPECT_EQ(image.sprite->rect().width, 5);
    EXPECT_EQ(news->GetLastShownId(), 5);
    // Closing the popup and stepping on shows that no routine left over from ids 3 or 4 opens it
    // again.
    popupObject.setActive(false);
    frames(5);
    EXPECT_FALSE(popupObject.activeSelf());
}
