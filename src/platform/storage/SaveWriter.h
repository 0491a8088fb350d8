#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/Math.h"
#include "platform/storage/SaveTypes.h"
#include "platform/storage/SaveValueKind.h"

namespace engine {

// Builds the series of values of one record. Each call appends one value.
class SaveWriter {
public:
    explicit SaveWriter(const SaveTypes& types) : types_(&types) {}

    void writeBool(bool value);
    void writeInt16(std::int16_t value);
    void writeInt(std::int32_t value);
    void writeUInt32(std::uint32_t value);
    void writeInt64(std::int64_t value);
    void writeFloat(float value);
    void writeString(std::string_view value);
    void writeColor(const Color& value);
    template <class E>
        requires std::is_enum_v<E>
    void writeEnum(E value) {
        writeEnumValue(static_cast<std::int32_t>(value));
    }
    void writeEnumValue(std::int32_t value);
    void writeNone();  // an absent optional value

    // Lists and fixed-size arrays share one encoding: a count and the elements.
    void writeBoolArray(const std::vector<bool>& values);
    void writeIntArray(std::span<const std::int32_t> values);
    void writeStringArray(std::span<const std::string> values);
    void writeColorArray(std::span<const Color> values);

    // A nested record, through the serialiser registered for T.
    template <class T>
    void writeRecord(const T& record) {
        writeValue(SaveValueKind::Record, encodeRecord(record));
    }
    template <class T>
    void writeRecordList(const std::vector<T>& records) {
        std::vector<std::string> bodies;
        bodies.reserve(records.size());
        for (const T& record : records) bodies.push_back(encodeRecord(record));
        writeRecordArray(bodies);
    }
    // None when there is no record.
    template <class T>
    void writeOptionalRecord(const T* record) {
        if (record)
            writeRecord(*record);
        else
            writeNone();
    }
    template <class T>
    void writeOptionalRecord(const std::optional<T>& record) {
        writeOptionalRecord(record ? &*record : static_cast<const T*>(nullptr));
    }

    // The encoded series so far.
    const std::string& bytes() const { return bytes_; }
    std::size_t valueCount() const { return count_; }
    const SaveTypes& types() const { return *types_; }

    template <class T>
    std::string encodeRecord(const T& record) const {
        SaveWriter nested(*types_);
        types_->get<T>().Write(record, nested);
        return nested.bytes_;
    }

private:
    void writeValue(SaveValueKind kind, std::string_view payload);
    void writeRecordArray(const std::vector<std::string>& bodies);

    const SaveTypes* types_;
    std::string bytes_;
    std::size_t count_ = 0;
};

}  // namespace engine
