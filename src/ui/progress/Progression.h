#pragma once

#include "engine/core/Bind.h"
#include "engine/scene/Component.h"

namespace Zelmor {

class CanvasGroup;
class Image;
class Text;

/// The rank bar. Each rank takes more points than the one before.
class Progression : public Component {
public:
    int target = 1000;
    int targetProgression = 200;
    Ref<CanvasGroup> canvasGroupParent;
    Ref<Text> textRanking;
    Ref<Text> textRankingProgression;
    Ref<Image> fillImage;

    bool IsShown() const;
    void SetShown(bool shown) const;
    /// The points that it takes to get through a rank.
    int GetRealTargetForRanking(int ranking) const;
    /// Runs from the stored previous score to the stored score.
    void DOFill(Action callback);
    void OnClickedStart() const;

private:
    void ShowScore(float score);

    int rank = 1;
};

}  // namespace Zelmor
