// The chest page and the chest-won popup as a player sees them in the
// window: the owned chests and the won items drawn on the screen, every part
// inside it, and words rather than text keys.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>

#include "cat/CatAvatar.h"
#include "cat/ChestScreen.h"
#include "cat/ChestWon.h"
#include "data/PlayerInfo.h"
#include "platform/app/GameLoop.h"
#include "platform/texture/Png.h"
#include "platform/texture/Texture2D.h"
#include "platform/window/SdlBackend.h"
#include "screens/LocalizedLabel.h"
#include "screens/Options.h"
#include "screens/PopupManager.h"
#include "screens/ScreensManager.h"
#include "support/GameInAWindow.h"
#include "support/ReadableLabels.h"
#include "support/ReturningPlayer.h"
#include "support/ScreenSight.h"
#include "support/TempFolder.h"
#include "support/TestGame.h"

// One run in a fixed order: title, chest row, opened chest, popup. Each picture is compared with
// an earlier one, so moving a step changes what the later pixel counts measure.
TEST(ChestWindow, TheChestPageAndTheChestWonPopupShowChestsAndLootOnTheScreen) {
    zarnikel::testing::GameInAWindow w;
    ASSERT_TRUE(w.open([](PlayerInfo& p) {
        // Nine counters, with two chests of the first type and one of the third. The three
        // together are the "3" expected in the cat's words below.
        p.chestOwned.assign(9, 0);
        p.chestOwned[0] = 2;
        p.chestOwned[2] = 1;
    }));
    zarnikel::testing::TestGame& t = *w.game;
    auto shot = [&](int frames) { return w.shotAfterFrames(frames); };
    const engine::Rect screen = zarnikel::testing::screenRect(t.scene);

    const std::optional<engine::Texture2D> title = shot(30);
    t.game->screens->DisplayChests();
    const std::optional<engine::Texture2D> row = shot(60);
    ChestScreen& page = *t.game->screens->quickOptions->chestUI->getComponent<ChestScreen>();
    ASSERT_TRUE(title && row);
    EXPECT_EQ(t.catWords(), t.context.text("number_of_chests", "3"));
    // If the lookup handed back its own key, the comparison above could hold on both sides; this
    // one would still fail.
    EXPECT_EQ(t.catWords().find("number_of_chests"), std::string::npos);
    // The count is confined to the rectangle of the chest group, so a change elsewhere on the page
    // can't satisfy it.
    EXPECT_GT(zarnikel::testing::pixelsChanged(*title, *row, page.chestGroup->transform().worldRect()), 1500) << "the chests are drawn";
    zarnikel::testing::everyPartOnTheScreenInWords(page.gameObject(), screen);

    page.chests[0]->Touch();
    const std::optional<engine::Texture2D> opened = shot(150);
    ASSERT_TRUE(opened);
    // The picture is written to disk when the environment variable holds a path; without it the
    // test leaves no file.
    if (const char* keep = std::getenv("ZARNIKEL_KEEP_SHOT")) engine::writePngFile(*opened, keep);
    // The loops over the won tiles would pass without checking anything if the list were empty, so
    // the test stops here in that case.
    ASSERT_FALSE(page.wonTiles().empty());
    EXPECT_GT(zarnikel::testing::pixelsChanged(*row, *opened, page.itemsUI->transform().worldRect()), 1000) << "the won items are drawn";
    zarnikel::testing::everyPartOnTheScreenInWords(page.gameObject(), screen);
    // A label equal to the item's catalogue name would mean that the name was shown untranslated.
    for (const auto& tile : page.wonTiles()) EXPECT_NE(tile->nameText->text, tile->CommunItem().name);
    // Each won tile holds its name, mark, count and button inside it, apart.
    EXPECT_TRUE(zarnikel::testing::everyLabelReadable(t, *page.itemsUI));
    for (const auto& tile : page.wonTiles()) {
        const engine::Rect r = tile->transform().worldRect();
        std::vector<const engine::GameObject*> parts;
        for (const engine::Component* part : std::initializer_list<const engine::Component*>{
                 tile->nameText.get(), tile->isNewLabel.get(), tile->qtyText.get(), tile->coinsText.get(), tile->equipButton.get()})
            if (part && part->gameObject().activeInHierarchy()) parts.push_back(&part->gameObject());
        for (std::size_t i = 0; i < parts.size(); ++i) {
            EXPECT_TRUE(zarnikel::testing::rectInside(parts[i]->transform().worldRect(), r)) << parts[i]->name() << " leaves its tile";
            // Starting at i + 1 compares each pair once and never a part with itself: five visible
            // parts give ten comparisons.
            for (std::size_t j = i + 1; j < parts.size(); ++j)
                EXPECT_FALSE(zarnikel::testing::rectsOverlap(parts[i]->transform().worldRect(), parts[j]->transform().worldRect()))
                    << parts[i]->name() << " and " << parts[j]->name() << " of " << tile->nameText->text;
        }
    }

    t.game->screens->CloseOption(false);
    // The picture is dropped; the call is there to let thirty frames pass after the page is closed
    // and before the popup is asked for.
    shot(30);
    t.game->popups->displayChestScreen(1, t.context.text("difficulty_finished"), 3);
    const std::optional<engine::Texture2D> popup = shot(60);
    ASSERT_TRUE(popup);
    if (const char* keep = std::getenv("ZARNIKEL_KEEP_POPUP_SHOT")) engine::writePngFile(*popup, keep);
    ChestWon& won = *t.game->popups->chestWon;
    EXPECT_EQ(won.QtyText->text, "x3");
    // The comparison is with the picture of the opened chest page, not with the frames run just
    // before the popup.
    EXPECT_GT(zarnikel::testing::pixelsChanged(*opened, *popup, won.chestImage->transform().worldRect()), 1000) << "the chest is drawn";
    zarnikel::testing::everyPartOnTheScreenInWords(t.game->popups->popupInfo->gameObject(), screen);
    EXPECT_TRUE(zarnikel::testing::popupSpeaks(t.scene, *t.game->popups->popupInfo, *CatAvatar::Instance));
}
