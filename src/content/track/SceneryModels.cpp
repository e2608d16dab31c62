/*
 * Models the pieces of scenery in code and returns them by name. Most are put together in a
 * Sketch, which sorts shapes into a part with fixed colours and a part that takes the level's
 * tint, and offers shores, trees and turrets to share. The sailboat and the cloud need just one
 * part and fill it directly. Shapes are centred on their position, so one that stands on something
 * is raised by half its height.
 */
#include "content/track/SceneryModels.h"

#include "engine/geometry/MeshBuilder.h"
#include "engine/geometry/Primitives.h"

namespace Zelmor {
namespace {

constexpr Color kSand = Color::Hex(0xFFE7B0);
constexpr Color kSurf = Color::Hex(0xEFFCFF);
constexpr Color kBark = Color::Hex(0xB07A4E);
constexpr Color kStone = Color::Hex(0xFFF6EA);
constexpr Color kRock = Color::Hex(0xC9B8C8);
constexpr Color kRed = Color::Hex(0xFF6262);
constexpr Color kWindow = Color::Hex(0x6B78B8);
// A grey and not a green, because the tint material brings the hue; trees come out a little darker
// than the white lawns.
constexpr Color kFoliage = kWhite.Shaded(0.82F);

/// The two meshes of a model while it is put together.
struct Sketch {
    MeshBuilder painted;
    MeshBuilder tinted;

    SceneryModel Build() const { return {.painted = painted.Build(), .tinted = tinted.Build()}; }

    /// A beach in a ring of surf, under a lawn whose top is at y = 1.2.
    void AddShore(Vector3 at, float radius) {
        painted.Add(Primitives::Disc(radius + 1.5F, 14), {.at = at + kUp * 0.12F, .color = kSurf})
            .Add(Primitives::TaperedCylinder(radius + 0.9F, radius, 0.6F, 14), {.at = at + kUp * 0.3F, .color = kSand});
        // The lawn runs from 0.5 to 1.2, so its foot is sunk into the sand, which ends at 0.6.
        // Trees and domes are placed at 1.1 to root them in it.
        tinted.Add(Primitives::TaperedCylinder(radius - 0.6F, radius - 1, 0.7F, 14), {.at = at + kUp * 0.85F});
    }

    void AddRoundTree(Vector3 at, float size) {
        painted.Add(Primitives::Cylinder(0.2F * size, 1.6F * size, 5), {.at = at + kUp * 0.8F * size, .color = kBark});
        // The crown spans 1.1 to 3.1 times the size and swallows the top of the trunk, which ends
        // at 1.6.
        tinted.Add(Primitives::Sphere(size, 8), {.at = at + kUp * 2.1F * size, .color = kFoliage});
    }

    void AddFir(Vector3 at, float size) {
        // The lower cone ends at twice the size and the upper one starts at 1.2 times, so they
        // overlap into one tree 2.8 times the size high.
        tinted.Add(Primitives::Cone(size, 2 * size, 7), {.at = at + kUp * size, .color = kFoliage})
            .Add(Primitives::Cone(0.75F * size, 1.6F * size, 7), {.at = at + kUp * 2.0F * size, .color = kFoliage});
    }

    void AddTurret(Vector3 at, float radius, float height) {
        painted.Add(Primitives::Cylinder(radius, height, 10), {.at = at + kUp * height / 2.0F, .color = kStone})
            .Add(Primitives::Cylinder(radius * 1.2F, 1.2F, 10), {.at = at + kUp * height, .color = kStone});
        // Two boxes crossed at right angles make four windows. Each is a little longer than the
        // turret is wide, so at a radius of 2 it shows 0.04 at either end.
        for (const float yaw : {0.0F, 90.0F}) {
            painted.Add(Primitives::Box({0.6F, 1.3F, 2.04F * radius}),
                        {.at = at + kUp * (height - 2.4F), .turn = kUp * yaw, .color = kWindow});
        }
        // The roof starts at the top of the parapet, 0.6 above the height. A turret of radius 2
        // and height 15 has a roof from 15.6 to 20.8.
        tinted.Add(Primitives::Cone(radius * 1.45F, radius * 2.6F, 10),
                   {.at = at + kUp * (height + 0.6F + radius * 1.3F)});
    }
};

SceneryModel Island() {
    Sketch island;
    island.AddShore(kZero, 5);
    // The two shores overlap. Setting this one 0.04 lower keeps their flat surfaces out of the
    // same plane, where they would flicker.
    island.AddShore({4.5F, -0.04F, 2.5F}, 3);
    island.tinted.Add(Primitives::Dome(2.6F, 10), {.at = {-0.8F, 1.1F, 0.6F}, .scale = {1, 0.75F, 1}});
    island.AddRoundTree({2, 1.1F, -1.8F}, 1.2F);
    island.AddRoundTree({4.8F, 1.1F, 2.6F}, 0.9F);
    return island.Build();
}

SceneryModel Islet() {
    Sketch islet;
    islet.AddShore(kZero, 2.8F);
    islet.AddFir({0.5F, 1.1F, 0.3F}, 1.2F);
    islet.AddFir({-0.9F, 1.1F, -0.6F}, 0.8F);
    return islet.Build();
}

SceneryModel Sailboat() {
    return {.painted = MeshBuilder()
                           .Add(Primitives::Disc(1.2F, 10), {.at = kUp * 0.1F, .scale = {2.1F, 1, 1}, .color = kSurf})
                           .Add(Primitives::TaperedCylinder(0.6F, 0.85F, 0.7F, 8),
                                {.at = kUp * 0.35F, .scale = {2.3F, 1, 1}, .color = kRed})
                           .Add(Primitives::Extrude({{-1.6F, 1}, {0.1F, 1}, {0.1F, 4.2F}}, 0.1F))
                           .Add(Primitives::Extrude({{0.3F, 1}, {1.6F, 1}, {0.3F, 3.4F}}, 0.1F), {.color = kSand})
                           .Build()};
}

SceneryModel Lighthouse() {
    constexpr int kBands = 5;
    Sketch model;
    model.AddShore(kZero, 4);
    for (int band = 0; band < kBands; ++band) {
        const auto index = static_cast<float>(band);
        // The upper radius of a band equals the lower radius of the next, 1.84 between the first
        // two, and the centres are one band height apart, so the tower tapers without steps. It
        // runs from 1.1, inside the lawn, to 14.1, where the gallery covers the joint.
        model.painted.Add(Primitives::TaperedCylinder(2 - 0.16F * index, 1.84F - 0.16F * index, 2.6F, 10),
                          {.at = kUp * (2.4F + 2.6F * index), .color = band % 2 == 0 ? kStone : kRed});
    }
    model.painted.Add(Primitives::Cylinder(1.7F, 0.4F, 10), {.at = kUp * 14.2F, .color = kWindow})
        .Add(Primitives::Cylinder(0.9F, 1.6F, 8), {.at = kUp * 15.1F, .color = Color::Hex(0xFFE36B)})
        .Add(Primitives::Cone(1.4F, 1.5F, 10), {.at = kUp * 16.6F, .color = kRed});
    return model.Build();
}

SceneryModel Castle() {
    Sketch castle;
    castle.AddShore(kZero, 6);
    castle.AddTurret({-1, 1, 0}, 2, 15);
    castle.AddTurret({2.4F, 1, 1}, 1.3F, 9);
    castle.AddRoundTree({1.5F, 1.1F, -3.2F}, 1);
    return castle.Build();
}

SceneryModel Peak() {
    Sketch peak;
    // The white cap starts at 12.05, where the rock's radius is about 2.31. At 2.5 it is wide
    // enough to cover the rock, and its tip at 18.15 hides the rock's at 18. Facet is called while
    // the mesh holds the rock and cap alone, before the shore goes in.
    peak.painted.Add(Primitives::Cone(7, 18, 6), {.at = kUp * 9.0F, .color = kRock})
        .Add(Primitives::Cone(4.5F, 10, 5), {.at = {4.2F, 5, 1.5F}, .color = kRock.Shaded(0.94F)})
        .Add(Primitives::Cone(2.5F, 6.1F, 6), {.at = kUp * 15.1F})
        .Facet();
    peak.AddShore(kZero, 9.5F);
    peak.AddFir({-4.5F, 1.1F, -5.5F}, 1.3F);
    peak.AddFir({2.5F, 1.1F, -7}, 1);
    return peak.Build();
}

SceneryModel Balloon() {
    Sketch balloon;
    balloon.tinted.Add(
        Primitives::Lathe({{0.5F, 1.6F}, {1.9F, 3.4F}, {2.4F, 4.8F}, {2, 6.2F}, {1.1F, 7}, {0, 7.25F}}, 10));
    // The band follows the envelope a little farther out: 2.46 against 2.4 at the widest point. If
    // the envelope's profile changes, this one must change with it or it will sink in.
    balloon.painted.Add(Primitives::Lathe({{2.2F, 4.1F}, {2.46F, 4.8F}, {2.27F, 5.5F}}, 10), {.color = kStone})
        .Add(Primitives::Box({0.9F, 0.7F, 0.9F}), {.at = kUp * 0.35F, .color = kBark})
        .AddPair(Primitives::Box({0.07F, 1.1F, 0.07F}), {.at = {0.42F, 1.2F, 0}, .color = kBark});
    return balloon.Build();
}

SceneryModel FloatingIsland() {
    Sketch island;
    island.painted.Add(Primitives::Cone(4.2F, 6, 7), {.at = -kUp * 3.0F, .turn = {180, 0, 0}, .color = kRock}).Facet();
    // Turned over like the rock below it so that the corners of the two seven-sided shapes line
    // up. Its top is at 0.7, and the trees are rooted 0.1 beneath that.
    island.tinted.Add(Primitives::Cylinder(4.4F, 0.8F, 7), {.at = kUp * 0.3F, .turn = {180, 0, 0}});
    island.AddRoundTree({1.2F, 0.6F, -1}, 1.3F);
    island.AddFir({-1.6F, 0.6F, 1}, 1.1F);
    return island.Build();
}

SceneryModel Skyscraper() {
    constexpr int kFloors = 9;
    Sketch tower;
    // The tower goes down to -40, so a layer may raise it by as much before its foot leaves the
    // level of the sea. Its top is at 20, where the roof block begins.
    tower.tinted.Add(Primitives::Box({6, 60, 6}), {.at = -kUp * 10.0F})
        .Add(Primitives::Box({3.6F, 2, 3.6F}), {.at = kUp * 21.0F});
    for (int floor = 0; floor < kFloors; ++floor) {
        // The bands stand 0.075 out from each wall. They are 2.6 apart, from 18 down to -2.8;
        // below that the tower is plain.
        tower.painted.Add(Primitives::Box({6.15F, 0.9F, 6.15F}),
                          {.at = kUp * (18 - 2.6F * static_cast<float>(floor)), .color = kSurf});
    }
    return tower.Build();
}

SceneryModel Cloud() {
    MeshBuilder cloud;
    for (const glm::vec4& puff : {glm::vec4{0, 0, 0, 3},
                                  {3.2F, 0, 0.6F, 2.2F},
                                  {-3.1F, 0, -0.4F, 2},
                                  {0.6F, 0, -2.2F, 1.8F},
                                  {5.2F, 0, 0, 1.3F}}) {
        // The fourth number is the puff's radius. Raising each puff by 0.4 of it evens out the
        // underside: a radius of 3 reaches down to -0.96 and one of 1.3 to about -0.42.
        cloud.Add(Primitives::Sphere(puff.w, 9), {.at = Vector3(puff) + kUp * puff.w * 0.4F, .scale = {1, 0.72F, 1}});
    }
    return {.misty = cloud.Build()};
}

}  // namespace

std::map<std::string, SceneryModel> CreateSceneryModels() {
    // The scenery data refers to models by these names, and a name that is not here is rejected
    // when a piece is dressed.
    return {{"island", Island()},         {"islet", Islet()},
            {"sailboat", Sailboat()},     {"lighthouse", Lighthouse()},
            {"castle", Castle()},         {"peak", Peak()},
            {"balloon", Balloon()},       {"floatingIsland", FloatingIsland()},
            {"skyscraper", Skyscraper()}, {"cloud", Cloud()}};
}

}  // namespace Zelmor
