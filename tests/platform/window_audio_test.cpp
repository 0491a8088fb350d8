#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <thread>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/window/SdlAudioDevice.h"
#include "support/TempFolder.h"

using namespace engine;

namespace {

// A mono 16-bit tone at full scale.
void writeTone(const std::filesystem::path& file, double seconds) {
    const int rate = 22050;
    const auto frames = static_cast<std::uint32_t>(seconds * rate);
    std::vector<std::uint8_t> b;
    auto text = [&](const char* s) { b.insert(b.end(), s, s + 4); };
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    auto u16 = [&](std::uint16_t v) {
        b.push_back(static_cast<std::uint8_t>(v));
        b.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    text("RIFF");
    u32(36 + frames * 2);
    text("WAVE");
    text("fmt ");
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    text("data");
    u32(frames * 2);
    for (std::uint32_t i = 0; i < frames; ++i)
        u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(30000 * std::sin(i * 2 * 3.14159265 * 440 / rate))));
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), static_cast<long>(b.size()));
}

// The loudest sample SDL's file output received while `play` ran, heard for a
// moment of real time (the output runs at the speed of sound, not of game time).
int loudestSampleHeard(const std::filesystem::path& output, const AudioSourceState& state) {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    int loudest = -1;
    {
        std::string error;
        auto device = SdlAudioDevice::open(error);
        EXPECT_TRUE(device) << error;
        if (!device) return -1;
        device->play(state);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        device->stop(state);
    }
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
    std::ifstream in(output, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_GT(bytes.size(), 1000u);
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {  // signed 16-bit output, the mixer's default
        const auto sample = static_cast<std::int16_t>(static_cast<std::uint8_t>(bytes[i]) |
                                                      (static_cast<std::uint8_t>(bytes[i + 1]) << 8));
        loudest = std::max(loudest, std::abs(static_cast<int>(sample)));
    }
    return loudest;
}

}  // namespace

// A second of tone played by one source, at full volume.
class SdlAudioDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        writeTone(folder.path() / "Sounds" / "tone.wav", 1.0);
        state.clip = AudioClip::load(folder.path(), "Sounds/tone");
        ASSERT_TRUE(state.clip);
        state.source = 7;
        state.volume = 1;
    }
    TempFolder folder;
    AudioSourceState state;
};

TEST_F(SdlAudioDeviceTest, PlaysTheClipsFileAndHonoursMute) {
    EXPECT_GT(loudestSampleHeard(folder.path() / "played.raw", state), 10000);

    state.mute = true;
    EXPECT_EQ(loudestSampleHeard(folder.path() / "muted.raw", state), 0);

    // A clip made in code is silence, and silence is what comes out.
    state.mute = false;
    state.clip = AudioClip::create("made", 1.0);
    EXPECT_EQ(loudestSampleHeard(folder.path() / "silent.raw", state), 0);
}

TEST_F(SdlAudioDeviceTest, PitchedAndLateStartsAreHeard) {
    state.pitch = 2.5f;
    EXPECT_GT(loudestSampleHeard(folder.path() / "pitched.raw", state), 10000);

    state.pitch = 1;
    state.position = 0.5;
    EXPECT_GT(loudestSampleHeard(folder.path() / "late.raw", state), 10000);

    // Started beyond its end: nothing left to hear.
    state.position = 5;
    EXPECT_EQ(loudestSampleHeard(folder.path() / "past.raw", state), 0);
}
