/*
 * Flattens a JSON array of objects into rows of text fields. fromText parses and passes the value
 * to fromJson, which walks the library's value directly through JsonAccess and so avoids the
 * copies that Json's own reads hand out. The result holds either the rows of the whole table or an
 * error, never part of a table.
 */
#include "platform/formats/JsonRowMapper.h"

#include "platform/formats/JsonImpl.h"

namespace engine {

// The pointer refers into the row's own map, so it must not outlive the row or the field.
const std::string* JsonRow::find(const std::string& name) const {
    auto it = fields.find(name);
    return it == fields.end() ? nullptr : &it->second;
}

std::string JsonRow::get(const std::string& name, const std::string& fallback) const {
    const std::string* value = find(name);
    return value ? *value : fallback;
}

JsonRows JsonRowMapper::fromText(std::string_view text) {
    JsonParseResult parsed = Json::parse(text);
    if (!parsed.ok()) {
        JsonRows out;
        out.error = parsed.error;
        return out;
    }
    return fromJson(parsed.value);
}

JsonRows JsonRowMapper::fromJson(const Json& table) {
    JsonRows out;
    const auto& value = JsonAccess::of(table);
    if (!value.is_array()) {
        out.error = "expected a JSON array of objects, got " + std::string(value.type_name());
        return out;
    }
    out.rows.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        const auto& element = value[i];
        if (!element.is_object()) {
            // Rows already built are dropped, so a bad element 3 does not leave elements 0 to 2
            // behind.
            out.rows.clear();
            out.error = "element " + std::to_string(i) + " is " + element.type_name() + ", not an object";
            return out;
        }
        JsonRow row;
        for (auto it = element.begin(); it != element.end(); ++it) {
            const auto& field = it.value();
            // Other kinds match neither branch, so {"a":1,"b":null} gives a = "1" and no b.
            if (field.is_string())
                row.fields[it.key()] = field.get<std::string>();
            else if (field.is_number() || field.is_boolean())
                row.fields[it.key()] = field.dump();
        }
        // An object without usable members still adds an empty row, which keeps row i in step with
        // element i.
        out.rows.push_back(std::move(row));
    }
    return out;
}

}  // namespace engine
