/*
 * Checks what the two toggle buttons beside the board show: the magic tool button, with its
 * picture, count and plus sign, and the hypothesis button, with its picture. A test sets a stock
 * or a toggle state on the bench, has the button refresh, and reads back the sprite and label. In
 * classic play the count comes from the player's brushes; in madness it comes from the board's
 * stock of the season's tool.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/texture/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"
#include "support/BoardPlayBench.h"

using namespace zarnikel::testing;

namespace {

std::shared_ptr<engine::Sprite> picture(const char* name) {
    return engine::Sprite::create(std::make_shared<engine::Texture2D>(2, 2), {0.5f, 0.5f}, 100, name);
}

// Gives each picture slot its own named sprite, so a wrong choice of picture cannot pass for the
// right one, and counts the toggle's notifications.
class MagicButton : public ::testing::Test {
protected:
    MagicButton() {
        BtMagic& b = button();
        b.spriteON = picture("brushOn");
        b.spriteOFF = picture("brushOff");
        b.madSpriteON = picture("madOn");
        b.madSpriteOFF = picture("madOff");
        b.madSnowballON = picture("snowOn");
        b.madSnowballOFF = picture("snowOff");
        b.magicFishON = picture("fishOn");
        b.magicFishOFF = picture("fishOff");
        b.magicStarON = picture("starOn");
        b.magicStarOFF = picture("starOff");
        b.spriteUnactiv = picture("unusable");
        bench.magicToggle().onValueChanged.addPersistentListener([this](bool) { ++notices; });
    }
    BtMagic& button() { return *bench.magicButton; }
    bool plusShown() { return button().plusSprite->gameObject().activeSelf(); }
    bool countShown() { return button().label->gameObject().activeSelf(); }
    const std::string& count() { return button().label->text; }
    const engine::Sprite* shown() { return button().BtMagicimage->sprite.get(); }

    BoardPlayBench bench;
    int notices = 0;
};

}  // namespace

TEST_F(MagicButton, ClassicPlayShowsThePlusInsteadOfANoughtAndTheBrushCountOtherwise) {
    bench.player.magicPaintBrushNumber = 0;
    button().changeActiveColor();
    EXPECT_TRUE(plusShown());
    EXPECT_FALSE(countShown());
    EXPECT_EQ(shown(), button().spriteOFF.get());

    bench.player.magicPaintBrushNumber = 10;
    button().changeActiveColor();
    EXPECT_FALSE(plusShown());
    EXPECT_TRUE(countShown());
    EXPECT_EQ(count(), "10");
}

TEST_F(MagicButton, MadnessShowsTheSeasonToolAndItsStockEvenAtNought) {
    struct Case {
        BoardLevelPlay::bonusName tool;
        int Board::*stock;
        const char* on;
        const char* off;
    };
    // Each row ties a tool to the Board member that holds its stock and to its two pictures; the
    // pointer to member lets one loop set a different counter each time.
    const Case cases[] = {
        {BoardLevelPlay::madPencil, &Board::RandomPencilCount, "madOn", "madOff"},
        {BoardLevelPlay::snowballs, &Board::MagicSnowballCount, "snowOn", "snowOff"},
        {BoardLevelPlay::fish, &Board::MagicFishCount, "fishOn", "fishOff"},
        {BoardLevelPlay::fallingstar, &Board::MagicStarCount, "starOn", "starOff"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.on);
        bench.madness(c.tool, 1);
        // The four stocks get 7 and then the tool's own gets 0, so a button that read another
        // tool's stock would show "7".
        bench.board.RandomPencilCount = bench.board.MagicSnowballCount = bench.board.MagicFishCount =
            bench.board.MagicStarCount = 7;
        bench.board.*c.stock = 0;
        button().changeActiveColor();
        EXPECT_EQ(count(), "0");
        EXPECT_FALSE(plusShown());
        EXPECT_TRUE(countShown());
        EXPECT_EQ(shown()->name(), c.off);
        // The toggle is moved without notifying, so the new picture comes from the explicit
        // changeActiveColor call and not from a listener.
        bench.magicToggle().setIsOnWithoutNotify(true);
        button().changeActiveColor();
        EXPECT_EQ(shown()->name(), c.on);
        bench.magicToggle().setIsOnWithoutNotify(false);
    }
}

TEST_F(MagicButton, SetToggleNotifiesOnlyAChange) {
    button().SetToggle(false);
    EXPECT_EQ(notices, 0);
    button().SetToggle(true);
    EXPECT_EQ(notices, 1);
    EXPECT_TRUE(button().isToggle());
    // Setting the state it already has must stay silent, or listeners would run again for a change
    // that did not happen.
    button().SetToggle(true);
    EXPECT_EQ(notices, 1);
}

TEST_F(MagicButton, AnUnusableButtonShowsItsGreyPictureUntilItIsUsableAgain) {
    bench.player.magicPaintBrushNumber = 3;
    button().setInteractibility(false);
    EXPECT_FALSE(bench.magicToggle().interactable);
    EXPECT_EQ(shown(), button().spriteUnactiv.get());
    // The test does not call changeActiveColor here: becoming usable must itself bring back the
    // picture for the toggle's state and the count.
    button().setInteractibility(true);
    EXPECT_TRUE(bench.magicToggle().interactable);
    EXPECT_EQ(shown(), button().spriteOFF.get());
    EXPECT_EQ(count(), "3");
}

TEST(HypothesisButton, ItsPictureFollowsTheToggle) {
    BoardPlayBench bench;
    bench.hypotheseButton->spriteOn = picture("on");
    bench.hypotheseButton->spriteOff = picture("off");
    bench.hypotheseButton->SetToggle(true);
    EXPECT_TRUE(bench.hypotheseToggle().isOn());
    EXPECT_EQ(bench.hypotheseButton->image->sprite, bench.hypotheseButton->spriteOn);
    // Silent concerns the listeners, not the looks: the picture must follow here too.
    bench.hypotheseButton->setToggleSilently(false);
    EXPECT_EQ(bench.hypotheseButton->image->sprite, bench.hypotheseButton->spriteOff);
    EXPECT_TRUE(bench.hypotheseButton->isInteractable());
}
