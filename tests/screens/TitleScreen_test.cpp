// The title screen's own controls, in the game's scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "board/PaintThumbnail.h"
#include "data/ContentManager.h"
#include "data/TextDataSO.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextMeasure.h"
#include "screens/ButtonDisplayGallery.h"
#include "screens/ScreensManager.h"
#include "support/ReturningPlayer.h"
#include "support/ScreenSight.h"
#include "support/TempFolder.h"
#include "data/LocalInfo.h"
#include "data/PaintingsSO.h"
#include "platform/texture/Texture2D.h"
#include "platform/ui/Image.h"
#include "screens/TitleScreen.h"
#include "support/ScriptedRandom.h"
#include "support/MadnessDriver.h"
#include "support/TestGame.h"

using zarnikel::testing::ScriptedRandom;
using zarnikel::testing::TestGame;

TEST(TitleScreen, ChangeRandomPaintingDrawsAnEarlyBasicPaintingAndFadesItIn) {
    TestGame t;
    ScriptedRandom random;
    t.context.random = &random;
    // The holder is put together here, with its own image and thumbnail, and handed to the title
    // through RandomPainting, so the test can read the picture and its alpha directly.
    engine::GameObject& holder = t.scene.createObject("RandomPainting", &t.game->title->gameObject());
    auto& image = holder.addComponent<engine::Image>();
    auto& thumbnail = holder.addComponent<PaintThumbnail>();
    thumbnail.paintedImage = &image;
    t.game->title->RandomPainting = &holder;
    const PaintingsSO& basic = *t.context.localInfo->basicPaintingSo;
    // The fourth painting is read by index below, so a shorter list has to stop the test here.
    ASSERT_GT(basic.listOfPainting.size(), 3u);

    // The draw is scripted before the call, so that the title's choice is known in advance: offset
    // 3 leads to listOfPainting[3].
    random.offset(3);
    t.game->title->ChangeRandomPainting();
    ASSERT_TRUE(thumbnail.texture());
    engine::GameObject& reference = t.scene.createObject("Reference");
    auto& expected = reference.addComponent<PaintThumbnail>();
    expected.paintedImage = &reference.addComponent<engine::Image>();
    // The expected picture is drawn on a separate object from the same painting, and the two
    // textures are compared by their data. The test therefore follows changes in the content and
    // needs no stored picture.
    expected.drawTexture(basic.listOfPainting[3], &basic, false, -1, false, "", -1);
    EXPECT_EQ(thumbnail.texture()->data(), expected.texture()->data()) << "the fourth painting's picture";
    // The picture is already drawn at this point but fully transparent. The fade has to be
    // complete 1.1 seconds later.
    EXPECT_FLOAT_EQ(image.color.a, 0);
    t.runFor(1.1);
    EXPECT_FLOAT_EQ(image.color.a, 1);
    EXPECT_TRUE(holder.children().empty()) << "no level buttons over it";
}

// The weekly button carries three lines: its title, the week's line and the
// countdown. Each stays inside the button, apart from the others, in every
// language and for the longest time the countdown writes; the title's entry
// buttons stand apart.
TEST(TitleScreen, TheWeeklyCountdownStaysInsideItsButtonApartFromItsTitle) {
    // Declared before the game so that it is destroyed after it: the folder has to outlast the
    // game that was opened on it.
    TempFolder folder;
    const auto game = zarnikel::testing::returningPlayerOnTitle(folder.path());
    TestGame& t = *game;
    t.runFor(1);
    ASSERT_TRUE(t.shown(t.game->titleMenu()));
    // The rectangles read below come from the layout, so it is brought up to date first.
    engine::Canvas::forceUpdateCanvases(t.scene);
    ScreensManager& s = *t.game->screens;
    ButtonDisplayGallery& weekly = *s.brimselPaintingsButton;
    s.undoBrimselDone();  // the week not yet done: the countdown shows
    t.runFor(1.5);
    ASSERT_TRUE(t.shown(s.brimselTime.get()));
    engine::Label& countdown = *s.brimselTime->find("Time")->getComponent<engine::Label>();
    const engine::Rect button = weekly.transform().worldRect();
    const std::vector<std::pair<const char*, engine::Label*>> lines = {
        {"title", weekly.title.get()}, {"week line", s.brimselTitle.get()}, {"countdown", &countdown}};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const engine::Rect r = lines[i].second->transform().worldRect();
        EXPECT_TRUE(zarnikel::testing::rectInside(r, button)) << lines[i].first << " leaves the weekly button";
        // Starting at i + 1 compares each pair once and never a line with itself; three lines give
        // three pairs.
        for (std::size_t j = i + 1; j < lines.size(); ++j)
            EXPECT_FALSE(zarnikel::testing::rectsOverlap(r, lines[j].second->transform().worldRect()))
                << lines[i].first << " over " << lines[j].first;
    }
    const TextDataSO& table = *t.game->content->defaultTextDataSO;
    for (const LanguageStructClass& row : table.listOfLanguageStruct) {
        // Just these three rows of the text table are tried on the button's labels; the rest of
        // the table is skipped.
        if (row.Name != "time_left" && row.Name != "next_brimsel" && row.Name != "menu_brimsel") continue;
        for (const std::string& words : {row.Fr, row.En, row.Sp, row.Ge, row.Du, row.No}) {
            for (engine::Label* label : {&countdown, s.brimselTitle.get()}) {
                const std::string shown = label->text;
                // The countdown part stands for one second less than seven days, with two digits
                // wherever a part can have them. It is added to each language's words in both
                // labels, so the longest combination is among those measured.
                label->text = words + " 6 d 23 h 59 m 59 s";
                const engine::Vec2 size = label->transform().rectSize();
                // The text is measured at the label's own width. Words that do not fit on a line
                // wrap and raise the needed height, so a text that is too long shows up in y, and
                // a single word that is too wide in x. Half a unit is allowed for rounding.
                const engine::Vec2 needed = engine::preferredTextSize(*label, size.x);
                EXPECT_LE(needed.x, size.x + 0.5f) << label->text;
                EXPECT_LE(needed.y, size.y + 0.5f) << label->text;
                // The label gets its own text back before the next round, because these are the
                // live labels of the running title and not copies.
                label->text = shown;
            }
        }
    }
    std::vector<engine::Rect> entries;
    // The play button has to stay last in this list: the check against the cat further down takes
    // it with entries.back().
    for (engine::Button* b : {t.game->widgets.basicGallery.get(), t.game->widgets.yearsGallery.get(),
                              t.game->widgets.frescoGallery.get(), t.game->widgets.weeklyGallery.get(),
                              t.game->widgets.playButton.get()})
        entries.push_back(b->transform().worldRect());
    for (std::size_t i = 0; i < entries.size(); ++i)
        for (std::size_t j = i + 1; j < entries.size(); ++j)
            EXPECT_FALSE(zarnikel::testing::rectsOverlap(entries[i], entries[j])) << i << " and " << j;
    EXPECT_FALSE(zarnikel::testing::rectsOverlap(entries.back(), zarnikel::testing::catRect(*t.game->cat)))
        << "the cat stays clear of the play button";
}

// The play menu's buttons pop in one after another each time it shows:
// nothing of them at first, then each grows to a little over its size and
// settles, the madness button after the galleries' one; a button can be
// tapped once it is there.
TEST(TitleScreen, ThePlayMenusButtonsPopInOneAfterAnotherEachTimeItShows) {
    TempFolder folder;
    const auto game = zarnikel::testing::returningPlayerOnTitle(folder.path());
    TestGame& t = *game;
    t.runFor(1);
    engine::GameObject& menu = *t.game->screens->playMenu;
    engine::GameObject& classic = *menu.find("ClassicGalleries");
    engine::GameObject& madness = *menu.find("Madness");
    // Three visits show that the animation starts afresh each time. If it ran on the first showing
    // alone, the scale would already be 1 at the start of the second visit.
    for (int visit = 0; visit < 3; ++visit) {
        SCOPED_TRACE(visit);
        ASSERT_TRUE(t.click(t.game->widgets.playButton));
        EXPECT_FLOAT_EQ(classic.transform().localScale.x, 0) << "not there before its turn";
        EXPECT_FLOAT_EQ(madness.transform().localScale.x, 0);
        // -1 means not seen yet. Each variable takes the scene time of the first frame in which
        // its button has a scale above zero, and later frames leave it alone.
        double classicAt = -1, madnessAt = -1;
        float largest = 0;
        for (int frame = 0; frame < 90; ++frame) {
            t.frames(1);
            const double now = t.scene.time().time;
            if (classicAt < 0 && classic.transform().localScale.x > 0) classicAt = now;
            if (madnessAt < 0 && madness.transform().localScale.x > 0) madnessAt = now;
            // The peak has to be collected frame by frame, since the button has settled back to 1
            // by the end of the 90 frames. A peak above 1.05 proves that it went past its size on
            // the way.
            largest = std::max(largest, classic.transform().localScale.x);
        }
        ASSERT_GT(classicAt, 0);
        EXPECT_GT(madnessAt, classicAt) << "one after the other";
        EXPECT_GT(largest, 1.05f) << "a pop, not a plain appearance";
        EXPECT_FLOAT_EQ(classic.transform().localScale.x, 1) << "settled at its size";
        EXPECT_FLOAT_EQ(madness.transform().localScale.x, 1);
        EXPECT_TRUE(t.shown(&madness));
        t.back(1);
        ASSERT_TRUE(t.shown(t.game->titleMenu()));
    }
    // The last visit ended back on the title, so the play menu has to be opened once more, and a
    // second is given for the buttons to arrive.
    ASSERT_TRUE(t.click(t.game->widgets.playButton));
    t.runFor(1);
    zarnikel::testing::swipeCarousel(t, 0.8f, 0.2f);  // the madness page of the mode carousel
    ASSERT_TRUE(t.click(madness.getComponent<engine::Button>())) << "tapped once it has popped in";
    t.runFor(1);
    EXPECT_TRUE(t.shown(t.game->screens->madnessMenu.get()));
}

TEST(TitleScreen, TheWeekIsNamedOnlyOnceTheServerHasToldIt) {
    TestGame t;
    ASSERT_TRUE(t.launchToTitle());
    // The label is kept by pointer and read twice: it is the same object before and after the
    // title is hidden and shown.
    const engine::Label* week = t.game->title->weekNumberText.get();
    ASSERT_NE(week, nullptr);
    EXPECT_EQ(week->text, "") << "offline, the week is unknown";
    // The week is written straight into the settings, in place of a server's answer. The label is
    // then checked after the title has been switched off and on, because showing the title is what
    // brings the new number into the text.
    t.settings().currentBrimselWeek = 7;
    t.game->title->gameObject().setActive(false);  // the title shows again
    t.game->title->gameObject().setActive(true);
    // The word comes from the game's own texts, so the check holds in whichever language the game
    // runs.
    EXPECT_EQ(week->text, t.context.text("week") + " 7");
}
