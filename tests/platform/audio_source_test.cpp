/*
 * Drives AudioSource on a scene's virtual clock and reads the outcome from the headless device,
 * which records events instead of making sound. Sources are set up with a clip, played, and then
 * moved on by stepping the scene, so the expected times follow from the number of frames. The last
 * test leaves the clock aside and loads WAV files written to a temporary folder, to check that a
 * clip's length comes from the sound data really there.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/HeadlessAudioDevice.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

using namespace engine;

namespace {

// A tenth of a second, so a frame count reads directly as tenths of game time.
constexpr float kFrame = 0.1f;

// Members are initialised in the order declared: the object and the device come from the scene,
// and the source from the object, so this order must stay.
struct AudioFixture : ::testing::Test {
    Scene scene;
    GameObject& object = scene.createObject("SoundManager");
    AudioSource& source = object.addComponent<AudioSource>();
    HeadlessAudioDevice& device = *scene.system<AudioSystem>().headless();

    // Advances the clock in separate steps rather than one long one, so ends and fades are met
    // frame by frame as in a running game.
    void frames(int n) {
        for (int i = 0; i < n; ++i) scene.step(kFrame);
    }
    // Reduces the record to its event kinds, so a test can compare the whole sequence and notice
    // an extra or missing event.
    std::vector<AudioEventKind> kinds() const {
        std::vector<AudioEventKind> out;
        for (const AudioEvent& e : device.events()) out.push_back(e.kind);
        return out;
    }
};

struct TempDir {
    std::filesystem::path path;
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "zarnikel-audio-XXXXXX").string();
        // mkdtemp writes the chosen name over the X characters in place, so it needs the string's
        // own writable buffer.
        path = mkdtemp(pattern.data());
    }
    ~TempDir() {
        std::error_code ec;
        // The error_code overload reports failure without throwing, which matters in a destructor.
        std::filesystem::remove_all(path, ec);
    }
};

// A 16-bit PCM WAV header; `present` sound bytes follow although `declared` are promised.
std::vector<std::uint8_t> wav(int rate, int channels, std::uint32_t declared, std::uint32_t present) {
    std::vector<std::uint8_t> b;
    // Copies exactly four characters, so each tag passed in must be that long; "fmt " needs its
    // trailing space.
    auto text = [&](const char* s) { b.insert(b.end(), s, s + 4); };
    // WAV numbers are little-endian: the lowest byte goes first, whatever the byte order of the
    // machine.
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    auto u16 = [&](std::uint16_t v) {
        b.push_back(static_cast<std::uint8_t>(v));
        b.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    text("RIFF");
    u32(36 + declared);
    text("WAVE");
    text("LIST");  // a chunk to skip before the format
    // The size excludes the padding byte. A reader that skips only 3 bytes lands one byte short of
    // "fmt " and loses the format.
    u32(3);
    b.insert(b.end(), {'a', 'b', 'c', 0});  // odd size, padded
    text("fmt ");
    u32(16);
    u16(1);
    u16(static_cast<std::uint16_t>(channels));
    u32(static_cast<std::uint32_t>(rate));
    // Bytes per second: 8000 Hz mono at 2 bytes a sample is 16000, so 8000 bytes of sound last 0.5
    // s.
    u32(static_cast<std::uint32_t>(rate * channels * 2));
    u16(static_cast<std::uint16_t>(channels * 2));
    u16(16);
    text("data");
    u32(declared);
    b.insert(b.end(), present, 0);
    return b;
}

void writeBytes(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
    std::filesystem::create_directories(file.parent_path());
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before a test loads it.
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

}  // namespace

TEST_F(AudioFixture, RecordsWhatPlayedWithTimeVolumePitchAndLoop) {
    // Moves the clock to 0.3 s first, so the recorded time below can't pass by being zero.
    frames(3);
    source.setClip(AudioClip::create("clic", 0.5));
    source.setPitch(1.5f);
    source.setVolume(0.7f);
    source.play();

    ASSERT_EQ(device.played().size(), 1u);
    const AudioEvent e = device.played()[0];
    EXPECT_EQ(e.clip, "clic");
    EXPECT_NEAR(e.time, 0.3, 1e-6);
    EXPECT_FLOAT_EQ(e.volume, 0.7f);
    EXPECT_FLOAT_EQ(e.pitch, 1.5f);
    EXPECT_FALSE(e.loop);

    GameObject& other = scene.createObject("music");
    AudioSource& music = other.addComponent<AudioSource>();
    music.setClip(AudioClip::create("menu", 30));
    music.setLoop(true);
    music.setVolume(3.0f);  // kept within 0..1
    music.play();
    EXPECT_EQ(device.playedClipNames(), (std::vector<std::string>{"clic", "menu"}));
    EXPECT_TRUE(device.played()[1].loop);
    EXPECT_FLOAT_EQ(device.played()[1].volume, 1.0f);
    EXPECT_NE(device.played()[0].source, device.played()[1].source);
}

TEST_F(AudioFixture, IsPlayingEndsAtClipLengthOnTheVirtualClock) {
    source.setClip(AudioClip::create("jingle", 1.0));
    source.play();
    // Nine frames reach 0.9 s of a 1 s clip. The tenth ends it, and the position then reads 0
    // rather than the clip's length.
    frames(9);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.9, 1e-5);
    frames(1);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.time(), 0);

    // Twice the pitch, half the time.
    source.setPitch(2.0f);
    source.play();
    frames(4);
    EXPECT_TRUE(source.isPlaying());
    frames(1);
    EXPECT_FALSE(source.isPlaying());

    // A loop never ends by itself; its position wraps.
    source.setPitch(1.0f);
    source.setLoop(true);
    source.play();
    // 2.5 s into a 1 s loop is half way through the third round, hence the position 0.5 below.
    frames(25);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.5, 1e-4);
    source.stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(device.events().back().kind, AudioEventKind::Stop);
}

TEST_F(AudioFixture, LeavingALoopFinishesTheRoundInProgress) {
    source.setClip(AudioClip::create("menu", 1.0));
    source.setLoop(true);
    source.play();
    frames(23);  // 2.3 s: third round
    source.setLoop(false);
    // At 2.3 s the round has 0.7 s left: six frames reach 2.9 s, still playing, and the seventh
    // ends it at 3.0 s.
    frames(6);
    EXPECT_TRUE(source.isPlaying());
    frames(1);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioFixture, PauseHoldsThePositionUntilUnpaused) {
    source.setClip(AudioClip::create("menu", 1.0));
    source.play();
    frames(4);
    source.pause();
    // Five times the clip's length passes, so a pause that let the position run on would show up
    // here.
    frames(50);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(source.isPaused());
    EXPECT_NEAR(source.time(), 0.4, 1e-5);
    source.unPause();
    // 0.6 s remain after the pause at 0.4 s: five frames reach 0.9 s and the sixth ends the clip.
    frames(5);
    EXPECT_TRUE(source.isPlaying());
    frames(1);
    EXPECT_FALSE(source.isPlaying());
    source.unPause();  // nothing to resume
    // No Stop is recorded when a clip runs out by itself, and the second unPause adds no event.
    EXPECT_EQ(kinds(), (std::vector<AudioEventKind>{AudioEventKind::Play, AudioEventKind::Pause, AudioEventKind::Unpause}));
    EXPECT_NEAR(device.events()[2].position, 0.4, 1e-5);
}

TEST_F(AudioFixture, VolumeFadesOverGameTime) {
    source.setClip(AudioClip::create("menu", 60));
    source.setLoop(true);
    source.play();
    source.fadeVolume(0.0f, 1.0f);
    frames(5);
    EXPECT_NEAR(source.volume(), 0.5f, 1e-4);
    EXPECT_TRUE(source.isFading());
    // Eleven frames in all, one more than the 1 s fade needs, so rounding in the summed steps
    // can't leave it unfinished.
    frames(6);
    EXPECT_FLOAT_EQ(source.volume(), 0.0f);
    EXPECT_FALSE(source.isFading());
    EXPECT_TRUE(source.isPlaying());  // a fade does not stop the source
    EXPECT_EQ(device.events().back().kind, AudioEventKind::Update);
    EXPECT_FLOAT_EQ(device.events().back().volume, 0.0f);

    source.fadeVolume(1.0f, 1.0f);
    frames(2);
    // The fade is at about 0.2 here. Were it still running, the five frames that follow would
    // carry the volume away from 0.3.
    source.setVolume(0.3f);  // a set volume ends the fade
    frames(5);
    EXPECT_FLOAT_EQ(source.volume(), 0.3f);
}

TEST_F(AudioFixture, DisablingOrSwappingTheClipStopsTheSound) {
    source.setClip(AudioClip::create("a", 5));
    source.play();
    frames(1);
    // Changing the clip stops the old sound but does not start the new one; play() has to be
    // called again.
    source.setClip(AudioClip::create("b", 5));
    EXPECT_FALSE(source.isPlaying());
    source.play();
    object.setActive(false);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(kinds(), (std::vector<AudioEventKind>{AudioEventKind::Play, AudioEventKind::Stop, AudioEventKind::Play,
                                                    AudioEventKind::Stop}));

    LogCapture log;
    source.setClip(nullptr);
    source.play();
    EXPECT_FALSE(source.isPlaying());
    // Playing without a clip reaches no device: the count stays at the two earlier plays.
    EXPECT_EQ(device.played().size(), 2u);
}

TEST(AudioClipFiles, LengthComesFromTheWavHeader) {
    TempDir dir;
    writeBytes(dir.path / "Sounds" / "clic.wav", wav(8000, 1, 8000, 8000));        // 4000 frames
    // A stereo frame takes 4 bytes, so the 16000 bytes present hold 4000 frames, or 0.5 s, where
    // the declared 32000 would make 1 s.
    writeBytes(dir.path / "Sounds" / "cut.wav", wav(8000, 2, 32000, 16000));       // half of it present
    writeBytes(dir.path / "Sounds" / "junk.wav", {'R', 'I', 'F', 'F', 1, 2, 3});

    // The name is given relative to the root and without its extension; the clip keeps only the
    // last part as its name.
    auto clic = AudioClip::load(dir.path, "Sounds/clic");
    ASSERT_TRUE(clic);
    EXPECT_EQ(clic->name(), "clic");
    EXPECT_DOUBLE_EQ(clic->length(), 0.5);
    EXPECT_EQ(clic->frequency(), 8000);
    EXPECT_EQ(clic->samples(), 4000u);
    EXPECT_EQ(clic->sourceFile(), dir.path / "Sounds" / "clic.wav");

    auto cut = AudioClip::load(dir.path, "Sounds/cut");
    ASSERT_TRUE(cut);
    EXPECT_DOUBLE_EQ(cut->length(), 0.5);  // the header promised 1 s

    LogCapture log;
    EXPECT_FALSE(AudioClip::load(dir.path, "Sounds/junk"));
    EXPECT_FALSE(AudioClip::load(dir.path, "Sounds/none"));
    EXPECT_FALSE(AudioClip::load(dir.path, "../clic"));
    EXPECT_FALSE(AudioClip::create("bad", -1));
    // A broken header, an absent file, a path with \"..\" and a negative length give no clip, and
    // together log exactly four errors.
    EXPECT_EQ(log.count(LogLevel::Error), 4);
}
