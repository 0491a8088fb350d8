/*
 * Writes the cloud copy as JSON; the save and the looks go in as ready text.
 */
#include "online/SavedData.h"

#include "platform/formats/Json.h"

std::string SavedData::toJson() const {
    engine::Json record = engine::Json::object();
    record.set("savingLastScore", savingLastScore);
    record.set("save", save);
    record.set("savedCats", savedCats);
    return record.dump();
}
