#pragma once

#include "engine/scene/Asset.h"

namespace Zelmor {

class SOSSingletonBase : public Asset {
public:
    /// The settings hub calls it at boot on every such asset that exists by then.
    virtual void INIT() { Install(); }
    /// Makes this asset its class's `instance`.
    virtual void Install() = 0;
};

/// Base of a settings asset `T` that is reached from anywhere: `Score::instance->...`.
template <class T>
class SOSingleton : public SOSSingletonBase {
public:
    /// Empty until an asset is installed; the last one installed wins.
    static inline Ref<T> instance;

    void Install() final { instance = static_cast<T*>(this); }
};

}  // namespace Zelmor
