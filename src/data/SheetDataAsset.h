#pragma once

#include <string>
#include <vector>

#include "platform/formats/JsonRowMapper.h"

// The base of the assets that can also be filled from spreadsheet rows. A row
// is one JSON object of a sheet: column name to value text (a string's text,
// or the literal of a number or a boolean).
class SheetDataAsset {
public:
    virtual ~SheetDataAsset() = default;

    // 0 when the column is absent or its text is not a whole number.
    static int getIntValue(const std::string& column, const engine::JsonRow& row);
    // True when the column's text is "True" in any letter case.
    static bool getBoolValue(const std::string& column, const engine::JsonRow& row);
    // The text; for an absent column a marker that names it, so an untranslated
    // text shows as such on screen.
    static std::string getStringValue(const std::string& column, const engine::JsonRow& row);
    // 0 when the column is absent or its text is not a number.
    static float getFloatValue(const std::string& column, const engine::JsonRow& row);
    // The text split at the separator, each part as getIntValue reads it; empty
    // when the column is absent.
    static std::vector<int> getArrayOfIntValue(const std::string& column, const engine::JsonRow& row, char separator);
};
