/*
 * Checks resamplePcm16 on short interleaved buffers whose results can be worked out by hand. Its
 * arguments are the samples, the number of frames (not samples), the channels, the pitch and the
 * first frame to play.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/window/PcmResample.h"

using engine::resamplePcm16;

TEST(PcmResample, PitchChangesLengthAndInterpolatesBetweenFrames) {
    // Stereo ramp: left 0,100,200,..., right the negative.
    std::vector<std::int16_t> ramp;
    for (int f = 0; f < 9; ++f) {
        ramp.push_back(static_cast<std::int16_t>(100 * f));
        ramp.push_back(static_cast<std::int16_t>(-100 * f));
    }
    const auto octaveUp = resamplePcm16(ramp.data(), 9, 2, 2.0, 0);
    ASSERT_EQ(octaveUp.size(), 5u * 2);  // frames 0,2,4,6,8
    EXPECT_EQ(octaveUp[2], 200);
    // Index 9 is the right sample of the fifth output frame, which is source frame 8.
    EXPECT_EQ(octaveUp[9], -800);

    const auto octaveDown = resamplePcm16(ramp.data(), 9, 2, 0.5, 0);
    // Steps of 0.5 from frame 0 to frame 8 make 17 positions.
    ASSERT_EQ(octaveDown.size(), 17u * 2);
    EXPECT_EQ(octaveDown[2], 50);  // half way between the first two frames
    EXPECT_EQ(octaveDown[3], -50);
    EXPECT_EQ(octaveDown.back(), -800);  // ends on the last frame, never reads past it

    const auto late = resamplePcm16(ramp.data(), 9, 2, 1.0, 6);
    EXPECT_EQ(late, (std::vector<std::int16_t>{600, -600, 700, -700, 800, -800}));
}

TEST(PcmResample, NothingToPlayGivesNothing) {
    const std::vector<std::int16_t> mono{1, 2, 3};
    struct Case {
        int channels;
        double pitch;
        std::size_t start;
    };
    // The last two cases start exactly at the end of the 3 frames and far beyond it.
    for (const Case& c : {Case{1, 0.0, 0}, Case{1, -1.0, 0}, Case{0, 1.0, 0}, Case{1, 1.0, 3}, Case{1, 1.0, 99}})
        EXPECT_TRUE(resamplePcm16(mono.data(), 3, c.channels, c.pitch, c.start).empty())
            << c.channels << " " << c.pitch << " " << c.start;
    EXPECT_TRUE(resamplePcm16(nullptr, 3, 1, 1.0, 0).empty());
}
