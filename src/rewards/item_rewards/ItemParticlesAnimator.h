#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "framework/components/SingletonBehaviour.h"
#include "rewards/item_rewards/ItemAnimationData.h"

namespace Zelmor {

class Image;
class Item;

/// One burst of pictures.
struct ItemAnimation {
    std::string guid;
    int itemId = 0;
    Ref<ItemAnimationData> animationData;
    int quantity = 0;
    Vector3 destination = kZero;
    int appeared = 0;  // pictures that have popped out,
    int grouped = 0;   // and that have arrived
};

/// One picture of a burst.
class ItemParticlesAnimation : public Component {
public:
    Ref<Image> image;
    bool isUsed = false;
    std::shared_ptr<ItemAnimation> itemAnimationData;

    void SetUp(const Item& item, std::shared_ptr<ItemAnimation> burst, Vector3 origin);
    void SetUnused();
    Routine PopOut(Vector3 offset) const;
    Routine FlyToDestination() const;

private:
    struct Motion;

    Routine Move(Motion motion) const;
};

/// Shows rewards as bursts of small pictures, which pop out around a point and then fly to a target, on the scaled
/// clock. Bursts may overlap: a listener tells them apart by the picture's `itemAnimationData`.
class ItemParticlesAnimator : public SingletonBehaviour<ItemParticlesAnimator> {
public:
    using ItemAnimationCallback = Event<ItemParticlesAnimation&>;

    static constexpr std::string_view kNoBurst = "00000000-0000-0000-0000-000000000000";

    Ref<ItemParticlesAnimation> itemToAnimateTemplate;
    Ref<SceneObject> parentSceneObjects;

    /// For each picture that has popped out, and then once for its burst.
    ItemAnimationCallback ItemAppearing;
    ItemAnimationCallback OnAppearingCompleted;
    /// For each picture that has arrived, and then once for its burst.
    ItemAnimationCallback ItemGrouped;
    ItemAnimationCallback OnGroupedCompleted;

    /// Where an object is, for pictures on an overlay canvas.
    static Vector3 GetAnimationSourceUIPosition(const SceneObject& source);
    /// The object itself when it is under no canvas.
    static Ref<SceneObject> FindRootCanvasTransform(const Ref<SceneObject>& object);

    /// Returns the burst's identity, or `kNoBurst` when there is nothing to show.
    std::string NewGenericRewardAnimation(const Item& item, const Ref<ItemAnimationData>& data, int quantity,
                                          Vector3 origin, Vector3 destination, float delay = 0);
    std::string NewGenericRewardAnimation(const Item& item, const Ref<ItemAnimationData>& data, int quantity,
                                          const SceneObject& origin, Vector3 destination, float delay = 0);
    /// Ends every burst, with no event.
    void Clear();

    void OnDisable() override { Clear(); }

private:
    Ref<ItemParticlesAnimation> TakePicture();
    Routine Animate(Ref<ItemParticlesAnimation> picture, int index, float delay);

    std::vector<Ref<ItemParticlesAnimation>> particles;  // every picture made, in use or not
};

}  // namespace Zelmor
