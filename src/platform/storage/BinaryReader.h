#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Reads what BinaryWriter wrote. Every read checks the bytes left first: a
// truncated record, a negative length or a length larger than the bytes present
// throws InvalidDataError before anything is allocated.
class BinaryReader {
public:
    // `context` names the data in error messages (usually the file name).
    BinaryReader(std::string bytes, std::string context);

    bool readBool();
    std::int16_t readInt16();
    std::int32_t readInt32();
    std::uint32_t readUInt32();
    std::int64_t readInt64();
    float readFloat();
    std::string readString();
    // A list length, refused when the items could not fit in the bytes left
    // (each item takes at least `minBytesPerItem`, and never less than one byte).
    std::size_t readCount(std::size_t minBytesPerItem = 1);

    template <class T, class ReadItem>
    std::vector<T> readList(ReadItem&& readItem, std::size_t minBytesPerItem = 1) {
        const std::size_t count = readCount(minBytesPerItem);
        std::vector<T> items;
        items.reserve(count);
        for (std::size_t i = 0; i < count; ++i) items.push_back(readItem(*this));
        return items;
    }
    std::vector<bool> readBoolList();
    std::vector<std::int32_t> readIntList();
    std::vector<std::string> readStringList();

    bool atEnd() const { return offset_ == bytes_.size(); }
    std::size_t remaining() const { return bytes_.size() - offset_; }
    // Bytes left over mean the file is not the record the caller expects.
    void expectEnd() const;
    const std::string& context() const { return context_; }

private:
    std::string_view take(std::size_t size, const char* what);
    [[noreturn]] void fail(const std::string& problem) const;

    std::string bytes_;
    std::string context_;
    std::size_t offset_ = 0;
};

}  // namespace engine
