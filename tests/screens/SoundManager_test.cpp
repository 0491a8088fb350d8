/*
 * Drives a SoundManager against a headless audio device and checks what the device recorded: clip
 * names, pitches, volumes and stop events. Most tests build a SoundScene, switch sound or music
 * on, call the manager, then move the scene's clock, because fades, delays and clip ends advance
 * only with it. The manager is also reached through the static SoundManager::Instance, which
 * outlives a single test and so has to be cleared when its manager is destroyed. The last tests
 * cover the library that fills the effect table, the component that plays an effect on a click or
 * a repeat, and the toggles that show the stored switches.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "data/LocalInfo.h"
#include "data/PlayerInfo.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"
#include "screens/SoundElement.h"
#include "screens/SoundLibrary.h"
#include "screens/SoundManager.h"
#include "support/RecordingDataContext.h"

namespace {

using engine::AudioClip;
using engine::AudioEventKind;

// Member order matters: sound is created from scene, so scene must come first. Members are
// destroyed in reverse, so the scene and its components go while the profile, settings and context
// they point to still exist.
struct SoundScene {
    RecordingDataContext data;
    PlayerInfo profile;
    LocalInfo settings;
    engine::Scene scene;
    SoundManager& sound = scene.createObject("SoundManager").addComponent<SoundManager>();
    std::shared_ptr<AudioClip> menu = AudioClip::create("menu", 60);
    std::shared_ptr<AudioClip> frenzy = AudioClip::create("frenzy", 30);

    SoundScene() {
        data.context.profile = &profile;
        data.context.localInfo = &settings;
        sound.musicMenuClip = menu;
        sound.madnessFrenzyTimeClip = frenzy;
        // Each clip is named after its index, so a recorded name gives the id that was played:
        // STAR is 8 and shows up as "fx8". The table holds ids 0 to 21.
        for (int k = 0; k < 22; ++k) {
            SoundManager::SOUND_ELEMENTS entry;
            entry.Name = "fx" + std::to_string(k);
            entry.audioClip = AudioClip::create(entry.Name, 1.0);
            entry.volume = 0.5f;
            sound.soundElements.push_back(entry);
        }
    }
    engine::HeadlessAudioDevice& device() { return *scene.system<engine::AudioSystem>().headless(); }
    std::vector<std::string> played() { return device().playedClipNames(); }
    engine::AudioSource& music() { return *sound.audioSourceMusic; }
    // Fixed steps of the scene's clock.
    void steps(int n) {
        for (int i = 0; i < n; ++i) scene.step(scene.time().fixedDeltaTime);
    }
};

}  // namespace

// Neither switch is turned on here, so both calls must be refused. The music source still exists,
// looping and at its default volume, ready for the first track.
TEST(SoundManager, NothingSoundsBeforeTheStoredSwitchesAreApplied) {
    SoundScene s;
    EXPECT_EQ(SoundManager::Instance, &s.sound);
    s.sound.playSound(SoundManager::CLIC);
    s.sound.playMenuMusic();
    s.steps(5);
    EXPECT_TRUE(s.played().empty());
    EXPECT_TRUE(s.sound.listOfAudioSource.empty()) << "a muted effect makes no source";
    EXPECT_TRUE(s.music().loop());
    EXPECT_FLOAT_EQ(s.music().volume(), SoundManager::defaultMusicVolume);
}

TEST(SoundManager, EffectsPlayByIdWithTheirTableVolumeAndAFixedOrDrawnPitch) {
    SoundScene s;
    s.sound.soundActive = true;
    s.sound.soundElements[SoundManager::POP].pitchMin = 0.5f;
    s.sound.soundElements[SoundManager::POP].pitchMax = 2.0f;
    s.sound.playSound(SoundManager::STAR);
    s.sound.playSound(SoundManager::ERASE, 2.5f);
    // The pitch of POP is drawn between 0.5 and 2.0 on each play, so twenty plays sample the
    // range. STAR keeps the default pitch 1, and ERASE uses the 2.5 passed in the call.
    for (int i = 0; i < 20; ++i) s.sound.playSound(SoundManager::POP);
    s.sound.playSound(22);  // past the table
    s.sound.playSound(-1);
    auto starts = s.device().played();
    // 1 STAR, 1 ERASE and 20 POP make 22 starts; ids 22 and -1 lie outside the table and add none.
    ASSERT_EQ(starts.size(), 22u);
    EXPECT_EQ(starts[0].clip, "fx8");
    EXPECT_FLOAT_EQ(starts[0].pitch, 1.0f);
    EXPECT_FLOAT_EQ(starts[0].volume, 0.5f);
    EXPECT_FLOAT_EQ(starts[1].pitch, 2.5f);
    for (std::size_t i = 2; i < starts.size(); ++i) {
        EXPECT_GE(starts[i].pitch, 0.5f);
        EXPECT_LE(starts[i].pitch, 2.0f);
    }
}

TEST(SoundManager, AtMostFifteenSourcesAndTheSixteenthEffectTakesTheFirst) {
    SoundScene s;
    s.sound.soundActive = true;
    // No scene time passes in this loop, so the one-second clips are all still playing and each
    // effect needs a source of its own.
    for (int k = 0; k < 15; ++k) s.sound.playSound(static_cast<SoundManager::SOUND_ID>(k));
    ASSERT_EQ(s.sound.listOfAudioSource.size(), 15u);
    // Remembers the source itself, to show that the sixteenth effect reuses this same object
    // instead of replacing it in the list.
    engine::AudioSource* first = s.sound.listOfAudioSource.front().get();
    s.sound.playSound(SoundManager::NOTIF);
    EXPECT_EQ(s.sound.listOfAudioSource.size(), 15u);
    EXPECT_EQ(first->clip()->name(), "fx21");
    EXPECT_TRUE(first->isPlaying());

    // Once the effects have ended their sources are reused, none added.
    s.scene.runFor(1.5);
    // 1.5 s is longer than the one-second clips, so all the sources are free again. They are taken
    // from the front of the list: CLIC goes to source 0 and ERROR to source 1.
    s.sound.playSound(SoundManager::CLIC);
    s.sound.playSound(SoundManager::ERROR);
    EXPECT_EQ(s.sound.listOfAudioSource.size(), 15u);
    EXPECT_EQ(s.sound.listOfAudioSource[0]->clip()->name(), "fx0");
    EXPECT_EQ(s.sound.listOfAudioSource[1]->clip()->name(), "fx9");
}

TEST(SoundManager, ADelayedEffectWaitsOnTheGameClock) {
    SoundScene s;
    s.sound.soundActive = true;
    s.sound.playSoundDelay(SoundManager::COIN_DROP, 0.2f);
    s.sound.playSoundDelay(SoundManager::COIN_DROP, 0.4f);
    // The clock is read at 0.15, 0.25 and 0.45 s against delays of 0.2 and 0.4 s, which gives 0, 1
    // and 2 starts. The second request does not replace the first, although both ask for the same
    // effect.
    s.scene.runFor(0.15);
    EXPECT_TRUE(s.played().empty());
    s.scene.runFor(0.1);
    EXPECT_EQ(s.played().size(), 1u);
    s.scene.runFor(0.2);
    EXPECT_EQ(s.played().size(), 2u);
}

TEST(SoundManager, StopWithFadeGlidesToSilenceAndResumeGlidesBack) {
    SoundScene s;
    s.sound.musicActive = true;
    s.sound.playMenuMusic();
    ASSERT_TRUE(s.music().isPlaying());
    EXPECT_EQ(s.sound.fadeMode, SoundManager::FADE_TO_DEFAULT);
    // Starting a track sets FADE_TO_DEFAULT even when the volume is already 0.3. The first step
    // finds the target reached and clears the mode.
    s.steps(1);
    EXPECT_EQ(s.sound.fadeMode, SoundManager::NONE) << "already at its volume";

    s.sound.stopMusic(true);
    // The fade takes 0.01 off per fixed step: 0.29 after 1 step, 0.19 after 11 and 0 after 30.
    s.steps(1);
    EXPECT_NEAR(s.music().volume(), 0.29f, 1e-5);
    s.steps(10);
    EXPECT_NEAR(s.music().volume(), 0.19f, 1e-5);
    EXPECT_TRUE(s.music().isPlaying());
    s.steps(19);
    // Compared exactly on purpose: repeated float subtraction need not land on 0, so the fade has
    // to set its end value itself.
    EXPECT_EQ(s.music().volume(), 0.0f) << "the fade ends exactly at 0";
    EXPECT_FALSE(s.music().isPlaying()) << "and stops the track there";

    s.sound.resumeMusic();
    EXPECT_TRUE(s.music().isPlaying());
    s.steps(15);
    EXPECT_NEAR(s.music().volume(), 0.15f, 1e-5);
    // 35 steps in all, five more than the 30 needed from 0 to 0.3, to show that the volume does
    // not climb past its target.
    s.steps(20);
    EXPECT_FLOAT_EQ(s.music().volume(), 0.3f) << "rises to musicVolume and stays there";
    EXPECT_EQ(s.sound.fadeMode, SoundManager::NONE);
}

TEST(SoundManager, AVolumeAboveTheTargetAlwaysFallsBackToIt) {
    SoundScene s;
    s.sound.musicActive = true;
    s.sound.playMenuMusic();
    s.sound.changeVolumeDuringMap();
    // Going from 0.3 to 0.1 takes 20 steps at 0.01 a step, and so does the way back. The five
    // spare steps would reveal an overshoot.
    s.steps(25);
    EXPECT_FLOAT_EQ(s.music().volume(), 0.1f);
    s.sound.changeToDefaultVolume();
    s.steps(25);
    EXPECT_FLOAT_EQ(s.music().volume(), 0.3f);
}

TEST(SoundManager, TheMusicSwitchPausesResumesAndIsSavedInTheSettings) {
    SoundScene s;
    s.sound.setMusicActive(true);
    EXPECT_TRUE(s.settings.musicOn);
    s.sound.playMenuMusic();
    s.scene.runFor(2.0);
    // Read after the first switch, which may save too. From here each switch call adds one save:
    // music off, music on and sound off make three.
    const int savesBefore = s.data.saves;
    s.sound.setMusicActive(false);
    EXPECT_FALSE(s.settings.musicOn);
    EXPECT_EQ(s.data.saves, savesBefore + 1);
    EXPECT_TRUE(s.music().isPaused());
    // The clock runs on for 3 s while the music is paused, yet the track position must not move.
    const double pausedAt = s.music().time();
    s.scene.runFor(3.0);

    s.sound.setMusicActive(true);
    EXPECT_TRUE(s.music().isPlaying());
    EXPECT_NEAR(s.music().time(), pausedAt, 1e-6) << "goes on from the pause point";
    EXPECT_EQ(s.sound.fadeMode, SoundManager::FADE_TO_DEFAULT);
    EXPECT_TRUE(s.settings.musicOn);

    s.sound.setSoundActive(false);
    EXPECT_FALSE(s.settings.soundOn);
    EXPECT_EQ(s.data.saves, savesBefore + 3);
}

TEST(SoundManager, MenuMusicOnTheMenuClipChangesNothingEvenWhenStopped) {
    SoundScene s;
    s.sound.musicActive = true;
    s.sound.playMenuMusic();
    s.sound.stopMusic(false);
    EXPECT_FALSE(s.music().isPlaying());
    // Set by hand as a marker: starting a track would change it to FADE_TO_DEFAULT, so finding it
    // untouched shows that playMenuMusic left early.
    s.sound.fadeMode = SoundManager::FADE_TO_ZERO;
    s.sound.playMenuMusic();
    EXPECT_FALSE(s.music().isPlaying());
    EXPECT_EQ(s.sound.fadeMode, SoundManager::FADE_TO_ZERO);
    // The answer depends on which clip is loaded, not on whether it is playing, so it is true for
    // a stopped menu track.
    EXPECT_TRUE(s.sound.isMenuMusicPlayed());

    // Another track replaces it and starts; the same track again only resumes.
    s.sound.playMusic(s.frenzy, true);
    EXPECT_TRUE(s.music().isPlaying());
    EXPECT_EQ(s.music().clip(), s.frenzy);
    EXPECT_FALSE(s.sound.isMenuMusicPlayed());
    s.sound.playMenuMusic();
    EXPECT_EQ(s.music().clip(), s.menu);
    EXPECT_TRUE(s.music().isPlaying());
}

TEST(SoundManager, TheBoardAndTheCatPlayThroughTheirInterfaces) {
    SoundScene s;
    s.sound.soundActive = true;
    // Both references name the same manager, but each brings its own set of ids. Those ids must
    // lead to the right table rows: ERROR to 9, EAT to 16 and EXPLOSION to 15.
    BoardSoundPlayer& board = s.sound;
    CatSoundLink& cat = s.sound;
    board.playSound(BoardSoundPlayer::ERROR);
    cat.playSound(CatSoundLink::EAT);
    cat.playSound(CatSoundLink::EXPLOSION);
    EXPECT_EQ(s.played(), (std::vector<std::string>{"fx9", "fx16", "fx15"}));
}

TEST(SoundManager, ASecondManagerRemovesItselfAndTheFirstStopsItsMusicWhenDestroyed) {
    SoundScene s;
    s.sound.musicActive = true;
    s.sound.playMenuMusic();
    engine::LogCapture log;
    // The Ref turns false once its object is destroyed, so it can be tested after the step in
    // which the second manager removes itself.
    engine::Ref<SoundManager> second = &s.scene.createObject("Second").addComponent<SoundManager>();
    s.scene.step(0.01f);
    EXPECT_FALSE(second);
    EXPECT_TRUE(log.contains("second sound manager"));
    EXPECT_EQ(SoundManager::Instance, &s.sound);
    // Empties the record, so that the first event found below comes from destroying the manager.
    s.device().clear();
    engine::destroy(&s.sound.gameObject());
    EXPECT_EQ(SoundManager::Instance, nullptr);
    ASSERT_FALSE(s.device().events().empty());
    EXPECT_EQ(s.device().events().front().kind, AudioEventKind::Stop);
}

TEST(SoundLibrary, EveryEffectAndBothMusicLoopsAreRealSoundFiles) {
    RecordingDataContext data;
    engine::Scene scene;
    auto& sound = scene.createObject("SoundManager").addComponent<SoundManager>();
    SoundLibrary::fill(sound, ZARNIKEL_ASSETS_DIR);
    ASSERT_EQ(sound.soundElements.size(), 22u);
    for (std::size_t k = 0; k < sound.soundElements.size(); ++k) {
        const auto& entry = sound.soundElements[k];
        // Effects are looked up by using the id as an index, so an entry out of place would play
        // the wrong sound.
        EXPECT_EQ(static_cast<std::size_t>(entry.soundId), k);
        ASSERT_TRUE(entry.audioClip) << entry.Name;
        EXPECT_GT(entry.audioClip->length(), 0.02) << entry.Name;
        EXPECT_LT(entry.audioClip->length(), 1.5) << entry.Name;
        EXPECT_FALSE(entry.audioClip->sourceFile().empty());
    }
    EXPECT_EQ(sound.soundElements[SoundManager::COIN_DROP].Name, "coin_drop");
    EXPECT_EQ(sound.soundElements[SoundManager::NOTIF].Name, "notif");
    ASSERT_TRUE(sound.musicMenuClip);
    ASSERT_TRUE(sound.madnessFrenzyTimeClip);
    EXPECT_GT(sound.musicMenuClip->length(), 2.0);
}

TEST(SoundElement, AClickPlaysItsEffectAndARepeatEndsWhenHidden) {
    SoundScene s;
    s.sound.soundActive = true;
    auto& buttonObject = s.scene.createObject("Button");
    auto& button = buttonObject.addComponent<engine::Button>();
    int gameAction = 0, sceneAction = 0;
    // The two listeners differ in kind: SoundElement keeps the persistent one and drops the one
    // added at run time. Both are in place before the component is added.
    button.onClick.addPersistentListener([&] { ++sceneAction; });
    button.onClick.addListener([&] { ++gameAction; });
    auto& element = buttonObject.addComponent<SoundElement>();
    element.soundId = SoundManager::CLIC;
    s.scene.step(0.01f);
    ASSERT_TRUE(button.click());
    EXPECT_EQ(s.played(), std::vector<std::string>{"fx0"});
    EXPECT_EQ(sceneAction, 1);
    EXPECT_EQ(gameAction, 0) << "the game's earlier click actions were replaced";

    auto& repeater = s.scene.createObject("Repeater");
    // Kept inactive until the fields are set, because playOnAwake and repeatTime take effect when
    // the object is shown.
    repeater.setActive(false);
    auto& beat = repeater.addComponent<SoundElement>();
    beat.soundId = SoundManager::INCREMENT;
    beat.playOnAwake = true;
    beat.repeatTime = 0.5f;
    s.device().clear();
    repeater.setActive(true);
    // Starts fall at 0, 0.5 and 1.0 s, so 1.1 s gives three.
    s.scene.runFor(1.1);
    EXPECT_EQ(s.played().size(), 3u) << "at once, then every 0.5 s";
    repeater.setActive(false);
    s.scene.runFor(1.0);
    repeater.setActive(true);
    s.scene.runFor(0.2);
    // The record was not cleared: three earlier starts and one within 0.2 s of showing the object
    // again. The hidden second added none.
    EXPECT_EQ(s.played().size(), 4u) << "one repeat only after showing it again";
}

TEST(soundAndMusic, TheTogglesTakeTheStoredSwitches) {
    SoundScene s;
    s.settings.soundOn = false;
    s.settings.musicOn = true;
    auto& panel = s.scene.createObject("Panel");
    panel.setActive(false);
    auto& soundToggle = s.scene.createObject("Sound", &panel).addComponent<engine::Toggle>();
    auto& musicToggle = s.scene.createObject("Music", &panel).addComponent<engine::Toggle>();
    // Starts opposite to the stored value, so the false read below can only come from the
    // settings. The panel stays inactive until both toggles are linked, since showing it is what
    // makes the pair read them.
    soundToggle.setIsOnWithoutNotify(true);
    auto& pair = panel.addComponent<soundAndMusic>();
    pair.soundToggle = &soundToggle;
    pair.musicToggle = &musicToggle;
    panel.setActive(true);
    EXPECT_FALSE(soundToggle.isOn());
    EXPECT_TRUE(musicToggle.isOn());
}
