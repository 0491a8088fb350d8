#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct JsonParseResult;

// A JSON value. Objects keep their members in insertion order (a record is
// written with its keys in the order it sets them). Nothing here throws:
// parse reports its error, reads of an absent or mistyped member give the
// caller's default, and writes into a value of the wrong kind are logged and
// skipped.
//
// Reads hand out copies (get, at, elements); keep documents small or read
// the fields once.
class Json {
public:
    enum class Type { Null, Bool, Number, String, Array, Object };

    Json();  // null
    Json(std::nullptr_t);
    Json(bool value);
    template <std::integral I>
        requires(!std::same_as<I, bool>)
    Json(I value) : Json(fromInteger(static_cast<std::int64_t>(value))) {}
    Json(double value);
    Json(const char* value);
    Json(std::string value);
    Json(std::string_view value);
    Json(const Json& other);
    Json(Json&& other) noexcept;
    Json& operator=(const Json& other);
    Json& operator=(Json&& other) noexcept;
    ~Json();

    static Json object();
    static Json array();
    // Nesting deeper than maxDepth (arrays and objects inside each other) is
    // refused before anything is built: writing or copying a value recurses
    // once per level, so an outside text could otherwise exhaust the stack.
    static constexpr std::size_t MAX_DEPTH = 256;
    static JsonParseResult parse(std::string_view text, std::size_t maxDepth = MAX_DEPTH);
    // How deeply the text nests (strings skipped); stops counting past `limit`.
    static std::size_t nestingDepth(std::string_view text, std::size_t limit);

    Type type() const;
    bool isNull() const { return type() == Type::Null; }
    bool isBool() const { return type() == Type::Bool; }
    bool isNumber() const { return type() == Type::Number; }
    bool isString() const { return type() == Type::String; }
    bool isArray() const { return type() == Type::Array; }
    bool isObject() const { return type() == Type::Object; }

    // Object members.
    bool contains(const std::string& key) const;
    Json get(const std::string& key) const;  // null when absent or not an object
    std::vector<std::string> keys() const;
    std::string getString(const std::string& key, const std::string& fallback = "") const;
    int getInt(const std::string& key, int fallback = 0) const;
    std::int64_t getInt64(const std::string& key, std::int64_t fallback = 0) const;
    float getFloat(const std::string& key, float fallback = 0) const;
    bool getBool(const std::string& key, bool fallback = false) const;
    // A null value becomes an object first.
    Json& set(const std::string& key, Json value);
    bool remove(const std::string& key);

    // Array elements (size() also counts an object's members).
    std::size_t size() const;
    Json at(std::size_t index) const;  // null when out of range or not an array
    std::vector<Json> elements() const;
    // A null value becomes an array first.
    Json& push(Json value);

    // This value, or the fallback when it is of another kind. Integers read
    // from whole floating numbers too; out of range gives the fallback.
    std::string asString(const std::string& fallback = "") const;
    int asInt(int fallback = 0) const;
    std::int64_t asInt64(std::int64_t fallback = 0) const;
    float asFloat(float fallback = 0) const;
    double asDouble(double fallback = 0) const;
    bool asBool(bool fallback = false) const;

    // Compact text, or indented by `indent` spaces. Invalid UTF-8 in strings
    // is replaced, never thrown.
    std::string dump(int indent = -1) const;

    bool operator==(const Json& other) const;

private:
    struct Impl;
    friend struct JsonAccess;
    static Json fromInteger(std::int64_t value);
    explicit Json(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

struct JsonParseResult {
    Json value;
    std::string error;  // empty when the text parsed
    bool ok() const { return error.empty(); }
};

}  // namespace engine
