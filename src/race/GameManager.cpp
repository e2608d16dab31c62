/*
 * Runs the race from its start to its result. ONStart waits for the camera glide, if there is one,
 * before StartRace sets the racers going, and ONUpdate then moves the crown and reports progress.
 * SetWinner names the winner, while OnPlayerFinished collects scores and ends the race through
 * OnSuccess or OnGameOver. UpdatePlayerSkin can replace the player's body in the middle of this,
 * so whatever refers to the old body, such as the camera rig, the crown and the opponents, has to
 * be handed to the new one.
 */
#include "race/GameManager.h"

#include "engine/core/Log.h"
#include "engine/render/Light.h"
#include "framework/ab_tests/ABTestHandler.h"
#include "framework/settings/ColorsName.h"
#include "framework/settings/IColorManager.h"
#include "items/skins/SkinManager.h"
#include "race/GlobalVariables.h"
#include "race/camera/MainCameraParent.h"
#include "race/planks/BackPack.h"
#include "race/racers/Opponent.h"
#include "race/racers/Player.h"
#include "rewards/quests/QuestsManager.h"
#include "ui/IMenuManager.h"
#include "ui/settings/MenuManagerSettings.h"

namespace Zelmor {
namespace {

constexpr float kAlmostDone = 0.999F;  // a full bar would end the level
constexpr float kHiddenProgress = -100;
constexpr float kFeverTime = 3;
constexpr float kComboTextExit = 0.1F;

/// The same hue and saturation, with the brightness lowered by a tenth of its range.
Color Darkened(Color color) {
    const float brightness = std::max({color.r, color.g, color.b});
    // Scaling all channels alike keeps the hue: (0.5, 0.25, 0) has brightness 0.5, so the factor
    // is 0.4 / 0.5 = 0.8 and the result (0.4, 0.2, 0). Black is passed through, as it would divide
    // by zero.
    return (brightness > 0 ? color.Shaded(Clamp01(brightness - 0.1F) / brightness) : color).WithAlpha(1);
}

}  // namespace

void GameManager::SetColors() {
    IGameManager::SetColors();
    const auto palette = [this](const char* key) { return IColorManager::instance->GetColor(currentLevel, key); };
    const GlobalVariables& race = *GlobalVariables::instance;
    race.oceanMat->SetColor("_DeepColor", palette(ColorsName::Ocean));
    race.oceanMat->SetColor("_FarColor", Lerp(palette(ColorsName::Ocean), kWhite, 0.5F));
    race.skyboxMat->SetColor("_Color2", palette(ColorsName::Sky1));
    race.skyboxMat->SetColor("_Color1", palette(ColorsName::Sky2));
    race.ground1Mat->color = race.ground2Mat->color = palette(ColorsName::Ground1);
    race.wall1Mat->color = race.wall2Mat->color = Darkened(palette(ColorsName::Ground1));
    race.playerMat->color = race.plankMat->color = race.obstacleMat->color = palette(ColorsName::Player);
    if (ABTestHandler::instance->GROUND_RAILS()) race.groundRailMaterial->color = palette(ColorsName::GroundRail);
}

void GameManager::ONStart() {
    // The pulse loops endlessly, so it has to be killed here.
    Tween::Kill(circleSelection);
    circleSelection->SetActive(false);
    if (cameraParent && ABTestHandler::instance->NEW_CAMERA_AT_START()) {
        cameraParent->GlideToRaceView(Bind(this, &GameManager::StartRace));
    } else {
        StartRace();
    }
}

void GameManager::StartRace() {
    IGameManager::ONStart();
    ShowTextScore();
    _player->StartPlayer();
    for (const Ref<Opponent>& opponent : _opponents) opponent->StartPlayer();
}

void GameManager::ONUpdate(bool gameHasStarted) {
    if (!_player) return;
    if (!_opponents.empty()) leaderCrown.Update(_player, _opponents);
    if (gameHasStarted) ReportProgress();
}

void GameManager::ReportProgress() {
    const float progress = _player->totalDistance / levelLength;
    const MenuManagerSettings& menu = *MenuManagerSettings::instance;
    // The bar is held just under full, while the player's own marker below gets the uncapped
    // share: 50 of 200 units gives 0.25.
    if (menu.IS_BAR() || menu.IS_BAR_RACE()) ForceProgression(std::min(progress, kAlmostDone));
    UI_RACE_Progression_Player_Pourcent->value = progress;

    std::vector<float>& markers = UI_RACE_Progression_Challengers_Pourcent->value;
    if (_opponents.empty() || HidesOpponents()) {
        std::ranges::fill(markers, kHiddenProgress);
    } else if (markers.size() == _opponents.size()) {
        // Marker i belongs to opponent i. When the sizes differ, the markers keep their old
        // values.
        std::ranges::transform(_opponents, markers.begin(),
                               [this](const Ref<Opponent>& opponent) { return opponent->totalDistance / levelLength; });
    }
}

Ref<Opponent> GameManager::GetOpponent() const {
    return _opponents.empty() ? nullptr : _opponents.front();
}

void GameManager::SetWinner(const Ref<PlayerBase>& racer) {
    if (std::exchange(hasWinner, true)) return;
    HideTextScore();
    racer->isWinner = true;
    _winner = racer;

    // When an opponent wins, the player's defeat is prepared here; the opponents that did not win
    // are stopped below.
    if (!racer->GetIsPlayer()) _player->PrepareGameOver("");
    for (const Ref<Opponent>& opponent : _opponents) {
        if (opponent != racer) opponent->StopPlayer(true);
    }
    if (racer->GetIsPlayer() && racer->backPack->PlanksCount() == 0) QuestsManager::WinWithoutLogs();
}

void GameManager::OnSuccess() {
    if (!_player->won) return;
    leaderCrown.Dismiss();
    HideTextScore();
    useButtonStart->value = true;
    // With the list empty, a racer that finishes late is not found by OnPlayerFinished and cannot
    // end the level a second time.
    _players.clear();
    _playerScores.clear();
    _player->StopPlayer(false);
    IGameManager::OnSuccess();
}

void GameManager::OnGameOver(const std::string& reasonOfGameOver) {
    useButtonStart->value = true;
    _player->StopPlayer(true);
    IGameManager::OnGameOver(reasonOfGameOver);
}

void GameManager::GameEndedLogic() {
    IGameManager::GameEndedLogic();
    IMenuManager::AnimOutTextComboCount(kComboTextExit, 0);
}

void GameManager::QuitStep() {
    useButtonStart->value = true;
}

void GameManager::OnPlayerFinished(const Ref<PlayerBase>& racer, int score) {
    const auto place = std::find(_players.begin(), _players.end(), racer);
    if (place == _players.end()) return;
    // Scores are kept by place in `_players`, so they survive a change of body. A second score
    // from the same racer is ignored, because emplace keeps the first.
    _playerScores.emplace(place - _players.begin(), score);
    if (_playerScores.size() < _players.size()) return;

    const int own = _playerScores.at(0);
    // Only a strictly higher score beats the player: 5 against 5 and 3 is a win, 5 against 6 a
    // loss.
    if (std::ranges::any_of(_playerScores, [own](const auto& entry) { return entry.second > own; })) {
        OnGameOver("");
    } else {
        OnSuccess();
    }
}

void GameManager::OnFeverTriggered() {
    IMenuManager::DOCongrats("FEVER START");
    Log::Info("!!!!!! ON FEVER for {} + seconds -- DO LOGIC !!!!!!!", kFeverTime);
    Tween::DelayedCall(kFeverTime, Bind(this, [this] {
                           Log::Info("!!!!!! ON FEVER DONE -- DO LOGIC !!!!!!!");
                           IMenuManager::DOCongrats("FEVER END");
                           OnFeverDone();
                       }));
}

void GameManager::UpdatePlayerSkin(Ref<Skin> skin, bool atStart) {
    if (const Ref<SkinManager> skins = SkinManager::Instance()) skins->currentSkin = skin;
    // The rig and the sun hang under the old body and would be destroyed with it.
    if (cameraParent) cameraParent->Owner().SetParent(nullptr);
    if (sceneLight) sceneLight->Owner().SetParent(nullptr);

    const Ref<Player> previous = std::exchange(_player, Instantiate(skin->playerTemplate));
    if (previous) Destroy(previous->Owner());
    // At the start, StartStep itself goes on to initialise the player and attach the camera.
    if (atStart) return;

    InitPlayer();
    if (previous) _player->TakePoseOf(*previous);
    if (hasWinner) {
        if (previous && _winner == previous) HandWinOver(*previous);
        return;
    }
    // The crown may still point at the old body. If an opponent is ahead, it gets the crown back
    // once it passes the recorded distance.
    leaderCrown.SetLeader(_player);
    for (const Ref<Opponent>& opponent : _opponents) opponent->SetPlayer(_player);
    RecolourOpponents();
    UpdateCameraParent();
}

/// The new body of a player that has finished keeps its place as the level's winner.
void GameManager::HandWinOver(const PlayerBase& previous) {
    // OnSuccess does nothing unless `won` is set, so a new body without these flags would lose the
    // player its victory.
    _player->isWinner = previous.isWinner;
    _player->won = previous.won;
    _winner = _player;
}

}  // namespace Zelmor
