#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/LayerMask.h"
#include "engine/core/PerRun.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

namespace Zelmor {

class Camera;
class CanvasGroup;
class RectTransform;
class Renderer;

/// Small helpers that the game's components share.
class SUtil {
public:
    static inline PerRun<int> currentRanking{1};
    static inline PerRun<bool> enableAspectRatioUtility;

    /// Sets the group's values and switches its object on.
    static void EnableCG(const Ref<CanvasGroup>& group, float alpha = 1, bool interactable = true,
                         bool blocksRaycasts = true);
    /// Makes the group clear and untouchable, and switches its object off. An empty handle is ignored.
    static void DisableCG(const Ref<CanvasGroup>& group);
    /// Both fade to `alpha`, call back, then do as their plain forms do. The first starts from 0.
    static void EnableCGWithAnim(const Ref<CanvasGroup>& group, float duration, Action callback = {}, float alpha = 1);
    static void DisableCGWithAnim(const Ref<CanvasGroup>& group, float duration, Action callback = {}, float alpha = 0);

    static void DestroyIfInPlayMode(const Ref<SceneObject>& object) { Destroy(object); }
    static void enableAll(const std::vector<Ref<SceneObject>>& objects);
    static void disableAll(const std::vector<Ref<SceneObject>>& objects);
    /// Empty for a component on an object without one.
    static Ref<RectTransform> rectTransform(const Component& component);
    static bool IsVisibleFrom(const Renderer& renderer, const Camera& camera);

    static void SetScale(SceneObject& object, float scale) { object.SetLocalScale(scale); }
    static void SetScale(SceneObject& object, float x, float y, float z) { object.SetLocalScale({x, y, z}); }
    static void SetScaleX(SceneObject& object, float x) { SetScale(object, Axis::X, x); }
    static void SetScaleY(SceneObject& object, float y) { SetScale(object, Axis::Y, y); }
    static void SetScaleZ(SceneObject& object, float z) { SetScale(object, Axis::Z, z); }
    static void SetGlobalScale(SceneObject& object, Vector3 worldScale);
    /// These kill the object's tweens, set the scale to `from` and tween it. Add a delay or a callback to the result.
    static Tween SetAndDoScale(SceneObject& object, float from, float to, float duration);
    static Tween SetAndDoScaleX(SceneObject& object, float from, float to, float duration);
    static Tween SetAndDoScaleY(SceneObject& object, float from, float to, float duration);
    static Tween SetAndDoScaleZ(SceneObject& object, float from, float to, float duration);

    /// Each sets one coordinate of the position.
    static void X(SceneObject& object, float x) { object.SetPosition(With(object.Position(), Axis::X, x)); }
    static void Y(SceneObject& object, float y) { object.SetPosition(With(object.Position(), Axis::Y, y)); }
    static void Z(SceneObject& object, float z) { object.SetPosition(With(object.Position(), Axis::Z, z)); }
    static void localX(SceneObject& object, float x) { SetLocal(object, Axis::X, x); }
    static void localY(SceneObject& object, float y) { SetLocal(object, Axis::Y, y); }
    static void localZ(SceneObject& object, float z) { SetLocal(object, Axis::Z, z); }
    static float Disance(const SceneObject& a, const SceneObject& b) { return distance(a.Position(), b.Position()); }

    /// The index wraps round. An empty list is an error.
    template <class List>
    static auto Get(const List& list, int index) {
        const int count = Count(list);
        if (count == 0) throw std::out_of_range("an element was asked of an empty list");
        return list[(index % count + count) % count];
    }

    /// Clamps to -max..max.
    static float born(float value, float max) { return Clamp(value, -max, max); }
    static Vector3 born(Vector3 value, float max) { return glm::clamp(value, -max, max); }
    static float Remap(float value, float fromMin, float fromMax, float toMin, float toMax);
    static bool isEqual(float a, float b, float epsilon) { return a == b || std::abs(a - b) < epsilon; }
    static std::string NoSpace(std::string text);
    /// In steps of 0.1.
    static float GetRandom(float min, float max);
    static char GetLetter(bool withSpecial);

    /// The rank bar's score, which is saved at every change.
    static int cumulatedScore();
    static void SetCumulatedScore(int score);
    static int cumulatedScore_previous();
    static void SetCumulatedScore_previous(int score);
    /// The next tip; the place in the list is stored.
    static std::string tips();
    static int tipsCount();
    static void SetTipsCount(int count);

    /// For games in an arena, with a hero that grows by levels.
    static bool IsOut(const SceneObject& object);
    static Vector3 GetRandomPositionInWorld(const SceneObject& object);
    static int GetScoreToDisplay(float size) { return RoundToInt(size * 100 - 100); }
    static float GetCamFactor(int level) { return static_cast<float>(Clamp(level, 2, 5)) / 2; }
    static LayerMask GetLayerMask(int fromLevel, int toLevel);
    static bool IsIphoneX() { return false; }

private:
    static Vector3 With(Vector3 vector, Axis axis, float value);
    static void SetLocal(SceneObject& object, Axis axis, float value);
    static void SetScale(SceneObject& object, Axis axis, float scale);
    static Tween SetAndDoScale(SceneObject& object, Axis axis, float from, float to, float duration);
};

/// Waits of real time that routines share.
struct WaitForSecondsRealTimeUtil {
    static constexpr Wait waitRealTimeHalfSec{Wait::Kind::RealSeconds, 0.5};
    static constexpr Wait waitRealTimeOneSec{Wait::Kind::RealSeconds, 1};
};

}  // namespace Zelmor
