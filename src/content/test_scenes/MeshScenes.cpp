/*
 * Builds two scenes around code that makes meshes from outlines. In the first, the buttons act on
 * what the helpers hand back: Erase and Build go over the prisms and both solids, Sow reaches the
 * Gardener of the hedge, and the last one switches the gem on. In the second, a pen draws on a
 * board, and a listener to the event for a new mesh moves the prisms in front of that board.
 */
#include "content/test_scenes/MeshScenes.h"

#include "content/Authored.h"
#include "content/Create.h"
#include "content/Listen.h"
#include "content/test_scenes/Outlines.h"
#include "content/test_scenes/Scenery.h"
#include "curves/extrusion/ITXPolygonDrawingExtrusion.h"
#include "curves/extrusion/ITXPolygonExtrusion.h"
#include "curves/extrusion/PolygonExtrusion.h"
#include "curves/extrusion/PolygonExtrusionClone.h"
#include "curves/shattering/MeshTriangulator.h"
#include "curves/shattering/Samples.h"
#include "curves/tiling/TemplateAlongSpline.h"
#include "engine/geometry/MeshBuilder.h"
#include "engine/geometry/Primitives.h"
#include "framework/utilities/Layers.h"

namespace Zelmor {
namespace {

using namespace Primitives;

constexpr float kFineTolerance = 0.01F;

MaterialPtr Toy(int color) {
    return Material::Lit(Scenery::kToyColors.at(color), 0.4F);
}

Ref<SceneObject> AddAt(std::string name, Vector3 position) {
    Ref<SceneObject> object = SceneObject::Create(std::move(name));
    object->SetPosition(position);
    return object;
}

// Corners run counter-clockwise from the right: around the origin with radius 1.4 they begin with
// (1.4, 0) and (0, 1.4).
Ring Diamond(Vector2 center, float radius) {
    return {center + Vector2(radius, 0), center + Vector2(0, radius), center - Vector2(radius, 0),
            center - Vector2(0, radius)};
}

Ref<TXPolygonExtrusion> AddPrisms() {
    const auto object = AddAt("Prisms", {-2.3F, 1.3F, 2.5F});
    auto extrusion = object->AddComponent<TXPolygonExtrusion>();
    extrusion->meshParent = object->CreateChild("Prism");
    extrusion->meshMaterial = Toy(1);
    extrusion->meshHeight = 0.5F;
    extrusion->simplifyCurve = kFineTolerance;
    // This outline crosses itself on purpose of its point order: the two slanted edges meet at (0,
    // 2.1), which leaves two triangles that touch at their tips.
    const Ring figureEight{{-1, 1.5F}, {1, 2.7F}, {1, 1.5F}, {-1, 2.7F}};
    extrusion->bezierCurve = {AddOutline(object, StarOutline(5, 1.4F, 0.7F)), AddOutline(object, figureEight, 1)};

    const auto clone = AddAt("Clone", {0, 0.7F, -0.5F});
    clone->SetLocalScale(0.5F);
    // The clone has no outlines of its own and refers to the extrusion above as its source, shown
    // here at half the size.
    clone->AddComponent<PolygonExtrusionClone>()->polygonExtrusionSource = extrusion;
    return extrusion;
}

// Sets up what the mask and the pipe have in common. The callers add the holes and then either a
// depth or a path, which decides how the outline becomes a solid.
Ref<PolygonExtrusion> AddSolid(const Ref<SceneObject>& object, const Ring& outline, int color) {
    auto solid = object->AddComponent<PolygonExtrusion>();
    solid->outsideBezierCurve = AddOutline(object, outline, 1);
    solid->polygonMaterial = Toy(color);
    solid->simplifyCurve = kFineTolerance;
    // Both flags are set so that the solid is there from the start, before anyone presses Build.
    solid->createMeshAtStart = solid->extrudeMesh = true;
    return solid;
}

Ref<PolygonExtrusion> AddMask() {
    const auto object = AddAt("Mask", {2.2F, 1.4F, 2.5F});
    auto mask = AddSolid(object, Diamond({}, 1.4F), 0);
    // The holes have to stay inside the diamond, where |x| + |y| is at most 1.4. The outer corners
    // of the eyes reach 0.45 + 0.35 + 0.25 = 1.05, and those of the mouth 0.6 + 0.25 = 0.85.
    mask->holeBezierCurves = {AddOutline(object, Diamond({-0.45F, 0.35F}, 0.25F), 1),
                              AddOutline(object, Diamond({0.45F, 0.35F}, 0.25F), 1),
                              AddOutline(object, {{-0.6F, -0.25F}, {0.6F, -0.25F}, {0, -0.85F}})};
    mask->extrusionDepth = -0.6F;
    return mask;
}

Ref<PolygonExtrusion> AddPipe() {
    const auto object = AddAt("Pipe", {2.4F, 0.6F, -3});
    auto pipe = AddSolid(object, Diamond({}, 0.55F), 3);
    // The hole has the same centre and shape as the outline, so the wall is even: 0.55 - 0.4
    // leaves 0.15 at the corners.
    pipe->holeBezierCurves = {AddOutline(object, Diamond({}, 0.4F), 1)};
    // A path takes the place of the mask's straight depth. It runs along Z for one unit before it
    // bends.
    pipe->extrusionCurve = AddPath(object, {kZero, {0, 0, 1}, {0.6F, 0.5F, 2.4F}, {-0.2F, 0, 4}});
    pipe->extrusionCurve->curvePrecision = 0.25F;
    return pipe;
}

/// Sows its hedge as soon as the scene runs.
class Gardener : public Component {
public:
    void StartStep() override { SowAnew(); }

    void SowAnew() {
        const auto hedge = Owner().GetComponent<TemplateAlongSpline>();
        // The seed changes before each sowing, so that Sow starts from other random numbers than
        // the last time.
        ++hedge->randomSeed;
        hedge->Sow();
    }
};

Ref<Gardener> AddHedge() {
    const auto tree = SceneObject::CreateTemplate("Tree");
    // Trunk and crown are one mesh with a colour for each part, so a single material does for
    // both. The crown begins at 0.8, the height of the trunk.
    tree->AddComponent<MeshRenderer>(MeshBuilder()
                                         .Add(Cylinder(0.1F, 0.8F, 6), {.color = Color::Hex(0x9A6238)})
                                         .Add(Cone(0.4F, 1, 8), {.at = {0, 0.8F, 0}, .color = Color::Hex(0x2FAE66)})
                                         .Build(),
                                     Material::Lit());

    const auto object = SceneObject::Create("Hedge");
    object->AddComponent<Spline>(
        std::vector<SplineNode>{{{-3.4F, 0, 4.2F}, {-1, 0, 5.4F}}, {{3.4F, 0, 4.2F}, {5.8F, 0, 3}}});
    const auto hedge = object->AddComponent<TemplateAlongSpline>();
    hedge->templateObject = tree;
    hedge->scale = 0.8F;
    hedge->scaleRange = 0.9F;
    hedge->spacing = 0.5F;
    hedge->spacingRange = 0.5F;
    // The Gardener looks for the TemplateAlongSpline on its own object, so both have to sit on
    // this one.
    return object->AddComponent<Gardener>();
}

Ref<SceneObject> AddGem() {
    auto gem =
        Scenery::AddModel("Gem", {-2.2F, 0.9F, -2.5F}, MeshBuilder().Add(Sphere(0.9F, 6)).Facet().Build(), Toy(4));
    // Has the radius of the mesh, so that a tap lands where the gem is seen.
    gem->AddComponent<SphereCollider>(0.9F);
    gem->AddComponent<Structure>();
    return gem;
}

void AddCross() {
    const auto cross = AddAt("Flat Cross", {-1.2F, 3.6F, 4});
    cross->SetLocalScale(0.09F);
    cross->AddComponent<TriangulationTest>();
}

struct StrokeChannels {
    // Creates the event at once, so whoever fetches the struct finds it already set.
    StrokeChannels() { Create(drawn, "Events/Stroke Drawn"); }

    Ref<TXGameEvent> drawn;
};

Ref<SceneObject> AddDrawingBoard() {
    const Vector3 size{5.4F, 6.4F, 0.3F};
    auto board = Scenery::AddModel("Board", {0, 4, 0}, RoundedBox(size, 0.14F, 3), Material::Lit(Theme::kPaper));
    board->SetLayer(Layers::Wall);
    // Matches the size of the mesh, so the surface that can be hit is the one that is seen.
    board->AddComponent<BoxCollider>(size);
    const MeshPtr leg = Cylinder(0.15F, 7);
    for (const float x : {-2.0F, 2.0F})
        Scenery::AddModel("Leg", {x, 3.5F, 0.3F}, leg, Material::Lit(Color::Hex(0x9A6238)));
    return board;
}

}  // namespace

void BuildExtrusionScene() {
    Scenery::AddView({2, 8, -15}, {0, 0, 0});
    Scenery::AddStage(4, 6);
    AddCross();
    const auto prisms = AddPrisms();
    const std::array solids{AddMask(), AddPipe()};

    Scenery::ButtonBoard board("EXTRUSION");
    board.status->SetText("Tap the gem");
    // Holds copies of the references, since the buttons call it after this function has returned.
    const auto erase = [prisms, solids] {
        prisms->ErasePolygon();
        for (const auto& solid : solids) solid->EraseMesh();
    };
    board.Add("Erase", Theme::kAlert).Add(erase);
    board.Add("Build", Theme::kGo).Add([erase, prisms, solids] {
        // Clears first, so that pressing Build twice in a row starts from nothing both times.
        erase();
        prisms->BuildPolygon();
        for (const auto& solid : solids) solid->CreateMesh();
    });
    board.Add("Sow").Add(AddHedge(), &Gardener::SowAnew);
    // Makes no second gem: it activates the one that AddGem made, and changes nothing while that
    // one is still active.
    board.Add("New gem").Add(AddGem(), &SceneObject::SetActive, true);
}

void BuildStrokesScene() {
    Scenery::AddView({1.5F, 5, -11}, {0, 3.4F, 0});
    Scenery::AddStage(4, 3);

    const auto object = SceneObject::Create("Pen");
    const auto pen = object->AddComponent<TXPolygonDrawingExtrusion>();
    pen->drawingPlane = AddDrawingBoard();
    pen->meshParent = object->CreateChild("Drawing");
    pen->polyExtruder = pen->meshParent->AddComponent<PolyExtruder>();
    pen->meshMaterial = Toy(0);
    pen->meshHeight = 0.6F;
    pen->maxLineLength = 30;
    pen->activateOnAwake = true;
    pen->lineRenderer = object->CreateChild("Line")->AddComponent<LineRenderer>();
    pen->lineRenderer->material = Material::Unlit(Theme::kInk);

    // A prism grows away from the camera, so it is pulled out of the board.
    pen->meshCreatedEvent = Authored<StrokeChannels>().drawn;
    Listen(object, pen->meshCreatedEvent).Add([pen] {
        // Goes over all the meshes below the pen, not just the newest. The position is absolute,
        // so doing it again leaves older prisms where they are.
        for (const auto& prism : pen->Owner().GetComponentsInChildren<MeshRenderer>()) {
            // With the board at Z = 0 and a height of 0.6, a prism reaches from -0.6 to 0. The
            // board's front is at -0.15, so 0.45 of the prism stands out.
            prism->Owner().SetPosition(pen->drawingPlane->Position() - kForward * pen->meshHeight);
        }
    });

    Scenery::ButtonBoard board("STROKES");
    board.status->SetText("Draw a shape on the board");
    board.Add("Keep each").Add([pen] { pen->SetParentForMesh({}, /*duplicate=*/true); });
    board.Add("Clear", Theme::kAlert).Add(&Scenery::Reopen);
}

}  // namespace Zelmor
