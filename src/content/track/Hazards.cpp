/*
 * Places the hazards of a course: gaps, spikes, crate stacks and bridges of loose boards. An Add
 * function takes a PropSite for its portion, course and extent, then combines meshes from
 * HazardArt with the layers, colliders and components that give them their behaviour. Gaps and
 * spikes share AddOpponentJump, which sets up a zone for opponents at the start of the span. Gaps
 * also get a kill zone below the deck.
 */
#include "content/Authored.h"
#include "content/race/RaceAssets.h"
#include "content/track/Props.h"
#include "content/track/Tiles.h"
#include "engine/geometry/MeshBuilder.h"
#include "engine/geometry/Primitives.h"
#include "engine/physics/Rigidbody.h"
#include "framework/utilities/Layers.h"
#include "race/hazards/BridgeFallingPart.h"
#include "race/hazards/ChangeCenterOfMass.h"
#include "race/hazards/Obstacle.h"
#include "race/props/DangerActivation.h"
#include "race/props/Respawner.h"
#include "race/props/RigidbodyActivation.h"
#include "race/track/ForceOpponentJump.h"
#include "race/track/ObjectSplineSettings.h"

namespace Zelmor {
namespace {

constexpr float kCrateSize = 0.6F;
const Vector3 kBoardSize{0.96F, 0.25F, 0.92F};  // its width is a share of the lane's
constexpr Color kWarningYellow = Color::Hex(0xFFD21F);
constexpr Color kWarningInk = Color::Hex(0x3B3654);

MeshPtr SpikeRow() {
    MeshBuilder row;
    row.Add(Primitives::Box({1, 0.14F, 0.94F}), {.at = {0, 0.07F, 0}, .color = kWhite.Shaded(0.35F)});
    for (const float across : {-0.345F, -0.115F, 0.115F, 0.345F}) {
        // A spike is 0.7 high and centred at 0.49, so it stands right on the 0.14 base. Squashed
        // to 0.2 deep and set 0.23 apart, the four leave narrow slits between them.
        row.Add(Primitives::Cone(0.5F, 0.7F, 6), {.at = {0, 0.49F, across}, .scale = {0.8F, 1, 0.2F}});
    }
    return row.Facet().Build();
}

/// Slanting stripes, painted on the deck just before its edge.
MeshPtr WarningStripes() {
    constexpr int kStripes = 9;
    constexpr float kHalfWidth = 1.4F;
    const auto corner = [&](int stripe, float slant, float z) {
        // Stripes are 2.8 / 8 = 0.35 wide, and the slant shifts the rear end left by one width.
        // Stripe 1 runs from -1.05 to -0.7 at the edge, but from -1.4 to -1.05 at z -0.6.
        const float x = Lerp(-kHalfWidth, kHalfWidth, (static_cast<float>(stripe) - slant) / (kStripes - 1));
        // Lifted slightly off the deck, so that the paint doesn't flicker against it.
        return Vector3(x, 0.015F, z);
    };
    MeshBuilder paint;
    for (int stripe = 0; stripe < kStripes; ++stripe) {
        paint.AddQuad(corner(stripe, 1, -0.6F), corner(stripe, 0, 0), corner(stripe + 1, 0, 0),
                      corner(stripe + 1, 1, -0.6F), stripe % 2 == 0 ? kWarningYellow : kWarningInk);
    }
    return paint.Build();
}

MeshPtr Crate() {
    // A little deeper than the crate, so the crossed braces stand 0.015 proud of its front and
    // back.
    const MeshPtr brace = Primitives::Box({0.7F, 0.11F, kCrateSize + 0.03F});
    return MeshBuilder()
        .Add(Primitives::RoundedBox(Vector3(kCrateSize), 0.04F), {.color = Color::Hex(0xD99550)})
        .AddPair(brace, {.turn = {0, 0, 45}, .color = Color::Hex(0xF5C98A)})
        .Build();
}

MeshPtr BridgeBoard() {
    return MeshBuilder()
        .Add(Primitives::RoundedBox(kBoardSize, 0.03F), {.color = Color::Hex(0xD99A5B)})
        .AddPair(Primitives::Box({0.07F, 0.28F, 0.95F}), {.at = {0.36F, 0, 0}, .color = Color::Hex(0x9A6238)})
        .Build();
}

struct HazardArt {
    Ref<SceneObject> spikes = CreateTileTemplate(SpikeRow(), Authored<RaceMaterials>().danger);
    Ref<SceneObject> stripes = CreateTileTemplate(WarningStripes(), Material::Lit());
    MeshPtr crate = Crate();
    MeshPtr board = BridgeBoard();
};

/// Keeps an opponent climbing until its ladder is long enough to fall across the span.
Ref<SceneObject> AddOpponentJump(const PropSite& site, Span span) {
    constexpr float kZoneLength = 3;  // a leaning ladder leaves it by the top
    // Centred half its length past the start, so the zone begins exactly where the span does.
    const auto zone = site.AddInLane("Opponent Jump", span.from + kZoneLength / 2);
    // Relies on AddInLane having put an ObjectSplineSettings on the object.
    zone->GetComponent<ObjectSplineSettings>()->onlyForOpponent = true;
    const auto jump = zone->AddComponent<ForceOpponentJump>();
    // The height grows with half the span: a gap of 4 gives 3.5, a gap of 8 gives 5.5.
    jump->collider = AddZone(*zone, {0.3F, 1.5F + span.Length() / 2, kZoneLength});
    jump->forceJump = true;
    return zone;
}

/// Kills a racer that drops into the span, before it falls out of sight. Its top stays below where a landing racer
/// dips.
void AddKillZone(const PropSite& site, Span span) {
    constexpr float kTop = -0.8F;
    constexpr float kDepth = 6;
    const auto zone = site.AddInLane("Kill Zone", span.from + span.Length() / 2);
    zone->SetLayer(Layers::Respawner);
    // The box hangs from its top: centred at -3.8, it covers -6.8 to -0.8.
    zone->AddComponent<BoxCollider>(Vector3(1.2F, kDepth, span.Length()), kUp * (kTop - kDepth / 2))->SetTrigger(true);
    zone->AddComponent<Respawner>();
}

}  // namespace

void AddGap(const PropSite& site) {
    // The stripes are modelled from z -0.6 to 0, so placed at the gap's start they end right on
    // its edge.
    AddTrimming(site.portion, site.course, site.At(), Authored<HazardArt>().stripes);
    AddOpponentJump(site, site.Extent());
    AddKillZone(site, site.Extent());
}

void AddSpikes(const PropSite& site) {
    const auto tiler =
        AddTiles(site.portion, "Spikes", site.course.Nodes(site.Extent()),
                 {.templates = {Authored<HazardArt>().spikes}, .layer = Layers::Danger, .tileLength = 0.7F});
    tiler->convexColliders = true;
    tiler->Owner().Parent()->AddComponent<DangerActivation>();

    constexpr float kMargin = 2;  // opponents see spikes, and start early
    // Spikes from 10 to 13 become a span of 8 to 15, so the zone starts at 8 and is 1.5 + 3.5 = 5
    // high.
    AddOpponentJump(site, {site.At() - kMargin, site.Extent().to + kMargin})->AddComponent<DangerActivation>();
}

void AddCrates(const PropSite& site) {
    const auto stack = site.AddInLane("Crates", site.At());
    stack->SetLayer(Layers::Obstacle);
    const auto obstacle = stack->AddComponent<Obstacle>();
    obstacle->bumpForce = -16;
    obstacle->slowDown = 1;  // it would count once for each crate touched
    const auto activation = stack->AddComponent<RigidbodyActivation>();
    // The stack's own body, separate from the ones that the crates get below.
    activation->rigidbody = stack->AddComponent<Rigidbody>();
    activation->hapticStrength = HAPTIC_STRENGTH::MEDIUM;
    activation->changeLayerTo = {Layers::Default};  // which a racer shoves aside
    // Places are in crate sizes, two crates, two more and one on top. A height of 0.5 rests the
    // lowest on the deck, and the uneven sideways values leave small gaps between neighbours. The
    // sideways value also shifts the centre of mass, so the top crate, at 0, is weighted straight
    // forward.
    for (const Vector2& place : {Vector2{-0.52F, 0.5F}, {0.52F, 0.5F}, {-0.5F, 1.5F}, {0.54F, 1.5F}, {0, 2.5F}}) {
        const auto crate = AddModel(*stack, "Crate", Authored<HazardArt>().crate, Vector3(place, 0) * kCrateSize);
        crate->AddComponent<BoxCollider>(Vector3(kCrateSize));
        crate->AddComponent<Rigidbody>();
        // Off balance, so that the stack topples forward and outward.
        crate->AddComponent<ChangeCenterOfMass>()->newCenterOfMass = Vector3(place.x, 0.5F, 1) * kCrateSize;
    }
}

void AddBridge(const PropSite& site) {
    const Span span = site.Extent();
    // About one board for each unit, rounded up: a span of 4.5 gets 5 boards, 0.9 apart. Rounding
    // up keeps the spacing at one unit or less.
    const int boards = CeilToInt(span.Length());
    for (int index = 0; index < boards; ++index) {
        // The half puts boards at the middle of their shares, so the first and last stay inside
        // the span.
        const float share = (static_cast<float>(index) + 0.5F) / static_cast<float>(boards);
        const auto place = site.AddInLane("Bridge", Lerp(span.from, span.to, share));
        // Lets the board stretch with the lane, as its width is given as a share of it.
        place->GetComponent<ObjectSplineSettings>()->dontScale = false;
        // Lowered by half its thickness, so that its top is level with the course.
        const auto board = AddModel(*place, "Board", Authored<HazardArt>().board, -kUp * kBoardSize.y / 2.0F);
        board->SetLayer(Layers::Ground);
        // One unit long, though the board is 0.92, so there is no hole to catch on between
        // neighbours.
        board->AddComponent<BoxCollider>(Vector3(kBoardSize.x, kBoardSize.y, 1));
        // Kinematic, so the board holds up with nothing beneath it until it is released.
        board->AddComponent<Rigidbody>()->SetKinematic(true);
        board->AddComponent<BridgeFallingPart>();
    }
}

}  // namespace Zelmor
