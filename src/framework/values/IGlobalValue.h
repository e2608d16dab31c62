#pragma once

#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/Asset.h"

namespace Zelmor {

class IGlobalValueSO : public Asset {};

/// What the writable and the read-only global values have in common.
template <class T>
class GlobalValueData : public IGlobalValueSO {
public:
    GlobalValueData() = default;
    explicit GlobalValueData(T initial) : value(std::move(initial)) {}

    T value{};
    bool showDefaultValue = false;
    /// Free text; an A/B test keeps its status word here.
    std::string textInfo;

    /// For values that have a text form.
    std::string ToString() const {
        if constexpr (std::is_same_v<T, bool>) {
            return value ? "True" : "False";
        } else {
            return fmt::format("{}", value);
        }
    }

    void ToogleShowDefaultValue() { showDefaultValue = !showDefaultValue; }
    static void MyAction() { Log::Info("toto"); }
};

/// One value, shared for the run by everything that points to this asset. Nobody is told when it changes.
template <class T>
class IGlobalValue : public GlobalValueData<T> {
public:
    using GlobalValueData<T>::GlobalValueData;

    const T& Get() const { return this->value; }
    void Set(T newValue) { this->value = std::move(newValue); }
};

template <class T>
class IGlobalValue_ReadOnly : public GlobalValueData<T> {
public:
    using GlobalValueData<T>::GlobalValueData;

    bool showTextInfo = false;

    void ShowTextInfo() { showTextInfo = !showTextInfo; }
};

}  // namespace Zelmor
