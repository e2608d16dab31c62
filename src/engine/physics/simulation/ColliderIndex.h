#pragma once

#include <array>
#include <bit>
#include <vector>

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/core/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/simulation/BulletMath.h"
#include "engine/physics/simulation/Proxy.h"
#include "engine/physics/simulation/Recycler.h"

namespace Zelmor {

/// Knows where every collider is, in one tree for each layer. Changes are noted as they come, and worked in by `Flush`.
class ColliderIndex {
public:
    Proxy& Add(Collider& collider);
    void Remove(Proxy& proxy);
    void Note(Proxy& proxy, unsigned stale) {
        if (proxy.stale == 0) staleProxies.push_back(&proxy);
        proxy.stale |= stale;
    }
    void Flush();

    /// Since the last `ForgetChanges`.
    const std::vector<Proxy*>& Changed() const { return changed; }
    void ForgetChanges();

    /// With `sweptBody` it is that body's own way that is probed: triggers and its own colliders do not count.
    std::optional<CastHit> Cast(const Convex& moving, Vector3 direction, float maxDistance, LayerMask mask,
                                const Motion* sweptBody = nullptr);
    std::span<const Ref<Collider>> Touching(const Convex& shape, LayerMask mask);
    /// Room for so many colliders found by one `Touching`.
    void Reserve(int found) { this->found.reserve(found); }

    LayerMask placedMeshLayers;  // of the still meshes laid out at once

    /// Visits the enabled colliders whose room passes the test.
    template <class Test, class Visit>
    void Search(LayerMask mask, const Test& test, const Visit& visit) const {
        for (std::uint32_t layers = mask.Bits(); layers != 0; layers &= layers - 1) {
            if (const btDbvtNode* root = trees[std::countr_zero(layers)].m_root) Search(*root, test, visit);
        }
    }

private:
    template <class Test, class Visit>
    static void Search(const btDbvtNode& node, const Test& test, const Visit& visit) {
        if (!test(Bounds{FromBullet(node.volume.Mins()), FromBullet(node.volume.Maxs())})) return;
        if (node.isinternal()) {
            Search(*node.childs[0], test, visit);
            Search(*node.childs[1], test, visit);
        } else if (auto& proxy = *static_cast<Proxy*>(node.data); proxy.isEnabled) {
            visit(proxy);
        }
    }

    void Refresh(Proxy& proxy);
    static void RefreshBody(Proxy& proxy);
    static void RefreshShape(Proxy& proxy, bool isNew);
    void Place(Proxy& proxy, Vector3 movement);
    void PlantNewcomers();
    void Uproot(Proxy& proxy);

    Recycler<Proxy> proxies;
    std::array<btDbvt, kLayerCount> trees;
    std::vector<Proxy*> staleProxies;
    std::vector<Proxy*> newcomers;
    std::vector<Proxy*> changed;
    std::vector<Ref<Collider>> found;
};

}  // namespace Zelmor
