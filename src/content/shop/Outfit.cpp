/*
 * Turns a skin's data into a `FigureLook`: its suit, its colours, and a function that dresses a
 * figure. `ReadLook` has the head and body lists read by `ReadPieces`, which merges the pieces of
 * each list into a single mesh. The meshes are built while reading, and dressing only hangs them
 * on the head and torso joints.
 */
#include "content/shop/Outfit.h"

#include "engine/geometry/MeshBuilder.h"
#include "engine/geometry/Primitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace Zelmor {
namespace {

using namespace Primitives;

constexpr float kGloss = 0.35F;

MeshPtr Scaled(const MeshPtr& mesh, Vector3 scale) {
    return MeshBuilder().Add(mesh, {.scale = scale}).Build();
}

/// It fills a box of size 1 about the origin, except that a dome stands on the origin.
MeshPtr ReadShape(const DataNode& name, int sides) {
    using Maker = MeshPtr (*)(int sides);
    return name.OneOf<Maker>({
        {"ball", [](int sides) { return Sphere(0.5F, sides); }},
        {"dome",
         [](int sides) {
             // A dome of radius 0.5 is only 0.5 high, so it is doubled to reach 1.
             return Scaled(Dome(0.5F, sides), {1, 2, 1});
         }},
        {"pill",
         [](int) {
             // Squashed from a height of 3, the caps come out round again when a piece is three
             // times as tall as it is wide.
             return Scaled(Capsule(0.5F, 3), {1, 1.0F / 3, 1});
         }},
        {"tube", [](int sides) { return Cylinder(0.5F, 1, sides); }},
        {"bucket", [](int sides) { return TaperedCylinder(0.5F, 0.35F, 1, sides); }},
        {"cone", [](int sides) { return Cone(0.5F, 1, sides); }},
        {"ring",
         [](int sides) {
             // The ring reaches 0.43 + 0.07 = 0.5 from its centre and is 0.14 thick, which the
             // scale stretches to 1. Its tube is round again when a piece's height is 0.14 of its
             // width.
             return Scaled(Torus(0.43F, 0.07F, sides), {1, 1 / 0.14F, 1});
         }},
        {"box", [](int) { return RoundedBox(kOne, 0.16F, 2); }},
        {"star", [](int) { return Extrude(StarOutline(5, 0.5F, 0.24F), 1); }},
        {"fin",
         [](int) {
             return Extrude({{0.5F, -0.5F}, {0.15F, 0.15F}, {-0.5F, 0.5F}, {-0.3F, -0.5F}}, 1);
         }},
    })(sides);
}

/// Small pieces get by with few triangles.
int SidesFor(Vector3 size) {
    // Height does not count, so a tall thin piece stays cheap. A width of 0.1 gives 6 sides, 0.15
    // gives 10 and 0.6 gives 18.
    const float width = std::max(size.x, size.z);
    if (width < 0.15F) return 6;
    return width < 0.6F ? 10 : 18;
}

void AddPiece(MeshBuilder& outfit, const DataNode& node, Color plainColor) {
    node.AllowOnly({"shape", "at", "size", "turn", "color", "pair", "aroundY", "aroundZ"});
    const MeshPiece piece{.at = node["at"].Vector3(),
                          .turn = node.Has("turn") ? node["turn"].Vector3() : kZero,
                          .scale = node["size"].IsNumber() ? Vector3(node["size"].Float()) : node["size"].Vector3(),
                          .color = node.Has("color") ? node["color"].Color() : plainColor};
    const MeshPtr shape = ReadShape(node["shape"], SidesFor(piece.scale));
    // The piece, or its pair, is placed first and becomes one mesh, so the turns below swing it
    // about the joint's origin as a whole.
    const MeshPtr placed =
        (node.BoolOr("pair", false) ? MeshBuilder().AddPair(shape, piece) : MeshBuilder().Add(shape, piece)).Build();

    const bool isAroundZ = node.Has("aroundZ");
    // `aroundZ` wins if both are given. A count of 4 puts copies at 0, 90, 180 and 270 degrees;
    // without a count there is one, unturned. Zero adds nothing, and never reaches the division.
    const int copies = node.IntOr(isAroundZ ? "aroundZ" : "aroundY", 1);
    for (int copy = 0; copy < copies; ++copy) {
        const float angle = 360 * static_cast<float>(copy) / static_cast<float>(copies);
        outfit.Add(placed, {.turn = (isAroundZ ? kForward : kUp) * angle});
    }
}

MeshPtr ReadPieces(const std::optional<DataNode>& list, Color plainColor) {
    // A skin without this list gets a null mesh, which `Hang` skips.
    if (!list) return nullptr;
    MeshBuilder outfit;
    for (const DataNode& piece : list->Items()) AddPiece(outfit, piece, plainColor);
    return outfit.Build();
}

void Hang(const MeshPtr& mesh, const Ref<SceneObject>& joint) {
    // The pieces bring their own colours, so the material is white and leaves them as they are.
    if (mesh) joint->AddComponent<MeshRenderer>(mesh, Material::Lit(kWhite, kGloss))->receiveShadows = false;
}

}  // namespace

FigureLook ReadLook(const DataNode& skin) {
    FigureLook look;
    if (skin.Has("suit")) look.suit = Material::Lit(skin["suit"].Color(), kGloss);
    if (skin.Has("trim")) look.trim = skin["trim"].Color();
    if (skin.Has("face")) look.skin = skin["face"].Color();
    look.hasTuft = skin.BoolOr("bobble", false);

    // Pieces without a colour take the suit's, or white if the skin names no suit, so the suit
    // must be read before the lists.
    const Color plainColor = look.suit ? look.suit->color : kWhite;
    // The function holds the finished meshes, not the data node, and can dress more than one
    // figure with them. Each call adds new renderers, so call it once per figure.
    look.dress = [head = ReadPieces(skin.Find("head"), plainColor),
                  body = ReadPieces(skin.Find("body"), plainColor)](const RacerFigure& figure) {
        Hang(head, figure.head);
        Hang(body, figure.torso);
    };
    return look;
}

}  // namespace Zelmor
