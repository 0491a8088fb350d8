/*
 * Plays audio sources on SDL_mixer channels. A play finds the clip's loaded chunk, derives a
 * resampled copy if the pitch or start position calls for one, takes a free channel and records
 * the pairing in both directions: `channels` by channel number and `channelOf` by source. The
 * other calls look the source up through find, which drops a pairing once the channel has passed
 * to another source. Sample memory must outlast its playing, so channels are halted before their
 * records are cleared.
 */
#include "platform/window/SdlAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "platform/core/Log.h"
#include "platform/window/PcmResample.h"
#include "platform/window/SdlLibrary.h"

namespace engine {

namespace {
constexpr int kFirstChannels = 16;
constexpr int kMostChannels = 64;
// Closer to 1 than this plays the file as it is.
constexpr double kPitchTolerance = 0.01;

// A chunk made for one play (another pitch, or a later start): the mixer
// reads the samples in place, so they live as long as the chunk.
struct DerivedChunk {
    // The chunk points into this buffer, so it must not be resized or refilled once the chunk is
    // made.
    std::vector<std::int16_t> samples;
    Mix_Chunk* chunk = nullptr;
    DerivedChunk() = default;
    // A copy would free the same chunk twice.
    DerivedChunk(const DerivedChunk&) = delete;
    DerivedChunk& operator=(const DerivedChunk&) = delete;
    // The body runs before the members are destroyed, so the chunk goes first and its samples
    // after it. Mix_FreeChunk leaves the buffer alone, because a chunk from Mix_QuickLoad_RAW does
    // not own it.
    ~DerivedChunk() {
        if (chunk) Mix_FreeChunk(chunk);
    }
};
}  // namespace

struct SdlAudioDevice::Impl {
    // Declared first and so destroyed last, after the destructor's body has shut the mixer and the
    // audio subsystem down.
    std::shared_ptr<SdlLibrary> library;
    std::map<std::string, Mix_Chunk*> chunks;  // null: the file could not be read (said once)
    struct Channel {
        std::uint64_t source = 0;
        bool loop = false;
        // Only freed once the channel is silent: halted, or picked again as free.
        std::shared_ptr<DerivedChunk> derived;
    };
    int outputChannels = 2;
    bool sixteenBit = true;
    std::vector<Channel> channels;
    std::map<std::uint64_t, int> channelOf;

    // The order matters: silence everything, free the derived chunks, then the loaded ones, and
    // close the mixer only when no chunk is left.
    ~Impl() {
        Mix_HaltChannel(-1);
        channels.clear();
        for (auto& [path, chunk] : chunks)
            if (chunk) Mix_FreeChunk(chunk);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    // Clips with the same path share one chunk, owned by the map until the device goes away. A
    // failed load is kept too, so the file is not tried again.
    Mix_Chunk* chunkFor(const AudioClip& clip) {
        const std::string path = clip.sourceFile().string();
        auto it = chunks.find(path);
        if (it != chunks.end()) return it->second;
        Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
        if (!chunk) Log::error("SdlAudioDevice: cannot play \"" + path + "\": " + Mix_GetError());
        chunks.emplace(path, chunk);
        return chunk;
    }

    // The clip as this play should sound; null to play `chunk` as it is.
    std::shared_ptr<DerivedChunk> derive(Mix_Chunk* chunk, const AudioSourceState& state) {
        const double pitch = state.pitch;
        // A pitch that is zero, negative or not finite counts as normal speed.
        const bool pitched = std::abs(pitch - 1.0) > kPitchTolerance && pitch > 0 && std::isfinite(pitch);
        // A loop goes round the whole clip, so only a single play starts part way.
        const bool late = !state.loop && state.position > 0;
        if (!pitched && !late) return nullptr;
        if (!sixteenBit) return nullptr;  // said once at opening
        int frequency = 0;
        Uint16 format = 0;
        int count = 0;
        if (Mix_QuerySpec(&frequency, &format, &count) == 0 || frequency <= 0) return nullptr;
        // Loaded chunks are already in the output's format, so a frame is one sample for each
        // output channel. In 16-bit stereo at 44100 Hz, 176400 bytes are 44100 frames, and a
        // position of 0.5 starts at frame 22050.
        const std::size_t frames = chunk->alen / (sizeof(std::int16_t) * static_cast<std::size_t>(outputChannels));
        const auto startFrame = late ? static_cast<std::size_t>(state.position * frequency) : 0;
        auto derived = std::make_shared<DerivedChunk>();
        derived->samples = resamplePcm16(reinterpret_cast<const std::int16_t*>(chunk->abuf), frames, outputChannels,
                                         pitched ? pitch : 1.0, startFrame);
        if (derived->samples.empty()) return derived;  // nothing left to hear
        derived->chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(derived->samples.data()),
                                           static_cast<Uint32>(derived->samples.size() * sizeof(std::int16_t)));
        if (!derived->chunk) {
            Log::warning(std::string("SdlAudioDevice: cannot change the pitch: ") + Mix_GetError());
            return nullptr;
        }
        return derived;
    }

    // The channel the source plays on, while it is still its own.
    int find(std::uint64_t source) {
        auto it = channelOf.find(source);
        if (it == channelOf.end()) return -1;
        const int ch = it->second;
        // A finished sound leaves its entry in `channelOf`, and the mixer may since have given the
        // channel to another source. Without this check, a stop or volume change would hit that
        // other sound.
        if (ch < 0 || ch >= static_cast<int>(channels.size()) || channels[ch].source != source) {
            channelOf.erase(it);
            return -1;
        }
        return ch;
    }

    void setVolume(int ch, const AudioSourceState& state) {
        const float volume = state.mute ? 0.0f : std::clamp(state.volume, 0.0f, 1.0f);
        // The mixer takes whole steps up to 128, so a volume of 0.5 becomes 64.
        Mix_Volume(ch, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
    }

    int start(Mix_Chunk* chunk, bool loop) {
        int ch = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
        // With no free channel the pool doubles, 16 to 32 to 64, and the play is tried again.
        // `channels` grows with the mixer's own count so that its numbers stay valid indexes.
        while (ch < 0 && static_cast<int>(channels.size()) < kMostChannels) {
            const int more = std::min(kMostChannels, static_cast<int>(channels.size()) * 2);
            Mix_AllocateChannels(more);
            channels.resize(more);
            ch = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
        }
        return ch;
    }
};

std::shared_ptr<SdlAudioDevice> SdlAudioDevice::open(std::string& error) {
    auto library = SdlLibrary::acquire();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SdlLibrary::lastError();
        return nullptr;
    }
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        error = Mix_GetError();
        // No Impl exists yet to undo the start of the subsystem, so it is done by hand; from the
        // next step on, ~Impl does it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    impl->library = std::move(library);
    int frequency = 0;
    Uint16 format = 0;
    int count = 0;
    if (Mix_QuerySpec(&frequency, &format, &count) != 0) {
        impl->outputChannels = std::max(1, count);
        impl->sixteenBit = format == AUDIO_S16SYS;
        if (!impl->sixteenBit) Log::warning("SdlAudioDevice: the sound output is not 16-bit; pitch is ignored");
    }
    Mix_AllocateChannels(kFirstChannels);
    impl->channels.resize(kFirstChannels);
    return std::shared_ptr<SdlAudioDevice>(new SdlAudioDevice(std::move(impl)));
}

SdlAudioDevice::SdlAudioDevice(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

SdlAudioDevice::~SdlAudioDevice() = default;

void SdlAudioDevice::play(const AudioSourceState& state) {
    if (int ch = impl_->find(state.source); ch >= 0) {
        // A source has one channel at a time, so playing it again cuts off its earlier sound, even
        // if the new one then cannot start.
        Mix_HaltChannel(ch);
        impl_->channels[ch] = {};
        impl_->channelOf.erase(state.source);
    }
    if (!state.clip || state.clip->sourceFile().empty()) return;  // a clip made in code is silence
    Mix_Chunk* chunk = impl_->chunkFor(*state.clip);
    if (!chunk) return;
    auto derived = impl_->derive(chunk, state);
    if (derived && !derived->chunk) return;  // started past its end
    const int ch = impl_->start(derived ? derived->chunk : chunk, state.loop);
    if (ch < 0) {
        Log::warning("SdlAudioDevice: every sound channel is busy; \"" + state.clip->name() + "\" not played");
        return;
    }
    // A channel keeps its volume from one sound to the next, so a reused one would otherwise play
    // at the last source's level.
    impl_->setVolume(ch, state);
    // Replacing the record also frees the derived chunk of whatever finished on this channel
    // earlier.
    impl_->channels[ch] = {state.source, state.loop, std::move(derived)};
    impl_->channelOf[state.source] = ch;
}

void SdlAudioDevice::stop(const AudioSourceState& state) {
    const int ch = impl_->find(state.source);
    if (ch < 0) return;
    Mix_HaltChannel(ch);
    impl_->channels[ch] = {};
    impl_->channelOf.erase(state.source);
}

void SdlAudioDevice::pause(const AudioSourceState& state) {
    if (int ch = impl_->find(state.source); ch >= 0) Mix_Pause(ch);
}

void SdlAudioDevice::unpause(const AudioSourceState& state) {
    if (int ch = impl_->find(state.source); ch >= 0) Mix_Resume(ch);
}

void SdlAudioDevice::update(const AudioSourceState& state) {
    const int ch = impl_->find(state.source);
    if (ch < 0) return;
    impl_->setVolume(ch, state);
    Impl::Channel& channel = impl_->channels[ch];
    if (channel.loop && !state.loop && state.clip) {
        // End after the round in progress.
        const double left = std::max(0.0, state.clip->length() - state.position);
        // At least 1 ms, because a count of 0 would take the time limit off and let the loop run
        // on.
        Mix_ExpireChannel(ch, std::max(1, static_cast<int>(std::lround(left * 1000))));
        // Cleared so that later updates do not set the time limit again.
        channel.loop = false;
    }
}

}  // namespace engine
