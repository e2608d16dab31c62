#pragma once

#include <string>

#include "curves/bezier/BezierPoint.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "framework/utilities/Layers.h"
#include "framework/values/GlobalValues.h"
#include "race/planks/LadderStore.h"
#include "race/racers/RacerHands.h"
#include "race/racers/RacerState.h"

namespace Zelmor {

class AnimationManager;
class Animator;
class BackPack;
struct CastHit;
class JetpackForLadder;
class Level;
class MainCameraParent;
class Portion;
class Renderer;
class Rigidbody;
class Stick;

/// What every racer shares. A racer does not steer: its root follows the track by distance, and its body, a child of
/// the root, carries the lane and the height that gravity and ladders give it.
class PlayerBase : public Component {
public:
    /// The racer whose body this is; empty for any collider that is not on the Player layer.
    static Ref<PlayerBase> Of(const Collider& collider);

    Ref<GlobalFloat> upgradeSpeed;
    Ref<GlobalFloat> runSpeed;               // units a second
    Ref<GlobalFloat> runJumpSpeed;           // from the first rung until the next landing
    Ref<GlobalFloat> forceOnFall;            // in the air otherwise, once a ladder has been dropped
    Ref<GlobalFloat> runLerp;                // per frame
    Ref<GlobalFloat> rotationLerp;           // per frame
    Ref<GlobalFloat> gravity;                // negative pulls down
    Ref<GlobalFloat> ladderRotation;         // a new ladder's tilt
    Ref<GlobalFloat> ladderFallingRotation;  // the same, for a ladder that goes on leaning as it grows
    /// Follow the path's whole rotation, and turn the world's gravity with it; otherwise its yaw only.
    bool changeGravity = true;
    float playerYRotationLerp = 0.1F;
    float minimumFloorDistanceFalling = 0.5F;
    Vector3 CollisionCenter{0, 1, 0};
    float capsuleHeight = 1;
    float capsuleRadius = 0.5F;
    float originalCastDist = 2;
    float overlapRadius = 0.1F;

    Ref<SceneObject> playerTransform;  // the body
    Ref<SceneObject> animationTransform;
    Ref<SceneObject> transformForBackPack;
    Ref<Renderer> playerRenderer;
    Ref<Rigidbody> playerRigidBody;
    Ref<Collider> collider;
    Ref<Animator> animator;
    Ref<BackPack> backPack;
    Ref<AnimationManager> animationManager;
    Ref<JetpackForLadder> jetpackForLadder;

    // The race so far, as the track's props and the finish read and change it.
    PLAYER_STATE playerState = PLAYER_STATE::WAIT;
    float totalDistance = 0;
    float currentSpeed = 0;           // distance per frame
    Vector3 playerOffsetPos = kZero;  // of the body, from its lane
    Vector3 playerVelocity = kZero;   // of that offset
    bool isGrounded = true;
    bool forceRun = false;        // an opponent climbs whatever lies ahead
    bool forceTouchDown = false;  // the racer climbs without a finger
    bool hasEnteredFinishingLine = false;
    bool isWinner = false;  // the first to reach the level's end
    bool won = false;       // has reached a score stair
    CollisionInfo forwardCollision;
    CollisionInfo downCollision;
    CollisionInfo upCollision;
    Ref<Level> level;
    Ref<Stick> currentStick;  // the ladder that is falling

    /// Puts the racer at the start of its track. Only an opponent has a `newMaterial`, only the player a `rig`.
    virtual void Init(bool isPlayer, const Ref<Level>& track, int playersCount, const MaterialPtr& newMaterial,
                      const Ref<MainCameraParent>& rig);
    virtual void StartPlayer();
    void StartStep() override;
    /// For good: a racer is never started again.
    virtual void StopPlayer(bool die);
    virtual void DoUpdate(bool gameHasStarted);
    virtual void DoCollisionWith(int layer, float bumpForce, float slowDown);
    /// The racer dies.
    virtual void PrepareGameOver(const std::string& why);
    /// A push, y lifting and z forward, that goes from one force to the other and then ends.
    virtual void Boost(Vector3 forceStart, Vector3 forceEnd, float duration, bool longCongrats);

    bool GetIsPlayer() const { return _isPlayer; }
    /// Up a ladder, in units a second; the speed upgrade raises the player's.
    float ClimbSpeed() const { return upSpeed; }
    /// From `Init` until `StopPlayer`.
    bool IsActive() const { return isActive; }
    void SetPose(RacerPose pose) const;
    /// Stands where the other racer stands.
    void TakePoseOf(const PlayerBase& other);
    void SetPlayerXOffset(float x);
    Vector3 PlayerLaneOffset() const { return playerLaneOffset; }
    /// Lets an opponent see walls the earlier the higher its id, so that a pack does not climb in step.
    void UpdatePlayerReactionObstacle(int playerID, int numberOfOpponents);

    /// One climbing step; the first starts a ladder.
    void PlayerMoveUp();
    /// Ends a climb, if there is one: the ladder falls, or breaks at once.
    void StopMoveUp(bool breakStick);
    /// Ends a climb without a fall.
    void DeactivateBackpack();
    /// Breaks the ladder that is falling, if there is one.
    void BreakCurrentStick();
    /// Leaves the ladder that is falling, if there is one, to fall and break on its own.
    void LetGoOfStick();
    void StickBroken();
    /// Whether its ladders burst on release instead of tipping.
    bool BreaksLadderAtOnce() const;
    /// The latest ladder, which stays here when it has broken.
    const Ladder& CurrentLadder() const { return ladder; }

    /// Moves the root to the path point nearest to the body, which stays where it is, and runs on from there.
    void MovePlayerBackOnPath();
    /// Remembers the point of the track where the flight now starting sets the racer down.
    void TakeOff(const BezierPoint& arrival) { flightArrival = arrival; }
    /// Ends that flight, which has carried the root to its point, and runs on from there.
    void EndFlight();

protected:
    bool IsRacing() const { return isActive && playerStarted; }
    /// Lets go of the ladder as a lifted finger does. Answers its rungs the first time for each ladder, otherwise 0.
    int ReleaseLadder(float boostStrength);

    Ref<MainCameraParent> cameraParent;
    float speedCoef = 1;
    bool playerStarted = false;
    bool TouchDown = false;  // a finger is held, or an opponent holds

    /// Keeps the height offset true across a step between two portions.
    virtual void CheckFloorDistance();

private:
    void DrawClimbSpeed();
    void Celebrate();
    /// From now on the pack moves with the figure's back instead of trailing it.
    void StrapBackPack();
    std::string DeathReason() const;

    void StepState();
    void StepWaiting();
    float TargetSpeed() const;
    void Run();
    void HoldAtObstacle();
    void MoveOffset();
    void Land();
    /// Dies off the track, and leaves the camera behind.
    void Perish();
    void PlaceRootOnPath();
    void JumpRootTo(const BezierPoint& point);
    void UpdateRotation();
    void UpdatePlayerTransform();
    void ResumeRunning();

    void CheckForwardCollisions();
    void CheckForObstacles();
    void CastForward(Vector3 centre);
    void CastDown(Vector3 centre);
    void TouchFloor();
    void CastUp(Vector3 centre);
    bool HoldsPlanksInArms() const;
    float ClearanceBefore(const CastHit& hit) const;
    bool IsObstacleWithin(float distance) const;

    void StartLadder();
    void ClimbLadder(float speed);
    void CheckMoveUpCollisions();
    void EndLadderBuilding();
    void BoostByLadder(float strength);

    bool _isPlayer = false;
    bool isActive = false;
    bool isJumping = false;
    float upSpeed = 1;
    Vector3 playerLaneOffset = kZero;
    Vector3 boostVector = kZero;
    Tween boostTween;
    RacerHands hands;

    BezierPoint _bezierPoint;
    BezierPoint flightArrival;
    int currentPortionIndex = 0;
    int prevPortionIndex = 0;

    float _globalRadius = 0;
    bool obstacleInSight = false;
    Vector3 _savedPos = kZero;  // where that obstacle was last measured
    int _savedDist = 0;         // and how far it had moved by then, in hundredths

    LadderStore ladders;
    Ladder ladder;
    bool _firstLadder = false;  // a rung has been laid
    bool _backPackActive = false;
    bool _backPackReleasing = false;
};

}  // namespace Zelmor
