/*
 * Places what a racer picks up or rides: coins, diamonds, boost pads and jetpacks. An Add function
 * finds its spot through the PropSite, gives it a trigger zone and points the gameplay component
 * at the model it works with. The meshes are kept together in PickupArt. AddCoinModel is shared
 * with the chest's loose coins, so a change to the coin's look shows in both places.
 */
#include "content/Authored.h"
#include "content/coins/CoinChannels.h"
#include "content/racers/RacerGear.h"
#include "content/track/Props.h"
#include "engine/geometry/MeshBuilder.h"
#include "engine/geometry/Primitives.h"
#include "race/props/BoosterScript.h"
#include "race/props/DiamondContainer.h"
#include "race/props/Jetpack.h"
#include "race/props/NewCoin3D.h"
#include "ui/coins/Pickable.h"

namespace Zelmor {
namespace {

constexpr float kCoinSpacing = 1.5F;
constexpr float kCoinHeight = 0.9F;
const Vector3 kPadZone{0.8F, 1, 1};

MeshPtr GoldCoin() {
    // The outline starts and ends on the axis, which closes the disc: radius 0.5, 0.14 thick.
    // Turned by 90 degrees, it stands upright behind the star, which at 0.2 is thicker and so
    // shows past it.
    const MeshPtr blank = Primitives::Lathe({{0, -0.07F}, {0.5F, -0.07F}, {0.5F, 0.07F}, {0, 0.07F}}, 14);
    return MeshBuilder()
        .Add(blank, {.turn = {90, 0, 0}, .color = Color::Hex(0xFFB81A)})
        .Add(Primitives::Extrude(Primitives::StarOutline(5, 0.34F, 0.16F), 0.2F), {.color = Color::Hex(0xFFF08A)})
        .Build();
}

MaterialPtr Gleaming() {
    MaterialPtr material = Material::Lit(kWhite, 0.6F);
    // Emission is added whatever the lighting, so the gold doesn't go dull in shade.
    material->emission = Color::Hex(0x382808);
    return material;
}

MeshPtr BoostPad() {
    MeshBuilder pad;
    pad.Add(Primitives::RoundedBox({1.2F, 0.1F, 2.2F}, 0.04F), {.color = Color::Hex(0x1FCB6B)});
    for (const float z : {-0.65F, 0.0F, 0.65F}) {
        // The pair of turned bars meets in the middle as a chevron, repeated three times along the
        // pad.
        pad.AddPair(Primitives::Box({0.62F, 0.04F, 0.2F}),
                    {.at = {0.18F, 0.05F, z}, .turn = {0, 40, 0}, .color = Color::Hex(0xF4FF7A)});
    }
    return pad.Build();
}

MeshPtr Target() {
    // Smaller discs are thicker, 0.08, 0.11 and 0.14, so the inner rings show instead of being
    // buried in the outer one.
    return MeshBuilder()
        .Add(Primitives::Cylinder(0.66F, 0.08F, 18), {.color = Color::Hex(0x2F9BFF)})
        .Add(Primitives::Cylinder(0.46F, 0.11F, 18))
        .Add(Primitives::Cylinder(0.24F, 0.14F, 18), {.color = Color::Hex(0x2F9BFF)})
        .Build();
}

/// Its container makes it three times as high.
MeshPtr Gem() {
    return MeshBuilder()
        .Add(Primitives::Lathe({{0, -0.14F}, {0.42F, 0.03F}, {0.26F, 0.1F}, {0, 0.1F}}, 6),
             {.color = Color::Hex(0x6FE8FF)})
        .Facet()
        .Build();
}

struct PickupArt {
    MeshPtr coin = GoldCoin();
    MaterialPtr gold = Gleaming();
    MeshPtr boostPad = BoostPad();
    MeshPtr target = Target();
    MeshPtr jetpack = JetpackMesh();
    MeshPtr gem = Gem();
};

}  // namespace

Ref<SceneObject> AddCoinModel(SceneObject& parent) {
    const auto model = parent.CreateChild("Model");
    model->AddComponent<MeshRenderer>(Authored<PickupArt>().coin, Authored<PickupArt>().gold);
    return model;
}

void AddCoins(const PropSite& site) {
    const int count = ToInt(site.Size("count"));
    for (int index = 0; index < count; ++index) {
        // A row grows forward from the site: three coins at 10 stand at 10, 11.5 and 13. A count
        // of zero adds none.
        const auto object = site.AddForPlayer("Coin", site.At() + static_cast<float>(index) * kCoinSpacing);
        // Added to the position that AddForPlayer gave, since replacing it would lose the coin's
        // place on the course.
        object->SetLocalPosition(object->LocalPosition() + kUp * (site.data.FloatOr("height", 0) + kCoinHeight));
        object->SetLocalScale(0.85F);
        // The object is already raised to the coin's height, so the zone is centred on it.
        AddZone(*object, {0.5F, 1.2F, 0.6F})->SetCenter(kZero);
        const auto coin = object->AddComponent<NewCoin3D>();
        coin->coinTransform = AddCoinModel(*object);
        coin->onCollectCoinEvent = Authored<CoinChannels>().collectCoin;
        // Marks the second coin, the fourth and so on; a row of five has two marked, and its first
        // coin stays unmarked.
        coin->hideCoinOnABTestLessCoins = index % 2 == 1;
    }
}

void AddDiamond(const PropSite& site) {
    const auto place = site.AddForPlayer("Diamond", site.At());
    // The gem, its zone and the listener sit on the container, so they move as one, while the
    // raised rest point belongs to the place and stays put.
    const auto diamond = place->CreateChild("Container")->AddComponent<DiamondContainer>();
    diamond->Owner().AddComponent<Diamond>();
    diamond->parent = place->CreateChild("Rest", kUp * kCoinHeight);
    diamond->t = AddModel(diamond->Owner(), "Gem", Authored<PickupArt>().gem);
    diamond->col = AddZone(diamond->Owner(), {0.5F, 1.4F, 0.6F});
    diamond->Owner().AddComponent<DiamondCollisionListener>()->diamondContainer = diamond;
}

void AddBooster(const PropSite& site) {
    const auto booster = site.AddInLane("Booster", site.At())->AddComponent<BoosterScript>();
    AddZone(booster->Owner(), kPadZone);
    // The script and the zone are on the parent, so hiding the pad leaves them running.
    booster->objectToHide = AddModel(booster->Owner(), "Pad", Authored<PickupArt>().boostPad);
    booster->BoostPower = site.Size("power");
}

void AddJetpack(const PropSite& site) {
    const PickupArt& art = Authored<PickupArt>();
    // The extent is the flight: one from 10 to 40 puts the pad at 10 and the arrival at 40.
    const Span flight = site.Extent();
    const auto pad = site.AddInLane("Jetpack", flight.from);
    AddZone(*pad, kPadZone);
    AddModel(*pad, "Pad", art.target);
    const auto stand = pad->CreateChild("Stand", {0, 0.8F, 0.3F});
    // Enlarges the jetpack without touching the pad or its zone.
    stand->SetLocalScale(1.4F);

    const auto jetpack = pad->AddComponent<Jetpack>();
    jetpack->jetpackObject = AddModel(*stand, "Model", art.jetpack);
    // The arrival is an object of its own in the lane, and the jetpack finds it through this
    // reference.
    jetpack->arrival = site.AddInLane("Jetpack Arrival", flight.to)->AddComponent<JetpackArrival>();
}

}  // namespace Zelmor
