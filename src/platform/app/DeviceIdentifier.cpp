/*
 * Keeps one random id per folder in a small text file. loadOrCreateDeviceId returns the stored
 * line if it passes wellFormed; otherwise it makes a fresh id and hands it to store, which writes
 * a temporary file and renames it over the target. A failed store is logged and the fresh id is
 * still returned.
 */
#include "platform/app/DeviceIdentifier.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <random>
#include <system_error>

#include "platform/core/Log.h"

namespace engine {

namespace {

bool wellFormed(const std::string& id) {
    return id.size() == 32 &&
           std::all_of(id.begin(), id.end(), [](unsigned char c) { return std::isdigit(c) || (c >= 'a' && c <= 'f'); });
}

std::string freshId() {
    std::random_device entropy;
    static constexpr char kHex[] = "0123456789abcdef";
    std::string id;
    for (int i = 0; i < 4; ++i) {  // 128 bits
        std::uint32_t word = entropy();
        // Takes the lowest byte first, high digit before low: the word 0x1234abcd adds "cdab3412".
        for (int k = 0; k < 4; ++k, word >>= 8) {
            id.push_back(kHex[(word >> 4) & 0xF]);
            id.push_back(kHex[word & 0xF]);
        }
    }
    return id;
}

bool store(const std::filesystem::path& folder, const std::string& id, std::string& why) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const std::filesystem::path target = folder / kDeviceIdFileName;
    std::filesystem::path temp = target;
    temp += ".tmp";
    {
        // The inner block closes the stream before the rename below moves the file.
        std::ofstream out(temp, std::ios::trunc);
        out << id << '\n';
        out.flush();
        if (!out) {
            why = "cannot write " + temp.string();
            return false;
        }
    }
    std::filesystem::rename(temp, target, ec);
    if (ec) {
        // The reason is composed first, because the remove below overwrites ec.
        why = "cannot rename " + temp.string() + ": " + ec.message();
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

}  // namespace

std::string loadOrCreateDeviceId(const std::filesystem::path& folder) {
    {
        std::ifstream in(folder / kDeviceIdFileName);
        std::string id;
        if (in && std::getline(in, id) && wellFormed(id)) return id;
    }
    std::string id = freshId();
    std::string why;
    if (!store(folder, id, why)) Log::warning("device id kept for this run only: " + why);
    return id;
}

}  // namespace engine
