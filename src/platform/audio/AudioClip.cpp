/*
 * Builds clips in two ways that end in the same Data struct: from numbers given by the caller, or
 * from the header of a .wav file under the assets folder. The file's bytes are read whole but
 * dropped when load returns, so a clip holds only its figures and the path that leads back to the
 * sound. Both ways log the reason and return null on failure.
 */
#include "platform/audio/AudioClip.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/assets/AssetPath.h"
#include "platform/audio/WavHeader.h"
#include "platform/core/Log.h"

namespace engine {

std::shared_ptr<AudioClip> AudioClip::create(std::string name, double lengthSeconds, int frequency, int channels) {
    if (!std::isfinite(lengthSeconds) || lengthSeconds < 0 || frequency <= 0 || channels <= 0) {
        Log::error("AudioClip::create: clip \"" + name + "\" needs a length of 0 or more, a frequency and channels");
        return nullptr;
    }
    Data data;
    data.name = std::move(name);
    data.length = lengthSeconds;
    data.frequency = frequency;
    data.channels = channels;
    // Rounded to the nearest frame and independent of the channel count: 0.5 s at 44100 Hz gives
    // 22050.
    data.samples = static_cast<std::uint64_t>(std::llround(lengthSeconds * frequency));
    return std::make_shared<AudioClip>(std::move(data));
}

std::shared_ptr<AudioClip> AudioClip::load(const std::filesystem::path& assetsRoot, const std::string& name) {
    AssetPathResult file = resolveAssetPath(assetsRoot, name, {".wav"});
    if (!file.path) {
        Log::error("AudioClip: " + file.error);
        return nullptr;
    }
    std::ifstream in(*file.path, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string error;
    std::optional<WavInfo> info = in.bad() ? std::nullopt : readWavInfo(bytes, error);
    if (!info) {
        Log::error("AudioClip: cannot load \"" + name + "\": " + (error.empty() ? "read error" : error));
        return nullptr;
    }
    Data data;
    // The name loses its folders and extension, so "Sounds/clic.wav" becomes "clic".
    data.name = file.path->stem().string();
    data.length = info->lengthSeconds();
    data.frequency = info->sampleRate;
    data.channels = info->channels;
    data.samples = info->frames();
    data.sourceFile = *file.path;
    return std::make_shared<AudioClip>(std::move(data));
}

}  // namespace engine
