#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "board/BoardPictures.h"

// A name the board asks for that has no picture file would show as a plain
// rectangle in the window, with nothing to say so.
TEST(BoardPictures, EveryPictureTheBoardAsksForIsAPictureOfTheGame) {
    std::set<std::string> asked;
    BoardPictures::load([&](const std::string& name) {
        EXPECT_TRUE(asked.insert(name).second) << name << " asked twice";
        return BoardPictures::Picture{};
    });
    EXPECT_GE(asked.size(), 70u);
    const std::filesystem::path sprites = std::filesystem::path(ZARNIKEL_ASSETS_DIR) / "sprites";
    for (const std::string& name : asked)
        EXPECT_TRUE(std::filesystem::is_regular_file(sprites / (name + ".png"))) << name;
}
