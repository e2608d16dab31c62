/*
 * Builds the parts of a toy figure from balls, rings, lathed outlines and one extruded shape.
 * Small pieces are placed on the face by angle and bring their own colours, while the larger parts
 * stay uncoloured but for the sole. Each part is laid out around its joint, so its size must agree
 * with the joint distances in the header.
 */
#include "content/racers/figure/FigureMeshes.h"

#include "content/racers/figure/RacerFigure.h"
#include "engine/geometry/MeshBuilder.h"
#include "engine/geometry/Primitives.h"

namespace Zelmor {
namespace {

using namespace Primitives;

constexpr Color kInk = Color::Hex(0x2B2140);
constexpr Color kBlush = Color::Hex(0xFF9C94);
constexpr Color kMouth = Color::Hex(0x8A2B3D);
constexpr Color kTongue = Color::Hex(0xFF7D8A);
constexpr Color kSole = Color::Hex(0x8C93AD);

// The face is a smaller ball that looks out of the hood, with a rim where the two cross.
constexpr float kFaceRadius = 0.44F;
const Vector3 kFaceCenter{0, 0, 0.12F};
const Vector3 kFacingForward{90, 0, 0};

/// A piece that lies on the face, with its z pointing out of it. The angles count to the right and upward.
MeshPiece OnFace(float yaw, float pitch, float lift, Vector3 scale, Color color) {
    // Turning by +x bows downward, so an upward pitch is negated. With no yaw, pitch or lift a
    // piece sits at z 0.12 + 0.44 = 0.56.
    const Vector3 turn(-pitch, yaw, 0);
    return {kFaceCenter + Euler(turn) * kForward * (kFaceRadius + lift), turn, scale, color};
}

/// Half a ball of radius 1 that bulges along z.
MeshPtr Button(int sides) {
    return MeshBuilder().Add(Dome(1, sides), {.turn = kFacingForward}).Build();
}

MeshPtr MakeEyes() {
    const MeshPtr glint = Button(6);
    MeshBuilder eyes;
    eyes.AddPair(Button(10), OnFace(22, 3, -0.012F, {0.062F, 0.092F, 0.035F}, kInk));
    // Not a mirrored pair: both glints shift 2 degrees to the same side, as from one light.
    for (const float yaw : {-22.0F, 22.0F})
        eyes.Add(glint, OnFace(yaw + 2, 7.5F, 0.014F, {0.024F, 0.028F, 0.01F}, kWhite));
    // Moves the origin to the eyes' own height, so that a blink, which scales y, closes them in
    // place.
    return MeshBuilder().Add(eyes.Build(), {.at = -FigureMeshes::kEyeLevel}).Build();
}

MeshPtr MakeSmile() {
    constexpr int kSteps = 6;
    // This point lets the upper lip sag between the corners; the seven after it follow the lower
    // half circle in steps of 30 degrees.
    std::vector<Vector2> outline{{0, -0.08F}};
    for (int step = 0; step <= kSteps; ++step) outline.emplace_back(Euler(0, 0, -180.0F * step / kSteps) * kRight);
    return MeshBuilder()
        .Add(Extrude(outline, 0.02F), OnFace(0, -14, -0.006F, {0.085F, 0.09F, 1}, kMouth))
        .Add(Button(6), OnFace(0, -22, 0.006F, {0.045F, 0.024F, 0.008F}, kTongue))
        .AddPair(Button(8), OnFace(38, -13, -0.008F, {0.07F, 0.048F, 0.014F}, kBlush))
        .Build();
}

MeshPtr MakeTuft() {
    return MeshBuilder()
        .Add(Cylinder(0.035F, 0.16F, 5), {.at = {0, 0.05F, 0}})
        .Add(Sphere(0.125F, 10), {.at = {0, 0.2F, 0}})
        .Build();
}

MeshPtr MakeStripe() {
    // Open on the inside, where 0.46 lies within the hood's 0.5; the outside clears the hood by
    // 0.012.
    const MeshPtr band = Lathe({{0.46F, -0.075F}, {0.512F, -0.075F}, {0.512F, 0.075F}, {0.46F, 0.075F}}, 24);
    return MeshBuilder().Add(band, {.at = {0, 0, -0.004F}, .turn = {0, 0, 90}}).Build();
}

MeshPtr MakeTorso() {
    const MeshPtr pear = Lathe(
        {{0, -0.13F}, {0.18F, -0.1F}, {0.29F, 0}, {0.325F, 0.14F}, {0.3F, 0.32F}, {0.23F, 0.48F}, {0, 0.58F}}, 12, 90);
    return MeshBuilder().Add(pear, {.scale = {1, 1, 0.9F}}).Build();
}

MeshPtr MakeLimb() {
    constexpr float kEnd = -FigureMeshes::kLimbLength;
    // Runs about 0.1 past both joints, so that two halves still overlap when the knee or elbow
    // bends.
    return Lathe({{0, kEnd - 0.1F}, {0.097F, kEnd - 0.035F}, {0.105F, 0.035F}, {0, 0.105F}}, 7, 90);
}

MeshPtr MakeShoe() {
    // The sole is 0.04 thick around -0.08, so it ends at -0.1, on the ground below the ankle.
    constexpr float kSoleTop = 0.04F - FigureMeshes::kAnkleHeight;
    const Vector3 scale(1, 1, 1.4F);
    return MeshBuilder()
        .Add(Dome(0.15F, 10), {.at = {0, kSoleTop, 0.05F}, .scale = scale})
        .Add(Cylinder(0.15F, 0.04F, 10), {.at = {0, kSoleTop - 0.02F, 0.05F}, .scale = scale, .color = kSole})
        .Build();
}

}  // namespace

// The face ball and the hood cross at about z 0.295, in a circle of radius 0.4; the rim's ring at
// 0.3 covers that seam.
FigureMeshes::FigureMeshes()
    : torso(MakeTorso()),
      hood(Sphere(RacerFigure::kHeadRadius, 18)),
      limb(MakeLimb()),
      face(MeshBuilder().Add(Button(16), {.at = kFaceCenter, .scale = Vector3(kFaceRadius)}).Build()),
      rim(MeshBuilder().Add(Torus(0.395F, 0.055F, 18, 5), {.at = {0, 0, 0.3F}, .turn = kFacingForward}).Build()),
      stripe(MakeStripe()),
      tuft(MakeTuft()),
      collar(MeshBuilder().Add(Torus(0.21F, 0.065F, 10, 4), {.at = {0, 0.49F, 0}}).Build()),
      glove(MeshBuilder().Add(Sphere(0.13F, 8), {.at = {0, -0.05F, 0}}).Build()),
      shoe(MakeShoe()),
      eyes(MakeEyes()),
      smile(MakeSmile()) {}

}  // namespace Zelmor
