#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace engine {

// A sound: its name and length. Clips loaded from the assets folder remember
// their file, which a window backend plays; clips made in code are silence of
// a given length (enough for the headless device and for tests).
class AudioClip {
public:
    // Null, with a logged error, for a negative or non-finite length.
    static std::shared_ptr<AudioClip> create(std::string name, double lengthSeconds, int frequency = 44100,
                                             int channels = 1);
    // "<assetsRoot>/<name>.wav" (name may hold folders, "Sounds/clic"). Null,
    // with the reason logged, when the file is missing or not a readable WAV.
    static std::shared_ptr<AudioClip> load(const std::filesystem::path& assetsRoot, const std::string& name);

    const std::string& name() const { return name_; }
    double length() const { return length_; }
    int frequency() const { return frequency_; }
    int channels() const { return channels_; }
    std::uint64_t samples() const { return samples_; }
    // Empty for a clip made in code.
    const std::filesystem::path& sourceFile() const { return sourceFile_; }

    struct Data {
        std::string name;
        double length = 0;
        int frequency = 0;
        int channels = 0;
        std::uint64_t samples = 0;
        std::filesystem::path sourceFile;
    };
    explicit AudioClip(Data data)
        : name_(std::move(data.name)), length_(data.length), frequency_(data.frequency), channels_(data.channels),
          samples_(data.samples), sourceFile_(std::move(data.sourceFile)) {}

private:
    std::string name_;
    double length_;
    int frequency_;
    int channels_;
    std::uint64_t samples_;
    std::filesystem::path sourceFile_;
};

}  // namespace engine
