#pragma once

#include <memory>

namespace engine {

// Every scene object carries a life token; a handle holds the token weakly, so
// a destroyed object reads as null instead of leaving a dangling pointer.
class Lifetime {
public:
    Lifetime() : token_(std::make_shared<char>(0)) {}
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;
    bool alive() const { return token_ != nullptr; }
    void end() { token_.reset(); }
    std::weak_ptr<char> watch() const { return token_; }

private:
    std::shared_ptr<char> token_;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : ptr_(object), life_(object ? object->lifetime().watch() : std::weak_ptr<char>{}) {}
    template <class U>
    Ref(const Ref<U>& other) : ptr_(other.get()), life_(other.get() ? other.get()->lifetime().watch() : std::weak_ptr<char>{}) {}

    // Null once the object is destroyed.
    T* get() const { return life_.expired() ? nullptr : ptr_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* o) const { return get() == o; }
    void reset() { ptr_ = nullptr; life_.reset(); }

private:
    T* ptr_ = nullptr;
    std::weak_ptr<char> life_;
};

}  // namespace engine
