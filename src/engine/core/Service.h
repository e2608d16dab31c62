#pragma once

#include <stdexcept>

#include "engine/core/Errors.h"

namespace Zelmor {

/// Base of something that a run has exactly one of. Its owner (usually the engine) drives it through plain member
/// functions; the game reaches it through static ones, which are written on `Get`.
template <class T>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    static bool Exists() { return current != nullptr; }

    static T& Get() {
        if (!current) [[unlikely]] {
            throw std::logic_error(TypeName(typeid(T)) + " is used while no engine runs");
        }
        return *static_cast<T*>(current);
    }

protected:
    Service() {
        if (current) throw std::logic_error("only one " + TypeName(typeid(T)) + " can exist at a time");
        current = this;
    }
    ~Service() { current = nullptr; }

private:
    static inline Service* current = nullptr;
};

}  // namespace Zelmor
