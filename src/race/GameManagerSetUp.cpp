/*
 * Sets a level up in two steps. OnCreated settles the number of opponents and makes the player's
 * track; StartStep then lays out that track, creates the player, hangs the camera on it and spawns
 * the opponents, each with its own copy of the track. The order matters: lanes and track width
 * follow from the final number of opponents, and the opponents need the finished player for their
 * target and to choose colours unlike its own.
 */
#include <numeric>

#include "engine/physics/Physics.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "framework/ab_tests/ABTestHandler.h"
#include "framework/settings/IColorManager.h"
#include "framework/utilities/TXRandom.h"
#include "framework/values/GlobalPlayerPrefs.h"
#include "race/GameManager.h"
#include "race/GlobalVariables.h"
#include "race/camera/MainCameraParent.h"
#include "race/racers/Opponent.h"
#include "race/racers/Player.h"
#include "race/track/Level.h"
#include "race/track/LevelManager.h"

namespace Zelmor {
namespace {

constexpr int kLowestStreak = -5;
constexpr float kFinishLineOffset = 4;  // into the last portion
constexpr float kLeastDifference = 30;  // between the colours of opponents and the player

/// The last level with one opponent, with two, and so on; all later levels have one more.
constexpr std::array kLastLevelByOpponents{15, 30, 60, 120};

}  // namespace

int GameManager::GrowingOpponentCount(int level) {
    // Level 15 has no entry below it and gives 1; level 31 has 15 and 30 below it and gives 3;
    // from level 121 on it is 5.
    return 1 + static_cast<int>(std::ranges::count_if(kLastLevelByOpponents, [=](int last) { return last < level; }));
}

bool GameManager::HasOpponentPack() {
    const ABTestHandler& flags = *ABTestHandler::instance;
    return flags.X3_OPPONENTS() || flags.X2_OPPONENTS() || flags.INCREM_OPPONENT();
}

void GameManager::OnCreated() {
    // Leaving here keeps `_level` null, which StartStep checks.
    if (!DOAwake()) return;
    instance = this;
    GlobalVariables::SetIsInLiveTuto(false);
    if (currentLevel == 1) winLoseCount->SetValue(kLowestStreak);
    progression->value = 0;
    UI_RACE_Progression_Player_Pourcent->value = 0;

    // The level does not exist yet, so only the test flags can be asked here. Whether it is a
    // bonus level is known after the next line, and StartStep then applies the smaller field of a
    // solo level.
    ChooseOpponentCount();
    _level = InstantiateLevel();
    IS_LEVEL_BONUS()->value = _level->isBonusLevel;
    UIRaceTotalOpponentCount->value = HidesOpponents() ? 0 : numberOfOpponents;
    initMenuManager->Raise(currentLevel, 1);
    HideTextScore();
}

void GameManager::ChooseOpponentCount() {
    const ABTestHandler& flags = *ABTestHandler::instance;
    // The first flag that is on decides; with none on, the authored number stays.
    if (flags.NO_OPPONENT()) {
        UseFirstLevelField();
    } else if (flags.X3_OPPONENTS()) {
        numberOfOpponents = 3;
    } else if (flags.X2_OPPONENTS()) {
        numberOfOpponents = 2;
    } else if (flags.INCREM_OPPONENT()) {
        numberOfOpponents = GrowingOpponentCount(currentLevel);
    }
    numberOfOpponents = Clamp(numberOfOpponents, 0, kMostOpponents);
}

void GameManager::UseFirstLevelField() {
    // Clamped here as well, because StartStep calls this with no clamp after it.
    numberOfOpponents = Clamp(numberOfOpponentsInFirstLevel, 0, kMostOpponents);
    groundScale = groundScaleInFirstLevel;
}

bool GameManager::IsSoloLevel() const {
    return currentLevel == 1 || _level->isBonusLevel || GlobalVariables::NO_OPPONENT();
}

bool GameManager::HidesOpponents() const {
    return IsSoloLevel() || ABTestHandler::instance->NO_OPPONENT();
}

Ref<Level> GameManager::InstantiateLevel() const {
    return Instantiate(GlobalVariables::instance->levelManager->GetLevel(currentLevel)).As<Level>();
}

Vector3 GameManager::LaneOffset(int lane) const {
    // Spreads the lanes evenly about the middle, with the player in lane 0. With 3 opponents,
    // lanes 0 to 3 lie at -1.5, -0.5, 0.5 and 1.5 shifts; with none, the player stays in the
    // middle. The cast comes before the division so that the halves are not lost.
    return opponentLevelShiftPosition * (static_cast<float>(2 * lane - numberOfOpponents) / 2);
}

void GameManager::StartStep() {
    IGameManager::StartStep();
    if (!_level) return;  // the game has not booted
    HideTextScore();
    if (IsSoloLevel()) UseFirstLevelField();
    if (_level->isBonusLevel) DOUIBonusLevelAnim(true);
    // The set width serves two racers and grows in proportion: 3 opponents make 4 racers and
    // double it. This must follow UseFirstLevelField, which overwrites the width.
    if (numberOfOpponents > 1) groundScale *= static_cast<float>(numberOfOpponents + 1) / 2;

    BuildPlayerTrack();
    UpdatePlayerSkin(GlobalVariables::currentSkin(), true);
    InitPlayer();
    UpdateCameraParent();
    if (cameraParent && ABTestHandler::instance->NEW_CAMERA_AT_START()) {
        // The rig must already hang on the player, with its lanes fitted, because this saves the
        // rig's present local pose as the one to race in.
        cameraParent->ShowStartView(_player->playerTransform->Position());
    }
    SpawnOpponents();
    // A ladder's rungs wake when it breaks, and in time every body of the level may be awake at once. Planks are let
    // go to the root, and rungs destroyed, together.
    Physics::Reserve(Physics::BodyCount());
    World::Reserve(Physics::BodyCount());
}

void GameManager::BuildPlayerTrack() {
    const IColorManager& palette = *GlobalVariables::colorManager();
    _level->AddLocalOffset(LaneOffset(0));
    _level->InitLevel(groundScale, nullptr, true, GlobalVariables::instance->backgroundManager,
                      palette.GetColor(currentLevel, "fog"), palette.GetColor(currentLevel, "background"));

    const std::vector<float>& lengths = _level->realPortionsLength();
    // The finish lies 4 units into the last portion, so that portion's own length is left out: 50,
    // 60 and 20 give 50 + 60 + 4 = 114. With no portions the end is not moved back, and the length
    // is 4.
    levelLength = std::accumulate(lengths.begin(), lengths.end() - (lengths.empty() ? 0 : 1), kFinishLineOffset);
}

void GameManager::InitPlayer() {
    if (numberOfOpponents > 0) _player->SetPlayerXOffset(LaneOffset(0).x);
    _player->Init(true, _level, numberOfOpponents + 1, nullptr, cameraParent);
    // The first call makes the player's slot and later ones, after a change of skin, refill it.
    // OnPlayerFinished relies on the player being at index 0.
    if (_players.empty()) _players.emplace_back();
    _players.front() = _player;
}

void GameManager::UpdateCameraParent() {
    cameraParent = World::FindFirst<MainCameraParent>();
    sceneLight = World::FindFirst<Light>();
    SceneObject& mount = cameraParent ? cameraParent->Owner() : _player->Owner();
    if (cameraParent) mount.SetParent(_player->Owner());
    if (sceneLight) sceneLight->Owner().SetParent(mount);
    if (!cameraParent || numberOfOpponents < 2) return;
    const float lane = std::abs(opponentLevelShiftPosition.x);
    // With 3 opponents and lanes 2 apart, the camera moves 2 aside and has to show a span of 6,
    // from the first lane to the last.
    cameraParent->FitLanes(lane * 0.5F * static_cast<float>(numberOfOpponents - 1),
                           lane * static_cast<float>(numberOfOpponents));
}

void GameManager::SpawnOpponents() {
    for (int index = 0; index < numberOfOpponents; ++index) SpawnOpponent(index);
    crown->SetActive(!_opponents.empty());
    if (_opponents.empty()) return;

    ShowSelectionCircle();
    if (_opponents.size() > 1 && HasOpponentPack()) StaggerOpponents();
    leaderCrown = LeaderCrown(crown, crownOffset, _player);
}

void GameManager::SpawnOpponent(int index) {
    const Ref<Opponent> opponent = Instantiate(GlobalVariables::instance->opponentTemplate);
    // A copy, so that colouring this opponent leaves the others alone. The track gets a further
    // copy below, which is why RecolourOpponents sets two materials.
    const MaterialPtr suit = opponent->playerRenderer->material->Copy();
    suit->metallic = 0;
    suit->smoothness = 0;
    suit->color = OpponentColor(currentLevel, numberOfOpponents, index, PlayerColor());

    const int lane = index + 1;
    const Ref<Level> track = InstantiateLevel();
    if (opponentsOnSameSpline) {
        track->AddLocalOffset(LaneOffset(lane));
        opponent->SetPlayerXOffset(LaneOffset(lane).x);
    } else {
        // The gaps between separate tracks widen by one shift each time: lanes 1, 2 and 3 lie 1, 3
        // and 6 shifts from the player's track.
        const int shifts = lane * (lane + 1) / 2;
        track->Owner().SetPosition(_level->Owner().Position() +
                                   opponentLevelShiftPosition * static_cast<float>(shifts));
    }
    track->InitLevel(groundScale, suit->Copy(), false);
    opponent->Init(false, track, opponentsOnSameSpline ? numberOfOpponents + 1 : 0, suit, nullptr);
    opponent->SetPlayer(_player);
    _opponents.push_back(opponent);
    _players.emplace_back(opponent);
}

Color GameManager::OpponentColor(int level, int count, int index, Color player) const {
    if (!opponentsOnSameSpline || count < 2) {
        // Capped so that adding the index cannot overflow the largest int.
        const int paletteLevel = std::min(level, std::numeric_limits<int>::max() - index) + index;
        const Color own = GlobalVariables::colorManager()->GetColor(paletteLevel, "opponent");
        if (!LookAlike(own, player)) return own;
    }
    // The authored colours are worn in turn, from a place that moves on with the level, passing over the player's.
    const std::vector<Color>& colors = GlobalVariables::instance->opponentColorList;
    const auto isUnlike = [&](Color color) { return !LookAlike(color, player); };
    const auto unlike = std::ranges::count_if(colors, isUnlike);
    // The list must not be empty, as its size is the divisor. With 5 colours, level 7 starts at
    // place 1; if colour 2 looks like the player's, indices 0 to 3 wear colours 1, 3, 4 and 0, and
    // index 4 wears colour 1 again.
    std::size_t place = static_cast<std::size_t>(std::max(level, 1) - 1) % colors.size();
    // If every colour resembles the player's, they are worn in turn regardless. Going on would
    // divide by zero and then search without end.
    if (unlike == 0) return colors[(place + static_cast<std::size_t>(index)) % colors.size()];
    for (auto skips = index % unlike;; place = (place + 1) % colors.size()) {
        if (isUnlike(colors[place]) && skips-- == 0) return colors[place];
    }
}

bool GameManager::LookAlike(Color first, Color second) {
    return PerceivedDifference(first, second) < kLeastDifference;
}

Color GameManager::PlayerColor() const {
    return _player->playerRenderer->material->color;
}

void GameManager::RecolourOpponents() const {
    for (int index = 0; index < Count(_opponents); ++index) {
        const Opponent& opponent = *_opponents[index];
        const Color color = OpponentColor(currentLevel, numberOfOpponents, index, PlayerColor());
        opponent.playerRenderer->material->color = color;
        if (const MaterialPtr& planks = opponent.level->RacerMaterial()) planks->color = color;
    }
}

void GameManager::StaggerOpponents() {
    std::vector<int> ids(_opponents.size());
    // Each opponent gets a different number from 1 to their count, in random order.
    std::iota(ids.begin(), ids.end(), 1);
    TXRandom::Shuffle(ids);
    for (int index = 0; index < Count(ids); ++index) _opponents[index]->UpdatePlayerReactionObstacle(ids[index], 1);
}

void GameManager::ShowSelectionCircle() {
    circleSelection->SetActive(true);
    circleSelection->SetPosition(_player->playerTransform->Position());
    circleSelection->GetComponentInChildren<Renderer>()->material->color = GlobalVariables::instance->playerMat->color;
    Tween::Scale(circleSelection, 0.75F, 0.25F).Ease(Easing::OutSine).Loops(Tween::kEndless, Loop::Yoyo);
}

}  // namespace Zelmor
