/*
 * Implements the JSON value as a layer over nlohmann's ordered_json, held behind a pointer. Reads
 * go through JsonAccess::of, which shows a moved-from value as null; writes go through
 * JsonAccess::edit, which creates the storage again if it is gone. Typed reads check the kind
 * before converting, because the library throws on a mismatch. Parsing first measures the nesting
 * with a plain scan, then builds the tree and turns the library's exceptions into an error text.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <new>

#include "platform/core/Log.h"
#include "platform/formats/JsonImpl.h"

namespace engine {

using Value = nlohmann::ordered_json;

namespace {

// Reads an integer from any of the three forms in which the library stores numbers: signed,
// unsigned and floating. 12.0 gives 12, while 12.5 or a number outside the signed 64-bit range
// gives false and leaves out untouched.
bool readInt64(const Value& v, std::int64_t& out) {
    // The library counts unsigned numbers as integers too, so they are kept out here and get their
    // own range check below.
    if (v.is_number_integer() && !v.is_number_unsigned()) {
        out = v.get<std::int64_t>();
        return true;
    }
    if (v.is_number_unsigned()) {
        const auto u = v.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return false;
        out = static_cast<std::int64_t>(u);
        return true;
    }
    if (v.is_number_float()) {
        const double d = v.get<double>();
        // 2^63 is exactly representable; anything from it on does not fit.
        if (!std::isfinite(d) || d != std::trunc(d) || d < -9223372036854775808.0 || d >= 9223372036854775808.0)
            return false;
        out = static_cast<std::int64_t>(d);
        return true;
    }
    return false;
}

// Null stands both for an absent key and for a value that is not an object. The pointer refers
// into v, so use it before v is changed or destroyed.
const Value* member(const Value& v, const std::string& key) {
    if (!v.is_object()) return nullptr;
    auto it = v.find(key);
    return it == v.end() ? nullptr : &*it;
}

Json wrap(const Value& v) { return JsonAccess::make(v); }

}  // namespace

Json::Json() : impl_(std::make_unique<Impl>()) {}
Json::Json(std::nullptr_t) : Json() {}
Json::Json(bool value) : Json() { impl_->value = value; }
Json::Json(double value) : Json() { impl_->value = value; }
// A null pointer becomes an empty string, not a JSON null.
Json::Json(const char* value) : Json() { impl_->value = value ? std::string(value) : std::string(); }
Json::Json(std::string value) : Json() { impl_->value = std::move(value); }
Json::Json(std::string_view value) : Json() { impl_->value = std::string(value); }
Json::Json(const Json& other) : impl_(std::make_unique<Impl>(Impl{JsonAccess::of(other)})) {}
// The source is left without an Impl: later reads of it see null, and a write gives it a new one.
Json::Json(Json&& other) noexcept : impl_(std::move(other.impl_)) {}
Json::Json(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Json& Json::operator=(const Json& other) {
    if (this != &other) impl_ = std::make_unique<Impl>(Impl{JsonAccess::of(other)});
    return *this;
}
Json& Json::operator=(Json&& other) noexcept {
    impl_ = std::move(other.impl_);
    return *this;
}
Json::~Json() = default;


Json Json::fromInteger(std::int64_t value) { return JsonAccess::make(value); }
Json Json::object() { return JsonAccess::make(Value::object()); }
Json Json::array() { return JsonAccess::make(Value::array()); }

// Counts open brackets without checking that the kinds match; malformed text is left for the
// parser to refuse. The text [{"a":"]"}] gives 2, since the bracket inside the string is passed
// over.
std::size_t Json::nestingDepth(std::string_view text, std::size_t limit) {
    std::size_t depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            // The character after a backslash never ends the string, and the second of two
            // backslashes does not escape what follows it.
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
            // One level past the limit is enough for the caller to refuse, so the rest of the text
            // is not scanned: with a limit of 2, [[[ returns 3 at once.
            if (deepest > limit) return deepest;
        } else if ((c == ']' || c == '}') && depth > 0) {
            // The test on depth above keeps a stray closing bracket from wrapping the unsigned
            // counter around.
            --depth;
        }
    }
    return deepest;
}

JsonParseResult Json::parse(std::string_view text, std::size_t maxDepth) {
    JsonParseResult result;
    // A depth equal to maxDepth still passes. The scan uses no recursion, so it can measure any
    // nesting before the tree is built.
    if (nestingDepth(text, maxDepth) > maxDepth) {
        result.error = "nested deeper than " + std::to_string(maxDepth) + " levels";
        return result;
    }
    try {
        result.value = JsonAccess::make(Value::parse(text.begin(), text.end()));
    } catch (const nlohmann::json::exception& e) {
        result.error = e.what();
        result.value = Json();
    } catch (const std::bad_alloc&) {
        result.error = "out of memory while parsing";
        result.value = Json();
    }
    return result;
}

Json::Type Json::type() const {
    const Value& v = JsonAccess::of(*this);
    if (v.is_boolean()) return Type::Bool;
    if (v.is_number()) return Type::Number;
    if (v.is_string()) return Type::String;
    if (v.is_array()) return Type::Array;
    if (v.is_object()) return Type::Object;
    return Type::Null;
}

bool Json::contains(const std::string& key) const { return member(JsonAccess::of(*this), key) != nullptr; }

Json Json::get(const std::string& key) const {
    const Value* m = member(JsonAccess::of(*this), key);
    return m ? wrap(*m) : Json();
}

std::vector<std::string> Json::keys() const {
    std::vector<std::string> out;
    const Value& v = JsonAccess::of(*this);
    if (v.is_object())
        for (auto it = v.begin(); it != v.end(); ++it) out.push_back(it.key());
    return out;
}

std::string Json::getString(const std::string& key, const std::string& fallback) const {
    const Value* m = member(JsonAccess::of(*this), key);
    return m && m->is_string() ? m->get<std::string>() : fallback;
}

// Reads at 64 bits first and narrows only after the range check, so with a 32-bit int 3000000000
// gives the fallback instead of a truncated number.
int Json::getInt(const std::string& key, int fallback) const {
    std::int64_t wide = 0;
    const Value* m = member(JsonAccess::of(*this), key);
    if (!m || !readInt64(*m, wide) || wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max())
        return fallback;
    return static_cast<int>(wide);
}

std::int64_t Json::getInt64(const std::string& key, std::int64_t fallback) const {
    std::int64_t out = 0;
    const Value* m = member(JsonAccess::of(*this), key);
    return m && readInt64(*m, out) ? out : fallback;
}

// Any number is accepted, so a member 3 reads as 3.0, while the string "3" gives the fallback.
float Json::getFloat(const std::string& key, float fallback) const {
    const Value* m = member(JsonAccess::of(*this), key);
    return m && m->is_number() ? m->get<float>() : fallback;
}

bool Json::getBool(const std::string& key, bool fallback) const {
    const Value* m = member(JsonAccess::of(*this), key);
    return m && m->is_boolean() ? m->get<bool>() : fallback;
}

Json& Json::set(const std::string& key, Json value) {
    Value& v = JsonAccess::edit(*this);
    if (v.is_null()) v = Value::object();
    if (!v.is_object()) {
        Log::error("json: cannot set member '" + key + "' on a value that is not an object");
        return *this;
    }
    // The parameter is this call's own value, so its content can be moved out. A key that already
    // exists keeps its place in the order and only its value changes.
    v[key] = std::move(JsonAccess::edit(value));
    return *this;
}

// The kind is tested first because the library's erase by key throws on anything but an object.
bool Json::remove(const std::string& key) {
    if (!JsonAccess::of(*this).is_object()) return false;
    return JsonAccess::edit(*this).erase(key) > 0;
}

std::size_t Json::size() const {
    const Value& v = JsonAccess::of(*this);
    return v.is_array() || v.is_object() ? v.size() : 0;
}

Json Json::at(std::size_t index) const {
    const Value& v = JsonAccess::of(*this);
    // The library's own index operator does not check bounds on a const array, so the index must
    // be tested before it is used.
    return v.is_array() && index < v.size() ? wrap(v[index]) : Json();
}

std::vector<Json> Json::elements() const {
    std::vector<Json> out;
    const Value& v = JsonAccess::of(*this);
    if (v.is_array()) {
        out.reserve(v.size());
        for (const Value& e : v) out.push_back(wrap(e));
    }
    return out;
}

Json& Json::push(Json value) {
    Value& v = JsonAccess::edit(*this);
    if (v.is_null()) v = Value::array();
    if (!v.is_array()) {
        Log::error("json: cannot append to a value that is not an array");
        return *this;
    }
    // The parameter was made before this array changes, so pushing a copy of an array onto itself
    // works: [1] becomes [1,[1]].
    v.push_back(std::move(JsonAccess::edit(value)));
    return *this;
}

std::string Json::asString(const std::string& fallback) const {
    const Value& v = JsonAccess::of(*this);
    return v.is_string() ? v.get<std::string>() : fallback;
}

// Applies the same narrowing rule as getInt, to this value instead of a member.
int Json::asInt(int fallback) const {
    std::int64_t wide = 0;
    if (!readInt64(JsonAccess::of(*this), wide) || wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max())
        return fallback;
    return static_cast<int>(wide);
}

std::int64_t Json::asInt64(std::int64_t fallback) const {
    std::int64_t out = 0;
    return readInt64(JsonAccess::of(*this), out) ? out : fallback;
}

float Json::asFloat(float fallback) const {
    const Value& v = JsonAccess::of(*this);
    return v.is_number() ? v.get<float>() : fallback;
}

double Json::asDouble(double fallback) const {
    const Value& v = JsonAccess::of(*this);
    return v.is_number() ? v.get<double>() : fallback;
}

bool Json::asBool(bool fallback) const {
    const Value& v = JsonAccess::of(*this);
    return v.is_boolean() ? v.get<bool>() : fallback;
}

std::string Json::dump(int indent) const {
    return JsonAccess::of(*this).dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Follows the library's rules: 1 equals 1.0, and since objects are ordered, two with the same
// members in a different order are not equal.
bool Json::operator==(const Json& other) const { return JsonAccess::of(*this) == JsonAccess::of(other); }


}  // namespace engine
