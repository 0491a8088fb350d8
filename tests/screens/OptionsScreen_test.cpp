// The player's settings, changed from the options screen and the settings
// tab of the quick options, as a player changes them: by clicks.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "board/Game.h"
#include "cat/CatAvatar.h"
#include "data/LocalInfo.h"
#include "data/PlayerInfo.h"
#include "platform/app/GameLoop.h"
#include "platform/app/HeadlessBackend.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/HeadlessAudioDevice.h"
#include "screens/OptionScreen.h"
#include "screens/Options.h"
#include "screens/ScreensManager.h"
#include "screens/SoundElement.h"
#include "screens/SoundManager.h"
#include "screens/batterySaver.h"
#include "support/TempFolder.h"
#include "support/TestGame.h"
#include "support/UiDriver.h"

using namespace zarnikel::testing;

namespace {

void makeReturningPlayer(const std::filesystem::path& root) {
    TestGame first(root);
    first.profile().tutoState = Constants_quilmar::MAGIC_BRUSH;
    first.game->saves->Save();
}

// A toggle clicked where the player sees it, once the screen has arrived.
::testing::AssertionResult clickToggle(TestGame& t, engine::Toggle* toggle) {
    if (!toggle) return ::testing::AssertionFailure() << "no toggle";
    t.runFor(1);
    return click(t.scene, toggle->gameObject());
}

std::size_t effectsPlayed(TestGame& t) {
    return t.scene.system<engine::AudioSystem>().headless()->playedClipNames().size();
}

::testing::AssertionResult openOptionsScreen(TestGame& t) {
    t.runFor(1);  // the title has arrived
    if (auto r = t.click(t.game->widgets.optionsButton); !r) return r;
    t.runFor(1);
    if (!t.shown(t.game->screens->optionsMenu.get())) return ::testing::AssertionFailure() << "no options screen";
    return ::testing::AssertionSuccess();
}

}  // namespace

TEST(OptionsScreen, SoundOffIsSilentAndKeptAcrossARestartAndTheBatterySaverRunsTheLoopAt30) {
    TempFolder folder;
    makeReturningPlayer(folder.path());
    {
        TestGame t(folder.path());
        ASSERT_TRUE(t.launchToTitle());
        ASSERT_TRUE(openOptionsScreen(t));
        engine::GameObject& screen = *t.game->screens->optionsMenu;
        auto* sound = screen.getComponent<soundAndMusic>();
        ASSERT_TRUE(sound->soundToggle->isOn());
        ASSERT_TRUE(clickToggle(t, sound->soundToggle.get()));
        EXPECT_FALSE(SoundManager::Instance->isSoundActive());
        const std::size_t before = effectsPlayed(t);
        SoundManager::Instance->playSound(SoundManager::CLIC);
        EXPECT_EQ(effectsPlayed(t), before) << "effects are off";

        auto* battery = screen.getComponent<batterySaver>();
        ASSERT_TRUE(clickToggle(t, battery->batteryToggle.get()));
        EXPECT_TRUE(t.settings().batterySaverOn);
        engine::HeadlessBackend backend;
        engine::GameLoop loop(t.scene, backend);
        loop.frame();
        EXPECT_EQ(backend.targetFrameRate(), 30);
        EXPECT_FLOAT_EQ(loop.frameDeltaTime(), 1.0f / 30);

        t.back(1);
        EXPECT_FALSE(t.shown(&screen));
        EXPECT_TRUE(t.shown(t.game->titleMenu()));
    }
    TestGame again(folder.path());
    EXPECT_FALSE(again.settings().soundOn);
    EXPECT_FALSE(SoundManager::Instance->isSoundActive());
    EXPECT_TRUE(again.settings().batterySaverOn);
    // The stored saver is in force from the start, not only once the switch is touched again.
    EXPECT_EQ(again.scene.time().targetFrameRate, 30);
    ASSERT_TRUE(again.launchToTitle());
    ASSERT_TRUE(openOptionsScreen(again));
    engine::GameObject& screen = *again.game->screens->optionsMenu;
    EXPECT_FALSE(screen.getComponent<soundAndMusic>()->soundToggle->isOn());
    EXPECT_TRUE(screen.getComponent<batterySaver>()->batteryToggle->isOn());
    ASSERT_TRUE(clickToggle(again, screen.getComponent<batterySaver>()->batteryToggle.get()));
    EXPECT_EQ(again.scene.time().targetFrameRate, 60);
}

TEST(OptionsScreen, PrivacySwitchesAreStoredAndSaved) {
    TempFolder folder;
    makeReturningPlayer(folder.path());
    {
        TestGame t(folder.path());
        ASSERT_TRUE(t.launchToTitle());
        ASSERT_TRUE(openOptionsScreen(t));
        auto* privacy = t.game->screens->optionsMenu->getComponent<OptionScreen>();
        for (engine::Toggle* toggle : {privacy->newsToggle.get(), privacy->shareDataToggle.get(),
                                       privacy->targetAdsToggle.get()})
            ASSERT_TRUE(clickToggle(t, toggle));
    }
    // Each switch flipped from its default (news shown, no data shared, personalised ads).
    TestGame again(folder.path());
    EXPECT_TRUE(again.settings().noNews);
    EXPECT_TRUE(again.settings().sellDataAds);
    EXPECT_FALSE(again.settings().consentAds);
    EXPECT_TRUE(again.settings().didAsk);
}

// The options screen's support corner and its buttons, as a player finds
// them: five taps on the title reveal the support's buttons (the backup
// dialog behind one), the reimport offers its dialog, and the full
// re-download runs only once its button is held, never on a plain tap.
TEST(OptionsScreen, FiveTapsRevealTheSupportAndTheReDownloadWaitsForAHold) {
    TempFolder folder;
    makeReturningPlayer(folder.path());
    TestGame t(folder.path());
    ASSERT_TRUE(t.launchToTitle());
    ASSERT_TRUE(openOptionsScreen(t));
    engine::GameObject& screen = *t.game->screens->optionsMenu;
    engine::GameObject& title = *screen.find("Title");
    engine::GameObject& support = *t.game->widgets.supportBackupButton->gameObject().parent();
    for (int tap = 1; tap <= 4; ++tap) ASSERT_TRUE(click(t.scene, title)) << tap;
    EXPECT_FALSE(t.shown(&support)) << "four taps show nothing";
    ASSERT_TRUE(click(t.scene, title));
    EXPECT_TRUE(t.shown(&support));
    ASSERT_TRUE(t.click(t.game->widgets.supportBackupButton));
    t.runFor(0.5);
    EXPECT_TRUE(t.popupShown());
    EXPECT_EQ(t.catWords(), "Warning : only click OK if you are following Instruction from support");
    ASSERT_TRUE(t.click(t.game->widgets.popupCancel));
    t.runFor(0.5);
    EXPECT_FALSE(t.popupShown());

    ASSERT_TRUE(t.click(t.game->widgets.reimportButton));
    t.runFor(0.5);
    EXPECT_TRUE(t.popupShown());
    EXPECT_EQ(t.catWords(), t.context.text("info_reinitOldSave"));
    ASSERT_TRUE(t.click(t.game->widgets.popupCancel));
    t.runFor(0.5);

    // A stored story bundle: the re-download deletes the folder first.
    const std::filesystem::path stories = t.root / "StoryDataFolder";
    std::filesystem::create_directories(stories);
    std::ofstream(stories / "story1") << "bundle";
    engine::Button& redownload = *t.game->widgets.redownloadButton;
    ASSERT_TRUE(t.click(&redownload));
    t.runFor(1);
    EXPECT_TRUE(std::filesystem::exists(stories)) << "a tap does not re-download";
    const engine::Vec2 centre = screenCenter(redownload.gameObject());
    pressAt(t.scene, centre);
    t.runFor(0.3);
    releaseAt(t.scene, centre);
    t.runFor(1);
    EXPECT_TRUE(std::filesystem::exists(stories)) << "let go before the fill is full";
    pressAt(t.scene, centre);
    t.runFor(1.2);
    EXPECT_FALSE(std::filesystem::exists(stories)) << "held to the end";
    releaseAt(t.scene, centre);

    // Leaving the screen hides the support again; it takes five new taps.
    t.back(1);
    EXPECT_FALSE(support.activeSelf());
}

// The settings tab of the quick options: a switch clicks and the cat says it,
// but a click is never heard once effects are off.
TEST(QuickOptionsSettings, SoundSwitchSpeaksAndClicksOnlyWhenEffectsAreOn) {
    TempFolder folder;
    makeReturningPlayer(folder.path());
    TestGame t(folder.path());
    ASSERT_TRUE(t.launchToTitle());
    ASSERT_TRUE(t.click(t.game->widgets.quickOptionsButton));
    Options& options = *t.game->screens->quickOptions;
    ASSERT_TRUE(clickToggle(t, options.gameObject().find("OptionTab")->getComponent<engine::Toggle>()));
    ASSERT_TRUE(t.shown(options.optionUI.get()));
    ASSERT_TRUE(options.soundToggle->isOn());

    std::size_t before = effectsPlayed(t);
    ASSERT_TRUE(clickToggle(t, options.soundToggle.get()));
    EXPECT_FALSE(t.settings().soundOn);
    EXPECT_EQ(t.catWords(), t.context.text("sound_off"));
    EXPECT_EQ(effectsPlayed(t), before);

    ASSERT_TRUE(clickToggle(t, options.soundToggle.get()));
    t.frames(1);
    EXPECT_EQ(t.catWords(), t.context.text("sound_on"));
    EXPECT_GT(effectsPlayed(t), before);
}

// Closing the quick options over a level resumes it, unless it is won or lost.
TEST(QuickOptionsSettings, ClosingOverALevelResumesItOnlyWhileItIsNotOver) {
    for (bool over : {false, true}) {
        TempFolder folder;
        makeReturningPlayer(folder.path());
        TestGame t(folder.path());
        ASSERT_TRUE(t.launchToTitle());
        t.runFor(1);
        ASSERT_TRUE(t.click(t.game->widgets.continueButton) || t.click(t.game->widgets.basicGallery));
        t.runFor(1);
        if (!t.levelShown()) ASSERT_TRUE(t.click(t.levelTile(1, 0)));
        t.runFor(1);
        ASSERT_TRUE(t.levelShown());
        t.putAwayCatTexts();
        t.back(1);
        ASSERT_TRUE(t.shown(&t.game->screens->quickOptions->gameObject())) << "over " << over;
        ASSERT_TRUE(t.game->game->pause);
        t.game->game->gameIsOver = over;
        t.back(1);
        EXPECT_FALSE(t.shown(&t.game->screens->quickOptions->gameObject()));
        EXPECT_EQ(t.game->game->pause, over) << "over " << over;
    }
}
