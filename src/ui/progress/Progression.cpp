/*
 * Turns a running point total into a rank, the points gained within that rank and a bar fill.
 * DOFill tweens the total from the previous score to the current one, and ShowScore works out the
 * rank afresh at each value.
 */
#include "ui/progress/Progression.h"

#include <utility>

#include <fmt/core.h>

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/text/Text.h"
#include "framework/services/TXLocalizationManager.h"
#include "framework/utilities/SUtil.h"

namespace Zelmor {

bool Progression::IsShown() const {
    return canvasGroupParent->Owner().IsActiveInHierarchy();
}

void Progression::SetShown(bool shown) const {
    // Stops a fade begun by OnClickedStart, which would go on lowering the alpha set here.
    Tween::Kill(canvasGroupParent);
    canvasGroupParent->alpha = 1;
    canvasGroupParent->Owner().SetActive(shown);
}

int Progression::GetRealTargetForRanking(int ranking) const {
    // With the default values rank 1 takes 1000 points, rank 2 takes 1200 and rank 3 takes 1400.
    return ranking <= 0 ? 0 : target + (ranking - 1) * targetProgression;
}

void Progression::DOFill(Action callback) {
    rank = *SUtil::currentRanking;
    Tween::Value(static_cast<float>(SUtil::cumulatedScore_previous()), static_cast<float>(SUtil::cumulatedScore()), 2,
                 Bind(this, &Progression::ShowScore))
        .Ease(Easing::InQuad)
        .OnComplete(Bind(this, [this, callback = std::move(callback)] {
            *SUtil::currentRanking = rank;
            // The new rank is stored first, so the callback can already read it.
            if (callback) callback();
        }));
}

void Progression::OnClickedStart() const {
    CanvasTween::Fade(canvasGroupParent, 0, 1).OnComplete(Bind(Owner(), &SceneObject::SetActive, false));
}

void Progression::ShowScore(float score) {
    const auto needed = [this](int ranking) { return static_cast<float>(GetRealTargetForRanking(ranking)); };
    // Each rank passed is paid for from the score: 2500 less 1000 and 1200 leaves 300 in rank 3,
    // shown as "300 / 1400". A target of 0 or less ends the search and leaves the display as it
    // was.
    int reached = 1;
    while (needed(reached) > 0 && score >= needed(reached)) score -= needed(reached++);
    if (needed(reached) <= 0) return;

    // This runs at each value of the tween, so the text pops only when the rank changes.
    if (std::exchange(rank, reached) != reached) {
        SUtil::SetAndDoScale(textRanking->Owner(), 1, 1.2F, 0.1F).Loops(2, Loop::Yoyo);
    }
    textRanking->SetText(fmt::format("{} {}", TXLocalizationManager::Translate("Rank"), rank));
    textRankingProgression->SetText(fmt::format("{} / {}", ToInt(score), GetRealTargetForRanking(rank)));
    fillImage->SetFillAmount(score / needed(rank));
}

}  // namespace Zelmor
