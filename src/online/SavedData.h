#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The cloud copy of the save under games/Zarnikel/<uid>: the experience at
// the upload, the whole main save file in Base64 and the saved looks' text.
struct SavedData {
    std::int64_t savingLastScore = 0;
    std::string save;
    std::string savedCats;

    SavedData() = default;
    SavedData(std::int64_t experience, std::string saveText, std::string catsText = std::string())
        : savingLastScore(experience), save(std::move(saveText)), savedCats(std::move(catsText)) {}

    // One JSON object, keys in the order savingLastScore, save, savedCats.
    std::string toJson() const;
};
