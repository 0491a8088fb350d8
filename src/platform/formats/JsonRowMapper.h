#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/formats/Json.h"

namespace engine {

// One object of a JSON table as text fields. A member that is a string gives
// its text; a number or a boolean gives its JSON literal ("12", "0.5",
// "true"); a null, array or object member is left unset, like a missing one.
struct JsonRow {
    std::map<std::string, std::string> fields;

    bool has(const std::string& name) const { return fields.count(name) != 0; }
    // Null when the field is unset.
    const std::string* find(const std::string& name) const;
    std::string get(const std::string& name, const std::string& fallback = "") const;
};

struct JsonRows {
    std::vector<JsonRow> rows;
    std::string error;  // empty when the text was an array of objects
    bool ok() const { return error.empty(); }
};

// Turns a JSON array of objects (a downloaded text table, a sheet's rows)
// into rows, in order. Anything else (text that does not parse, another kind
// of value, an element that is not an object) gives no rows and an error.
class JsonRowMapper {
public:
    static JsonRows fromText(std::string_view text);
    static JsonRows fromJson(const Json& table);
};

}  // namespace engine
