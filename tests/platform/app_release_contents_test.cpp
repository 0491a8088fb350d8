#include <gtest/gtest.h>

#include <string.h>

#include <fstream>
#include <string>

#include "DeveloperSwitches.h"

// The support cipher and the other developer aids live in their own library,
// which only an admin build links into the game.
TEST(ReleaseGame, CarriesNoDeveloperTools) {
    if (developer_switches::DEBUG_ADMINBUILD) GTEST_SKIP() << "an admin build carries them on purpose";
    std::ifstream file(ZARNIKEL_GAME_BINARY, std::ios::binary | std::ios::ate);
    ASSERT_TRUE(file) << ZARNIKEL_GAME_BINARY;
    std::string bytes(static_cast<std::size_t>(file.tellg()), '\0');
    file.seekg(0);
    file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // glibc's memmem: a plain search through a large unoptimised binary takes half a minute.
    auto holds = [&](const std::string& name) {
        return memmem(bytes.data(), bytes.size(), name.data(), name.size()) != nullptr;
    };
    ASSERT_TRUE(holds("ScreensManager")) << "the game's own names are readable in the binary";
    for (const char* name : {"encryptorManager", "TextCipher", "DebugPivot", "AdminBuildHandler", "CheatScript",
                             "DebugLabel", "DebugScreenBuilder", "BrimselLevelDebugScript", "AdminRecovery", "AdminScreen"}) EXPECT_FALSE(holds(name)) << name;
}
