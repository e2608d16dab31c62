#pragma once

#include <optional>
#include <vector>

#include "engine/core/Bind.h"
#include "framework/components/TXBehaviour.h"
#include "framework/events/TXGameEvent.h"
#include "framework/values/GlobalValues.h"
#include "items/currencies/PendingCredit.h"
#include "rewards/timed_events/TemporaryEventType.h"

namespace Zelmor {

class Camera;
class Canvas;
class Coin3D;
class CoinUI;
class CoinUiParent;

/// Counts the coins that a level earns, and runs every flight of coins to the counter. It lasts for the run. While
/// there is no manager, or no counter, its static entries do nothing but call back.
class RewardManager : public TemplateBehaviour {
public:
    /// The most coins that one flight shows.
    static constexpr int loopCoinsEarnDivide = 50;

    static inline Ref<RewardManager> instance;

    Ref<CoinUiParent> coinUiParent;
    Ref<GlobalBool> useRewardManager;
    Ref<CoinUI> coinUITemplate;
    Ref<Coin3D> coin3DTemplate;
    Ref<SceneObject> coinDestination;
    Ref<TXGameEvent> onUpdateCoinTotal;

    static void DOCollectCoin();
    /// The level's coins; 0 without a manager.
    static int CoinsEarned();
    /// Pays first what is still owed of the level's coins.
    static void ForceCoinsEarned(int forcedValue);
    /// The level's coins, owed from the win on, for a payer to take over, so that they are paid once: whatever is
    /// left of them when the scene changes or the game is saved is paid then. Empty without a manager.
    static PendingCredit TakeLevelCoins();

    /// Flies coins, made under `parent`, to `targetT`, and calls back when they have landed. With `addToCurrency` they
    /// are the level's coins, and are paid as they land, and the rest at once if the flight is cut short, the scene
    /// changes or the game is saved; without, `fakeAmount` of them fly for show. They appear around `startT` with
    /// `forceStartPos`, and in the middle of the screen without. A flight under way is cut short.
    static void SpawnUICoins(const Ref<SceneObject>& startT, const Ref<SceneObject>& targetT,
                             const Ref<SceneObject>& parent, Action callback, bool forceStartPos, bool addToCurrency,
                             int fakeAmount);
    /// Cuts the flight short, which pays what it still owes and calls back, and pays what is still owed of the level's
    /// coins before it clears their count.
    static void CancelCurrentAnim();
    /// Both of the above, for a caller that pays `amount` itself.
    static void FlyForShow(const Ref<SceneObject>& startT, const Ref<SceneObject>& targetT, int amount);
    /// Whether a flight that pays is under way.
    static bool IsPlaying();

    static Ref<Coin3D> SpawnCoin(Vector3 position, Quaternion rotation, const Ref<SceneObject>& container);
    /// The point of the canvas that lies over a point of the world.
    static Vector3 worldToUISpace(const Canvas& parentCanvas, Vector3 worldPos);
    /// The point of the world that lies behind `coinDestination`, `zDist` farther from the camera than `object`.
    static Vector3 GetEndPosCoin(const SceneObject& object, float zDist);

    void StartStep() override;

    void OnCollectCoin() const;
    /// A won level's coins are owed from then on.
    void OnLevelCompleted(int level, bool success, int score);
    /// Multiplies the level's coins, and what is owed of them; they are owed from then on if they were not yet.
    void OnClickedClaimCoin(int mult);
    void OnTemporaryEventsRefreshed(TemporaryEventType type, bool firstShow);
    void OnMainSceneWillBeReloaded();

private:
    struct Flight {
        std::vector<Ref<CoinUI>> coins;
        Ref<SceneObject> target;
        Action callback;
        bool addToCurrency = false;
        PendingCredit credit;
        int paidPerCoin = 0;
        int coinsPopped = 0;
        RoutineHandle routine;
    };

    static bool CanCount() { return instance && instance->coinUiParent; }

    void MigrateOldBalance() const;
    void CountCoins(int more) const;
    void SettleLevelCoins();
    void Launch(const SceneObject& start, const Ref<SceneObject>& parent, int amount, bool forceStartPos);
    void AnimCoin(const Ref<CoinUI>& coin, const SceneObject& start, const Ref<SceneObject>& parent,
                  bool forceStartPos);
    void CallbackAnimScale();
    Routine COSpawnDiamondUI();
    void TakeOff();
    bool HasLanded() const;
    void OnCoinLanded(const Ref<CoinUI>& coin);
    /// Pays what is still owed, and calls back.
    void EndFlight();

    Flight flight;
    /// The level's coins from the win on, until a payer takes them over: it may find them paid already.
    std::optional<PendingCredit> levelCoins;
    bool _doubleCoins = false;
};

}  // namespace Zelmor
