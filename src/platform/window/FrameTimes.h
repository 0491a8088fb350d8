#pragma once

#include <cstddef>
#include <vector>

namespace engine {

// Durations of the frames shown, for a closing note on how smooth a run was.
class FrameTimes {
public:
    void add(double seconds) { samples_.push_back(seconds); }
    void clear() { samples_.clear(); }
    std::size_t count() const { return samples_.size(); }
    // The duration at or below which `fraction` (0..1) of the frames fall; 0 with no frames.
    double percentile(double fraction) const;

private:
    std::vector<double> samples_;
};

}  // namespace engine
