#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/assets/ContentArchive.h"
#include "platform/formats/Json.h"

// Kit archives for the tests: a complete kit record, which a test may spoil
// before the archive is written.
namespace kit_archives {

inline std::string piece(const std::string& name, const std::string& type, int id) {
    return R"({"name":")" + name + R"(","type":")" + type + R"(","id":)" + std::to_string(id) +
           R"(,"price":1000,"rarity":"LEGENDARY","sprite":"Items/)" + name + R"("})";
}

// The record of kit `number`; its pieces take ids 40 + number.
inline std::string record(int number, const std::string& name) {
    const int id = 40 + number;
    const std::string n = std::to_string(number);
    return R"({"name":")" + name + R"(","price":5000,)" + R"("Box":)" + piece("box_kit" + n, "Boxes", id) +
           R"(,"Cat":)" + piece("cat_kit" + n, "Cats", id) + R"(,"Collar":)" + piece("collar_kit" + n, "Collars", id) +
           R"(,"Hat":)" + piece("hat_kit" + n, "Hats", id) + R"(,"Theme":)" + piece("theme_kit" + n, "Themes", id) +
           R"(,"Glasses":)" + piece("glasses_kit" + n, "Glasses", id) +
           R"(,"corner":"corner.png","frame":"frame.png","themeStruct":{"lightColor":"#FFEEDD","darkColor":"#332211",)" +
           R"("buttonColor":"#AA5500","catavatarBackgroundColor":"#FFFFFF","completionColor":"#00AA00"}})";
}

// A tiny valid PNG (1 x 1), made once.
std::vector<std::uint8_t> picture();

inline std::vector<std::uint8_t> archive(int number, const std::string& recordText, int manifestNumber = -1) {
    engine::ContentArchiveWriter writer("dezova", manifestNumber < 0 ? number : manifestNumber);
    writer.add("dezova" + std::to_string(number), recordText);
    writer.add("corner.png", picture());
    writer.add("frame.png", picture());
    std::string error;
    return writer.write(error);
}

}  // namespace kit_archives
