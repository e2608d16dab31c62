#pragma once

#include "engine/core/PerRun.h"

namespace Zelmor {

/// The run's one copy of a bundle of authored things (assets, templates, meshes), made at its first use:
///
///     struct CoinArt { MeshPtr mesh = MakeCoinMesh(); };
///     renderer->SetMesh(Authored<CoinArt>().mesh);
template <class Bundle>
Bundle& Authored() {
    static PerRun<Bundle> bundle;
    return *bundle;
}

}  // namespace Zelmor
