// The story chat as a player sees it in the window: the bubbles, answers and
// reply button drawn on the screen, every part inside it, words rather than
// text keys.
#include <cstdlib>
#include <functional>
#include <optional>

#include "StoryChatGame.h"
#include "platform/app/GameLoop.h"
#include "platform/texture/Png.h"
#include "platform/texture/Texture2D.h"
#include "platform/ui/Graphic.h"
#include "platform/window/SdlBackend.h"
#include "screens/LocalizedLabel.h"
#include "support/GameInAWindow.h"
#include "support/ScreenSight.h"


// With two steps done, the chat types the third speech, "C" and "D", before it offers the reply.
// The drawing is judged by comparing screenshots, the layout by walking the menu's objects.
TEST(StoryChatWindow, TheChatShowsItsBubblesAnswersAndReplyOnTheScreen) {
    story_chat::StoryChatGame g(2);
    zarnikel::testing::TestGame& t = g.t();
    zarnikel::testing::SceneInAWindow window;
    ASSERT_TRUE(window.open(t.scene));
    engine::GameLoop& loop = *window.loop;
    auto shot = [&](int frames) { return window.shotAfterFrames(frames); };
    const engine::Rect screen = zarnikel::testing::screenRect(t.scene);

    // Taken before the menu opens: this is the baseline for both pixel comparisons below.
    const std::optional<engine::Texture2D> title = shot(30);
    t.game->screens->displayStoryMenu(false);
    // At most 1200 frames, 20 seconds at 60 a second; the loop stops as soon as the reply shows.
    for (int i = 0; i < 60 * 20 && !t.shown(g.story->replyButton.get()); ++i) loop.frame();
    ASSERT_TRUE(t.shown(g.story->replyButton.get())) << "the typing ends with the reply";
    const std::optional<engine::Texture2D> chat = shot(60);
    ASSERT_TRUE(title && chat);
    // The picture is written just when the variable is set, and its value is the path.
    if (const char* keep = std::getenv("ZARNIKEL_KEEP_SHOT")) engine::writePngFile(*chat, keep);

    engine::GameObject& view = g.story->chatScroll->gameObject();
    const engine::Rect viewRect = view.transform().worldRect();
    EXPECT_GT(zarnikel::testing::pixelsChanged(*title, *chat, viewRect), 20000) << "the chat is drawn";
    EXPECT_GT(zarnikel::testing::pixelsChanged(*title, *chat, g.story->replyButton->transform().worldRect()), 1000);

    // Everything shown lies on the screen; in the chat, across it, and what
    // the chat scrolled to (its last bubble) inside the view. No text key shows.
    int bubblesInView = 0;
    // A std::function, because the lambda calls itself. inChat goes down by value: once true it
    // holds for the whole subtree and does not leak to siblings. An inactive object ends the walk
    // for its children too.
    std::function<void(engine::GameObject&, bool)> visit = [&](engine::GameObject& o, bool inChat) {
        if (!o.activeInHierarchy()) return;
        inChat = inChat || &o == g.story->ChatBackground.get();
        if (o.getComponent<engine::Graphic>()) {
            engine::Rect r = o.transform().worldRect();
            // Scrolled content may lie above or below the screen, so its vertical place is
            // replaced and its height capped. What remains tested is that it fits from left to
            // right.
            if (inChat) {
                r.y = screen.y;
                r.height = std::min(r.height, screen.height);
            }
            EXPECT_TRUE(zarnikel::testing::rectInside(r, screen))
                << o.name() << " leaves the screen: " << r.x << "," << r.y << " " << r.width << "x" << r.height;
        }
        if (auto* bubble = o.getComponent<ChatCellTalk_sub>();
            bubble && zarnikel::testing::rectInside(o.transform().worldRect(), viewRect, 2))
            ++bubblesInView;
        if (auto* label = o.getComponent<engine::Label>()) {
            // The fixture's dialogue keys begin with "Milo_", as in "Milo_hello", so this prefix
            // in a label means a key was shown in place of its text.
            EXPECT_EQ(label->text.find("Milo_"), std::string::npos) << o.name() << " shows a text key";
            if (auto* localized = o.getComponent<LocalizedLabel>()) EXPECT_NE(label->text, localized->key) << o.name();
        }
        for (engine::GameObject* child : o.children()) visit(*child, inChat);
    };
    visit(*t.game->screens->storyMenu, false);
    // Two is the number of bubbles in the speech just typed.
    EXPECT_GE(bubblesInView, 2) << "the newest bubbles are in view";
}
