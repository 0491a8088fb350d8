#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Math.h"
#include "platform/storage/SaveTypes.h"
#include "platform/storage/SaveValueKind.h"
#include "platform/storage/StorageErrors.h"

namespace engine {

// Reads back the series of values of one record, in the order they were written.
//
// Every read comes in two forms:
// - readX() is a required value: when the record ends before it, or the value
//   is of another kind or cannot be decoded, it throws InvalidDataError and the
//   caller's whole read fails;
// - readX(fallback) is an optional value: in those cases it returns the fallback.
// Either way a value that is there is consumed, so the next read starts exactly
// at the next value; a record written by an older version simply ends early and
// every later optional read takes its fallback. Values left unread at the end
// (written by a newer version) are ignored.
class SaveReader {
public:
    // `context` names the record in error messages, e.g. "SavedQuilmar.txt?tag=PlayerInfo".
    SaveReader(const SaveTypes& types, std::string_view body, std::string context);

    bool atEnd() const { return offset_ >= body_.size(); }
    // The kind of the next value; none at the end or when it is cut short.
    std::optional<SaveValueKind> peekKind() const;
    // Steps over the next value; false at the end.
    bool skipValue();
    // Values consumed so far.
    std::size_t position() const { return index_; }
    const std::string& context() const { return context_; }
    const SaveTypes& types() const { return *types_; }

    bool readBool();
    bool readBool(bool fallback);
    std::int16_t readInt16();
    std::int16_t readInt16(std::int16_t fallback);
    std::int32_t readInt();
    std::int32_t readInt(std::int32_t fallback);
    std::uint32_t readUInt32();
    std::uint32_t readUInt32(std::uint32_t fallback);
    std::int64_t readInt64();
    std::int64_t readInt64(std::int64_t fallback);
    float readFloat();
    float readFloat(float fallback);
    std::string readString();
    std::string readString(std::string fallback);
    Color readColor();
    Color readColor(Color fallback);
    std::int32_t readEnumValue();
    std::int32_t readEnumValue(std::int32_t fallback);
    template <class E>
        requires std::is_enum_v<E>
    E readEnum() {
        return static_cast<E>(readEnumValue());
    }
    template <class E>
        requires std::is_enum_v<E>
    E readEnum(E fallback) {
        return static_cast<E>(readEnumValue(static_cast<std::int32_t>(fallback)));
    }

    std::vector<bool> readBoolArray();
    std::vector<bool> readBoolArray(std::vector<bool> fallback);
    std::vector<std::int32_t> readIntArray();
    std::vector<std::int32_t> readIntArray(std::vector<std::int32_t> fallback);
    std::vector<std::string> readStringArray();
    std::vector<std::string> readStringArray(std::vector<std::string> fallback);
    std::vector<Color> readColorArray();
    std::vector<Color> readColorArray(std::vector<Color> fallback);

    // Nested records, through the serialiser registered for T. A required value
    // that fails inside the nested record fails this read as well.
    template <class T>
    T readRecord() {
        return required<T>(SaveValueKind::Record, [&](std::string_view p) { return std::optional<T>(decodeRecord<T>(p)); });
    }
    template <class T>
    T readRecord(T fallback) {
        return optional<T>(SaveValueKind::Record, std::move(fallback), [&](std::string_view p) { return std::optional<T>(decodeRecord<T>(p)); });
    }
    // Fills an existing record (required).
    template <class T>
    void readRecordInto(T& record) {
        required<bool>(SaveValueKind::Record, [&](std::string_view p) {
            SaveReader nested = nestedReader(p);
            types_->get<T>().Read(nested, record);
            return std::optional<bool>(true);
        });
    }
    template <class T>
    std::vector<T> readRecordList() {
        return required<std::vector<T>>(SaveValueKind::Array, [&](std::string_view p) { return decodeRecordList<T>(p); });
    }
    template <class T>
    std::vector<T> readRecordList(std::vector<T> fallback) {
        return optional<std::vector<T>>(SaveValueKind::Array, std::move(fallback), [&](std::string_view p) { return decodeRecordList<T>(p); });
    }
    // A record written with writeOptionalRecord: none when None was written.
    template <class T>
    std::optional<T> readOptionalRecord() {
        if (peekKind() == SaveValueKind::None) {
            skipValue();
            return std::nullopt;
        }
        return readRecord<T>();
    }
    template <class T>
    std::optional<T> readOptionalRecord(std::optional<T> fallback) {
        if (peekKind() == SaveValueKind::None) {
            skipValue();
            return std::nullopt;
        }
        return optional<std::optional<T>>(SaveValueKind::Record, std::move(fallback),
                                          [&](std::string_view p) { return std::optional<std::optional<T>>(decodeRecord<T>(p)); });
    }

    // Several values read in one go: when any read inside throws InvalidDataError,
    // reading resumes just after the `valueCount` values of the group and the
    // result is false, so the caller gives all of them their fallbacks.
    template <class F>
    bool attempt(std::size_t valueCount, F&& reads) {
        const std::size_t offset = offset_;
        const std::size_t index = index_;
        try {
            std::forward<F>(reads)();
            return true;
        } catch (const InvalidDataError&) {
            offset_ = offset;
            index_ = index;
            for (std::size_t i = 0; i < valueCount && skipValue(); ++i) {
            }
            return false;
        }
    }

private:
    struct Attempt {
        std::string_view payload;
        std::string problem;  // empty when the value is there and of the kind asked
    };
    // Consumes the next value when it is whole; reports why it cannot be used.
    Attempt take(SaveValueKind kind);

    template <class R, class Decode>
    R required(SaveValueKind kind, Decode&& decode) {
        const std::size_t number = index_ + 1;
        Attempt a = take(kind);
        if (!a.problem.empty()) throw InvalidDataError(describe(number, a.problem));
        std::optional<R> value;
        try {
            value = decode(a.payload);
        } catch (const InvalidDataError& e) {
            throw InvalidDataError(describe(number, e.what()));
        }
        if (!value) throw InvalidDataError(describe(number, std::string("cannot decode the ") + toString(kind)));
        return std::move(*value);
    }

    template <class R, class Decode>
    R optional(SaveValueKind kind, R fallback, Decode&& decode) {
        Attempt a = take(kind);
        if (!a.problem.empty()) return fallback;
        try {
            std::optional<R> value = decode(a.payload);
            return value ? std::move(*value) : std::move(fallback);
        } catch (const InvalidDataError&) {
            return fallback;
        }
    }

    std::string describe(std::size_t valueNumber, const std::string& problem) const;
    SaveReader nestedReader(std::string_view body) const;

    template <class T>
    T decodeRecord(std::string_view body) const {
        SaveReader nested = nestedReader(body);
        return types_->get<T>().Read(nested);
    }
    template <class T>
    std::optional<std::vector<T>> decodeRecordList(std::string_view payload) const {
        std::optional<std::vector<std::string_view>> bodies = splitSized(payload, SaveValueKind::Record);
        if (!bodies) return std::nullopt;
        std::vector<T> records;
        records.reserve(bodies->size());
        for (std::size_t i = 0; i < bodies->size(); ++i) {
            try {
                records.push_back(decodeRecord<T>((*bodies)[i]));
            } catch (const InvalidDataError& e) {
                throw InvalidDataError("element " + std::to_string(i + 1) + ": " + e.what());
            }
        }
        return records;
    }
    // The elements of an array of length-prefixed elements; none when malformed.
    static std::optional<std::vector<std::string_view>> splitSized(std::string_view payload, SaveValueKind element);

    const SaveTypes* types_;
    std::string_view body_;
    std::string context_;
    std::size_t offset_ = 0;
    std::size_t index_ = 0;
};

}  // namespace engine
