#pragma once

#include <map>
#include <vector>

#include "engine/core/Color.h"
#include "framework/flow/IGameManager.h"
#include "race/LeaderCrown.h"

namespace Zelmor {

class GlobalPlayerPrefsInt;
class Level;
class Light;
class MainCameraParent;
class Opponent;
class Player;
class PlayerBase;

/// Runs the race of one level: builds a copy of the track for each racer, starts them, reports their progress and
/// names the winner.
class GameManager : public IGameManager {
public:
    static constexpr int kMostOpponents = 10;

    static inline Ref<GameManager> instance;

    /// How many opponents a level has when their number grows with the level.
    static int GrowingOpponentCount(int level);
    /// Whether a variant with more than the usual opponent is on.
    static bool HasOpponentPack();

    Ref<GlobalBool> useButtonStart;
    Ref<GlobalPlayerPrefsInt> winLoseCount;
    int numberOfOpponents = 0;
    float groundScale = 1;  // the track's width
    int numberOfOpponentsInFirstLevel = 0;
    float groundScaleInFirstLevel = 1;
    /// Opponents run in lanes beside the player; otherwise each on a track of its own.
    bool opponentsOnSameSpline = true;
    Vector3 opponentLevelShiftPosition = kZero;
    Ref<SceneObject> circleSelection;  // pulses under the player before the start
    Ref<SceneObject> crown;
    Vector3 crownOffset = kZero;
    Ref<MainCameraParent> cameraParent;
    Ref<Light> sceneLight;

    void OnCreated() override;
    void StartStep() override;
    void QuitStep() override;
    void SetColors() override;
    void ONStart() override;
    void ONUpdate(bool gameHasStarted) override;
    void OnSuccess() override;
    void OnGameOver(const std::string& reasonOfGameOver) override;
    void GameEndedLogic() override;
    void OnFeverTriggered() override;
    void UpdatePlayerSkin(Ref<Skin> skin, bool atStart) override;

    Ref<Player> GetPlayer() const { return _player; }
    /// The first one, if there is any.
    Ref<Opponent> GetOpponent() const;
    const std::vector<Ref<Opponent>>& Opponents() const { return _opponents; }
    /// The player's copy of the track.
    Ref<Level> PlayerLevel() const { return _level; }

    /// Only the first call of a level counts.
    void SetWinner(const Ref<PlayerBase>& racer);
    /// A player that won stays the winner when a change of skin replaces its body.
    Ref<PlayerBase> Winner() const { return _winner; }
    bool HasWinner() const { return hasWinner; }
    /// For a race decided by score: once every racer has one, the player wins unless it was beaten.
    void OnPlayerFinished(const Ref<PlayerBase>& racer, int score);

    /// Hangs the camera rig on the player, and the sun on the rig.
    void UpdateCameraParent();
    /// What opponent `index` of `count` wears at a level, never a colour that looks like the player's.
    Color OpponentColor(int level, int count, int index, Color player) const;
    /// Whether racers of these colours could be taken for each other at a glance.
    static bool LookAlike(Color first, Color second);

private:
    void ChooseOpponentCount();
    void UseFirstLevelField();
    bool IsSoloLevel() const;
    bool HidesOpponents() const;
    Ref<Level> InstantiateLevel() const;
    Vector3 LaneOffset(int lane) const;
    void BuildPlayerTrack();
    void InitPlayer();
    void SpawnOpponents();
    void SpawnOpponent(int index);
    Color PlayerColor() const;
    /// After a change of skin, so that no opponent looks like the new one.
    void RecolourOpponents() const;
    void StaggerOpponents();
    void ShowSelectionCircle();

    void StartRace();
    void ReportProgress();
    void HandWinOver(const PlayerBase& previous);

    Ref<Level> _level;
    Ref<Player> _player;
    std::vector<Ref<Opponent>> _opponents;
    std::vector<Ref<PlayerBase>> _players;  // the player first
    std::map<int, int> _playerScores;       // by index in `_players`
    Ref<PlayerBase> _winner;
    bool hasWinner = false;
    float levelLength = 0;
    LeaderCrown leaderCrown;
};

}  // namespace Zelmor
