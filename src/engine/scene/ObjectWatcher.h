#pragma once

namespace Zelmor {

/// Mixed into an engine component that mirrors its object somewhere else (a physics shape, a rectangle). The notices
/// come at once, on inactive objects and templates too, and must not call into the game.
class ObjectWatcher {
public:
    /// The world pose went stale. No further notice comes until somebody has read the pose again.
    virtual void OnPoseChanged() {}
    virtual void OnLayerChanged() {}
    /// This object got a new parent.
    virtual void OnParentChanged(bool /*keptWorldPose*/) {}
    /// This object or one above it got a new parent.
    virtual void OnAncestryChanged() {}
    /// A child came, went, moved among its siblings or was switched on or off.
    virtual void OnChildrenChanged() {}

protected:
    ~ObjectWatcher() = default;
};

}  // namespace Zelmor
