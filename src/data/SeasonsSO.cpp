/*
 * Maps season numbers to names and finds a season's row by comparing those names in table order.
 */
#include "data/SeasonsSO.h"

std::string_view SeasonsSO::toString(SeasonNames season) {
    const auto index = static_cast<std::size_t>(season);
    return index < SEASON_NAMES.size() ? SEASON_NAMES[index] : std::string_view{};
}

// The pointer aims into listOfSeasons, so changing that list can invalidate it.
const SeasonsSO::SeasonStruct* SeasonsSO::geSeasonStruct(const std::string& name) const {
    for (const SeasonStruct& season : listOfSeasons)
        if (toString(season.season) == name) return &season;
    return listOfSeasons.empty() ? nullptr : &listOfSeasons.front();
}
