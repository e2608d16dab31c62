/*
 * Gathers the markers under the theme, chains them as neighbours and paints them as completed,
 * current or locked. DOUpdate has to run before UpdateLevels, which works on the list it gathers.
 * The states go both into the theme's data asset and onto the markers.
 */
#include "framework/world_map/IWorldMapTheme.h"

namespace Zelmor {

void IWorldMapTheme::DOUpdate() {
    levels = Owner().GetComponentsInChildren<IWorldMapLevel>();
    for (int index = 0; index < Count(levels); ++index) {
        levels[index]->before = index > 0 ? levels[index - 1] : nullptr;
        levels[index]->after = index + 1 < Count(levels) ? levels[index + 1] : nullptr;
        levels[index]->Arrange();
    }
    // Needs its own pass: a link reads the position of the next marker, which the loop above may
    // still have to flatten.
    for (const auto& marker : levels) marker->LayLink();
}

void IWorldMapTheme::UpdateLevels(int startCount, int currentLevel) {
    UpdateTextLevel(startCount);
    datas->datas.resize(levels.size());
    for (int index = 0; index < Count(levels); ++index) {
        // Exactly one flag is set for each marker. With a current index of 2, markers 0 and 1 are
        // completed, 2 is current and the rest are locked.
        datas->datas[index] = {
            .isCurrent = index == currentLevel, .isCompleted = index < currentLevel, .isLocked = currentLevel < index};
        Show(*levels[index], datas->datas[index]);
    }
}

void IWorldMapTheme::UpdateTextLevel(int startCount) const {
    // Counts up before use, so 8 levels before this group make its first marker 9.
    for (const auto& marker : levels) marker->SetText(++startCount);
}

void IWorldMapTheme::Show(IWorldMapLevel& marker, IThemeData state) const {
    marker.SetData(state);
    marker.SetCylinderRenderer(state.isCurrent ? matCurrent : state.isCompleted ? matCompleted : matLocked);
    // The link into this marker belongs to the one before it, so it is painted from here. The link
    // that reaches the current marker therefore counts as travelled.
    if (marker.before) marker.before->SetRendererBetween(state.isLocked ? matGround : matCompleted);
    marker.ActivatePartice(state.isCurrent);
    if (!state.isCurrent) return;
    marker.SetParticleColor(matCurrent->color);
    marker.DOAnimScale();
}

}  // namespace Zelmor
