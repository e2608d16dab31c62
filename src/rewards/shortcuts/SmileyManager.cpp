/*
 * Picks a random sprite for a moment of the race and plays it as one pop. The handlers for start,
 * lead and finish all lead to PopOneOf, which draws from a list in the config, and on to
 * ChangeSpriteAndAnimated, which replaces a pop that is still running.
 */
#include "rewards/shortcuts/SmileyManager.h"

#include "engine/canvas/Image.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace Zelmor {

void SmileyManager::OnCreated() {
    AnimatedTr->SetLocalScale(0);
    _mainCamera = Camera::Main();
    looks = Random::StreamForLooks();
}

void SmileyManager::FrameStep() {
    // The lookup at creation may have found no camera, so it is repeated until one turns up.
    if (!_mainCamera) _mainCamera = Camera::Main();
    if (!_mainCamera) return;
    // A canvas is seen from the side that its forward points away from.
    AnimatedTr->SetRotation(LookRotation(AnimatedTr->Position() - _mainCamera->Owner().Position()));
}

void SmileyManager::OnRankChanged(int rank) {
    if (rank == 2) OnOpponentGetFirst();
    if (rank == 1) OnPlayerGetFirst();
}

void SmileyManager::OnPlayerGetFirst() {
    PopOneOf(Config->PlayerGetFirstSmileys);
}

void SmileyManager::OnOpponentGetFirst() {
    PopOneOf(Config->OpponentGetFirstSmileys);
}

void SmileyManager::OnGameStarted() {
    PopOneOf(Config->GameStartedSmileys);
}

void SmileyManager::OnFinished(bool isPlayer) {
    if (isPlayer) {
        _playerReachedLine = true;
    } else if (!_playerReachedLine) {
        // An opponent's finish counts as a lost lead only while the player has not finished.
        OnOpponentGetFirst();
    }
}

void SmileyManager::PopOneOf(const std::vector<SpritePtr>& sprites) {
    if (!sprites.empty()) ChangeSpriteAndAnimated(sprites[looks.Int(0, Count(sprites))]);
}

void SmileyManager::ChangeSpriteAndAnimated(const SpritePtr& sprite) {
    _anim.Kill();  // it ends at scale 0, where the new pop starts
    SpriteRenderer->sprite = sprite;
    AnimatedTr->SetLocalScale(0);
    // Grows for 0.2 s, settles for 0.1, holds for 2 and shrinks for 0.2: 2.5 s in all.
    _anim = Tween::Sequence()
                .Append(Tween::Scale(AnimatedTr, 1.1F, 0.2F).Ease(Easing::InBack))
                .Append(Tween::Scale(AnimatedTr, 1, 0.1F).Ease(Easing::OutBack))
                .AppendInterval(2)
                .Append(Tween::Scale(AnimatedTr, 0, 0.2F));
}

}  // namespace Zelmor
