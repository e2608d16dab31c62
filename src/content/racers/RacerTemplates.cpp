/*
 * Builds the templates from which players and opponents are made. Both go through CreateRacer,
 * which tunes the racer, then adds the body, the figure and the back pack, and finally connects
 * the animation and update events. The order is fixed, since each step stores on the racer what a
 * later one reads. CreatePlayerTemplate then adds what only the player has: upgrade sparkles, two
 * more listeners and smileys.
 */
#include "content/racers/RacerTemplates.h"

#include "content/Authored.h"
#include "content/Create.h"
#include "content/Listen.h"
#include "content/framework/FlowChannels.h"
#include "content/progression/Progression.h"
#include "content/race/RaceAssets.h"
#include "content/race/RaceValues.h"
#include "content/racers/RacerAnimations.h"
#include "content/racers/RacerGear.h"
#include "content/racers/figure/FigureClips.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "race/props/JetpackForLadder.h"
#include "race/racers/Opponent.h"
#include "race/racers/Player.h"
#include "race/racers/PlayerOnContact.h"

namespace Zelmor {
namespace {

const Vector3 kCastCenter{0, 1.4F, 0};  // any lower, and racers perch on the corners of ledges
constexpr float kSkinDepth = 0.02F;     // the body reaches past the cast capsule, or it would touch nothing

// The racer refers to the value assets themselves and copies no numbers out of them, so player and
// opponents run on the same tuning.
void Tune(PlayerBase& racer) {
    const auto& values = Authored<RaceValues>();
    racer.runSpeed = values.runSpeed;
    racer.runJumpSpeed = values.runJumpSpeed;
    racer.forceOnFall = values.forceOnFall;
    racer.gravity = values.gravity;
    racer.runLerp = values.runLerp;
    racer.rotationLerp = values.rotationLerp;
    racer.ladderRotation = values.ladderRotation;
    racer.ladderFallingRotation = values.ladderFallingRotation;
    racer.CollisionCenter = kCastCenter;
}

void AddBody(PlayerBase& racer) {
    const Ref<SceneObject> body = racer.Owner().CreateChild("Body");
    body->SetLayer(Layers::Player);
    body->tag = Tags::Player;
    racer.playerTransform = body;
    racer.playerRigidBody = body->AddComponent<Rigidbody>();
    racer.playerRigidBody->SetKinematic(true);
    // The height grows at both ends, from 2 to 2.04, to match the 0.02 added to the radius.
    racer.collider = body->AddComponent<CapsuleCollider>(racer.capsuleRadius + kSkinDepth, 2 * (1 + kSkinDepth), kUp);
    body->AddComponent<PlayerOnContact>();
}

// Needs the body from AddBody as the figure's parent. It leaves the pack's anchor for AddBackPack
// and the animator for the event hooks in CreateRacer.
void AddFigure(PlayerBase& racer, const FigureLook& look) {
    const RacerFigure figure = BuildFigure(racer.playerTransform, look);
    racer.animationTransform = figure.model;
    racer.animator = figure.animator;
    racer.playerRenderer = figure.renderer;
    racer.transformForBackPack = figure.packAnchor;

    racer.animationManager = AddAnimationManager(racer.Owner(), figure.animator);

    // The component goes on the parent of the carry anchor, so the figure must not have that
    // anchor at its root.
    const auto hands = figure.carryAnchor->Parent()->AddComponent<IKHands>();
    hands->leftHand = figure.leftGrip;
    hands->rightHand = figure.rightGrip;
    hands->head = figure.gazeTarget;
    hands->backpackPosition = figure.carryAnchor;
}

// Racer has to offer the members of PlayerBase and a DoUpdate of its own, which is bound by its
// exact type.
template <class Racer>
Ref<Racer> CreateRacer(std::string name, const FigureLook& look, const Ref<GlobalFloat>& upgradeSpeed) {
    const Ref<Racer> racer = SceneObject::CreateTemplate(std::move(name))->AddComponent<Racer>();
    racer->upgradeSpeed = upgradeSpeed;
    Tune(*racer);
    AddBody(*racer);
    AddFigure(*racer, look);
    AddBackPack(*racer);
    // The clips' events switch the jets on and off. AddBackPack has to run before this, because it
    // sets `jetpackForLadder`.
    racer->animator->On(FigureClips::kRideStarts).Add(racer->jetpackForLadder, &JetpackForLadder::StartParticles);
    racer->animator->On(FigureClips::kRunStarts).Add(racer->jetpackForLadder, &JetpackForLadder::StopParticles);
    Listen(racer->Owner(), Authored<FlowChannels>().updateBool).Add(racer, &Racer::DoUpdate);
    return racer;
}

}  // namespace

Ref<Player> CreatePlayerTemplate(std::string name, FigureLook look) {
    // The look is passed by value, so filling in the suit here leaves the caller's copy unchanged.
    // A suit that is already set is kept.
    if (!look.suit) look.suit = Authored<RaceMaterials>().player;
    const auto& values = Authored<RaceValues>();
    const Ref<Player> player = CreateRacer<Player>(std::move(name), look, values.playerUpgradeSpeed);
    // Two separate fountains, told apart by colour, so each kind of upgrade can play its own.
    player->particleUpgradeSpeed = AddUpgradeSparkles(*player->playerTransform, Color::Hex(0x5CE1FF));
    player->particleUpgradeOfflineEarnings = AddUpgradeSparkles(*player->playerTransform, Color::Hex(0xFFD23C));
    Listen(player->Owner(), Authored<FlowChannels>().levelCompletedEvent).Add(player, &Player::OnLevelCompleted);
    Listen(player->Owner(), values.upgradeBought).Add(player, &Player::OnUpgradeCompetence);
    AddSmileys(*player->playerTransform);
    return player;
}

Ref<Opponent> CreateOpponentTemplate() {
    // The opponent gets a suit material of its own, so colouring it does not touch the player's.
    return CreateRacer<Opponent>("Opponent", {.suit = Material::Lit()}, Authored<RaceValues>().opponentUpgradeSpeed);
}

}  // namespace Zelmor
