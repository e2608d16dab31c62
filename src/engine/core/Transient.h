#pragma once

namespace Zelmor {

/// A field that copies do not inherit: each copy of its owner starts with a fresh `T`.
template <class T>
class Transient {
public:
    Transient() = default;
    Transient(const Transient& /*original*/) {}
    Transient& operator=(const Transient& /*original*/) { return *this; }
    ~Transient() = default;

    T& operator*() { return value; }
    const T& operator*() const { return value; }
    T* operator->() { return &value; }
    const T* operator->() const { return &value; }

private:
    T value{};
};

}  // namespace Zelmor
