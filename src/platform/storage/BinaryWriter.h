#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Plain records for side files: fixed-width little-endian numbers, texts and
// lists with a signed 32-bit length in front. Values carry no kind; reader and
// writer must agree on the order, as the record's own code does.
class BinaryWriter {
public:
    void writeBool(bool value);
    void writeInt16(std::int16_t value);
    void writeInt32(std::int32_t value);
    void writeUInt32(std::uint32_t value);
    void writeInt64(std::int64_t value);
    void writeFloat(float value);
    void writeString(std::string_view value);
    void writeCount(std::size_t count);

    template <class T, class WriteItem>
    void writeList(const std::vector<T>& items, WriteItem&& writeItem) {
        writeCount(items.size());
        for (const T& item : items) writeItem(*this, item);
    }
    void writeBoolList(const std::vector<bool>& values);
    void writeIntList(std::span<const std::int32_t> values);
    void writeStringList(std::span<const std::string> values);

    const std::string& bytes() const { return bytes_; }

private:
    std::string bytes_;
};

}  // namespace engine
