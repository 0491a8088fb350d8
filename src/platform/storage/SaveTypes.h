#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

#include "platform/storage/SaveType.h"

namespace engine {

// Which serialiser handles which record kind. Filled once at start-up; the
// writers and readers of the save-file package look nested records up here.
class SaveTypes {
public:
    // Registers (or replaces) the serialiser of T.
    template <class T>
    void add(std::shared_ptr<const SaveType<T>> type) {
        if (!type) throw std::invalid_argument("SaveTypes::add: no serialiser given");
        types_[std::type_index(typeid(T))] = std::move(type);
    }
    template <class T, class Serialiser>
    void add() {
        add<T>(std::make_shared<const Serialiser>());
    }

    template <class T>
    bool has() const {
        return types_.count(std::type_index(typeid(T))) != 0;
    }

    // A missing serialiser is a programming error, not bad data.
    template <class T>
    const SaveType<T>& get() const {
        auto it = types_.find(std::type_index(typeid(T)));
        if (it == types_.end()) throw std::logic_error(std::string("no serialiser registered for ") + typeid(T).name());
        return *static_cast<const SaveType<T>*>(it->second.get());
    }

    std::size_t size() const { return types_.size(); }

private:
    // Each entry was stored from a shared_ptr<const SaveType<T>> of its own key.
    std::unordered_map<std::type_index, std::shared_ptr<const void>> types_;
};

}  // namespace engine
