#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/core/Color.h"
#include "ui/progress/UIProgression.h"

namespace Zelmor {

class StarsPanel;

/// A star on the icon bar, which stands until the fill has passed it.
class StarFillIconParent : public Component {
public:
    Ref<Image> star;

    /// With `weLoseStars` it drops away for good; without, it follows the fill both ways.
    void Init(float threshold, bool weLoseStars);
    void Check(float progression);
    bool IsStanding() const;

private:
    struct Home {
        Vector3 position;
        Color color;
    };

    float value = 0;
    bool isLosable = false;
    bool alreadyAnim = false;
    std::optional<Home> home;
};

/// A bar that moves in whole steps, with an icon at its end and three stars along it.
class FillImageWithIcon : public UIProgression {
public:
    std::vector<Ref<Image>> imagesOutline;
    std::vector<Ref<Image>> imageBack;
    Ref<Text> textProgression;
    Ref<Image> icon;
    Ref<Image> iconBonus;
    Ref<SceneObject> iconParent;
    std::vector<Ref<SceneObject>> iconToShowOrNot;
    Ref<StarsPanel> starsPanel;
    Ref<Image> fillImage;
    /// Siblings of the fill.
    std::array<Ref<StarFillIconParent>, 3> starParents;
    Ref<GlobalBool> forceFillImageProgressionToOneWhenSuccess;

    void OnCreated() override;
    void Init(int currentLevel, int levelSteps) override;
    void Setup() override;
    void DOSetupForBonusLevel() override;
    /// A second after a win, the stars that still stand are shown in the star panel.
    void OnLevelCompleted(int level, bool success, int score) override;

    using UIProgression::ForceProgression;
    using UIProgression::Increment;
    void Increment() override;
    void ForceProgression(int step) override;
    void DecrementProgression(int amount) override { MoveTo(currentStep - amount); }
    void DecrementProgression(float amount) override { DecrementProgression(ToInt(amount)); }
    void SetCompleted();

private:
    void MoveTo(int step);
    void UpdateText() const;
    void PunchIcon() const;
    void PlaceStars() const;
    void Paint(Color back, Color fill) const;
    void ShowStandingStars() const;

    Vector3 scaleIcon = kOne;
};

}  // namespace Zelmor
