#pragma once

#include <stdexcept>
#include <type_traits>

namespace engine {

class SaveReader;
class SaveWriter;

// The serialiser of one record kind. Write emits the record's values in a fixed
// order; Read takes them back in the same order, giving fallbacks to values an
// older file lacks. Serialisers hold no state. A serialiser that overrides only
// Read(reader, record) and calls Read(reader) itself needs
// `using SaveType<T>::Read;` (C++ hides the other overload otherwise).
template <class T>
class SaveType {
public:
    virtual ~SaveType() = default;

    virtual void Write(const T& record, SaveWriter& writer) const = 0;
    // Fills an existing record; values that fail to read keep their fallbacks.
    virtual void Read(SaveReader& reader, T& record) const = 0;
    // A fresh record filled by Read(reader, record). Kinds that are not made
    // with a plain constructor override this.
    virtual T Read(SaveReader& reader) const {
        if constexpr (std::is_default_constructible_v<T>) {
            T record{};
            Read(reader, record);
            return record;
        } else {
            throw std::logic_error("this record kind needs its own Read(reader)");
        }
    }
};

}  // namespace engine
