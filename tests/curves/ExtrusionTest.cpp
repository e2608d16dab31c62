/*
 * Builds meshes from outlines and checks them as solids, by closedness, signed volume, bounds,
 * normals and texture coordinates. Prisms and Swept feed the same outlines to two different
 * builders, and ExpectSolid judges the results of both, so an outline added to kOutlines tests the
 * two at once. Further tests cover the direct prism builder, clones that follow their source, a
 * shattered cube, and copies sown along a spline. Where something is removed or replaced, a frame
 * is run before the remaining objects are counted.
 */
#include <map>

#include "content/test_scenes/Outlines.h"
#include "curves/extrusion/ITXPolygonExtrusion.h"
#include "curves/extrusion/PolygonExtrusion.h"
#include "curves/extrusion/PolygonExtrusionClone.h"
#include "curves/shattering/MeshTriangulator.h"
#include "curves/tiling/TemplateAlongSpline.h"
#include "engine/geometry/Primitives.h"
#include "engine/geometry/Solids.h"
#include "engine/physics/Physics.h"
#include "engine/scene/World.h"
#include "support/EngineTest.h"

namespace Zelmor {
namespace {

const Ring kSquare{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
const Ring kLetterL{{0, 0}, {0, 3}, {1, 3}, {1, 1}, {3, 1}, {3, 0}};
// The edges cross at (3/7, 4/7). The two loops wind in opposite directions, so a signed sum would
// give 7.5, while the expected area adds both: 3/14 + 108/14 = 111/14.
const Ring kBowTie{{0, 0}, {3, 4}, {3, -2}, {0, 1}};  // loops of 3/14 and 54/7

struct Outline {
    const char* name;
    Ring points;
    float area;
};
const std::vector<Outline> kOutlines{{"triangle", {{0, 0}, {2, 0}, {0, 2}}, 2},
                                     {"square", kSquare, 1},
                                     {"concave, clockwise", kLetterL, 5},
                                     {"self-crossing", kBowTie, 111.0F / 14}};

/// Every edge is run along as often one way as the other.
bool IsClosed(const MeshData& mesh) {
    // Edges are keyed by rounded positions and not by vertex index, because faces that meet at a
    // hard edge have separate vertices in the same place.
    std::map<std::array<int, 6>, int> balance;
    for (int corner = 0; corner < Count(mesh.triangles); ++corner) {
        const glm::ivec3 a = glm::round(mesh.positions[mesh.triangles[corner]] * 1e4F);
        // The next corner wraps within its own triangle: after corner 5 comes 5 - 2 + 0 = 3.
        const glm::ivec3 b = glm::round(mesh.positions[mesh.triangles[corner - corner % 3 + (corner + 1) % 3]] * 1e4F);
        ++balance[{a.x, a.y, a.z, b.x, b.y, b.z}];
        --balance[{b.x, b.y, b.z, a.x, a.y, a.z}];
    }
    return std::ranges::all_of(balance, [](const auto& edge) { return edge.second == 0; });
}

void ExpectSolid(const Ref<MeshRenderer>& renderer, float volume, float tolerance = 0.01F) {
    ASSERT_TRUE(renderer && renderer->mesh);
    EXPECT_TRUE(IsClosed(renderer->mesh->Data()));
    // The volume is signed, so a mesh turned inside out fails even when it is closed. The
    // tolerance is a fraction of the expected volume.
    EXPECT_NEAR(SignedVolume(renderer->mesh->Data()), volume, volume * tolerance);
}

class ExtrusionTest : public EngineTest {
protected:
    static Ref<TXPolygonExtrusion> Prisms(const std::vector<Ring>& outlines) {
        return Spawn<TXPolygonExtrusion>([&](TXPolygonExtrusion& extrusion) {
            extrusion.meshParent = extrusion.Owner().CreateChild("Prisms");
            extrusion.meshHeight = 2;
            for (const Ring& ring : outlines) extrusion.bezierCurve.push_back(AddOutline(extrusion.Owner(), ring));
        });
    }

    static Ref<PolygonExtrusion> Swept(const Ring& outline, const std::function<void(PolygonExtrusion&)>& set = {}) {
        return Spawn<PolygonExtrusion>([&](PolygonExtrusion& extrusion) {
            extrusion.outsideBezierCurve = AddOutline(extrusion.Owner(), outline);
            extrusion.createMeshAtStart = extrusion.extrudeMesh = true;
            extrusion.extrusionDepth = 2;
            // The caller's changes come last so that they can override the defaults above.
            if (set) set(extrusion);
        });
    }
};

TEST_F(ExtrusionTest, SolidsAreClosedFaceOutwardAndHoldAreaTimesDepth) {
    for (const Outline& outline : kOutlines) {
        SCOPED_TRACE(outline.name);
        ExpectSolid(Prisms({outline.points})->meshFilters().at(0), outline.area * 2);
        ExpectSolid(Swept(outline.points)->newMeshFilter(), outline.area * 2);
    }
}

TEST_F(ExtrusionTest, HolesStayOpenInAnyPlaneAndAlongAPath) {
    const Ring frame{{-2, -2}, {2, -2}, {2, 2}, {-2, 2}};
    const auto tilted = Swept(frame, [](PolygonExtrusion& extrusion) {
        extrusion.Owner().SetPosition({5, 1, -3});
        extrusion.Owner().SetEulerAngles({40, 70, 0});
        // The null entry has to be passed over without losing the hole that follows it.
        extrusion.holeBezierCurves = {nullptr, AddOutline(extrusion.Owner(), kSquare)};
    });
    // The frame covers 4 x 4 and the hole 1, which leaves 15, swept over the default depth of 2.
    ExpectSolid(tilted->newMeshFilter(), 15 * 2);
    const Bounds& bounds = tilted->newMeshFilter()->mesh->LocalBounds();
    // Local bounds ignore the tilt of the owner, and show that the sweep goes from the outline
    // towards negative z.
    EXPECT_THAT(bounds.min, IsNear({-2, -2, -2}));
    EXPECT_THAT(bounds.max, IsNear({2, 2, 0}));

    const auto pipe = Swept(frame, [](PolygonExtrusion& extrusion) {
        extrusion.holeBezierCurves = {AddOutline(extrusion.Owner(), kSquare)};
        extrusion.extrusionCurve = AddPath(extrusion.Owner(), {kZero, {0, 0, 6}});
        extrusion.extrusionCurve->doStretch = true;
    });
    // With a path set, its length of 6 takes the place of the extrusion depth.
    ExpectSolid(pipe->newMeshFilter(), 15 * 6);
}

TEST_F(ExtrusionTest, OutlinesWithoutAreaGiveNoMesh) {
    // No points, one point, two points, and four on one line. The first builder then adds no
    // renderer at all, while the second keeps one without a mesh.
    for (const Ring& ring : std::vector<Ring>{{}, {{1, 1}}, {{0, 0}, {1, 1}}, {{0, 0}, {1, 0}, {3, 0}, {2, 0}}}) {
        EXPECT_TRUE(Prisms({ring})->meshFilters().empty());
        EXPECT_EQ(Swept(ring)->newMeshFilter()->mesh, nullptr);
    }
}

TEST_F(ExtrusionTest, OnlyAKnownLayerNameMovesTheMesh) {
    Physics::SetLayerName(9, "Solid");
    // An empty or unknown name leaves the mesh on its owner's layer 4.
    for (const auto& [name, layer] : {std::pair{"", 4}, {"Nowhere", 4}, {"Solid", 9}}) {
        const auto extrusion = Swept(kSquare, [name = name](PolygonExtrusion& fresh) {
            fresh.Owner().SetLayer(4);
            fresh.layer = name;
        });
        EXPECT_EQ(extrusion->newMeshFilter()->Owner().Layer(), layer) << name;
    }
}

TEST_F(ExtrusionTest, AFlatMeshCanBeDoubleSidedAndKeepsItsTextureUnstretched) {
    const auto sheet = Swept({{0, 0}, {4, 0}, {4, 2}, {0, 2}}, [](PolygonExtrusion& extrusion) {
        extrusion.extrudeMesh = false;
        extrusion.doubleSided = true;
    });
    const MeshData& mesh = sheet->newMeshFilter()->mesh->Data();
    // Four corners for each side: the two sides need opposite normals, so they cannot share
    // vertices.
    ASSERT_EQ(Count(mesh.positions), 8);
    for (int vertex = 0; vertex < 8; ++vertex) {
        EXPECT_THAT(mesh.normals[vertex], IsNear(vertex < 4 ? kForward : -kForward));
        // Both axes are divided by the longer side. The sheet is 4 by 2, so v only reaches 0.5 and
        // the texture keeps its proportions.
        EXPECT_THAT(mesh.uvs[vertex], IsNear(Vector2(mesh.positions[vertex]) / 4.0F, 1e-3F));
    }
}

TEST_F(ExtrusionTest, TheBuilderSplitsHardEdgesAndReplacesItsPrism) {
    const auto builder = Spawn<PolyExtruder>();
    builder->createPrism("A", kSquare, {.isExtruded = false});
    EXPECT_EQ(builder->meshRenderer()->mesh->VertexCount(), 4);

    // The points in the last argument mark hard edges and are matched without regard to z: (1, 1,
    // 7) finds the corner at (1, 1), and (5, 5, 0) finds none.
    EXPECT_EQ(builder->createPrism("B", kSquare, {.meshHeight = 1}, {{1, 1, 7}, {5, 5, 0}})->name, "mesh_extrudedB");
    const MeshData& mesh = builder->meshRenderer()->mesh->Data();
    // Two caps of 4, then the wall: 4 corners at two heights make 8, and the split corner adds 2.
    EXPECT_EQ(Count(mesh.positions), 4 + 4 + 10);
    EXPECT_THAT(mesh.normals.front(), IsNear(kForward));
    // The radius is half the diagonal of a square reaching from 0.005 to 0.995, so the coordinates
    // stay around the middle of the texture.
    EXPECT_THAT(mesh.uvs, testing::Each(IsNear(Vector2(0.5F), 0.495F * 1.4143F)));
    EXPECT_EQ(builder->polygonCentroid(), Vector2(0.5F));
    RunFrames(1);
    EXPECT_EQ(builder->Owner().ChildCount(), 1);
}

TEST_F(ExtrusionTest, APrismBuiltDownwardFacesOutAndKeepsItsWrappedTexture) {
    // A negative height builds below the outline, and the volume must still come out positive,
    // which means that the faces have been turned to match.
    for (const float height : {1.0F, -0.5F, -1.0F}) {
        SCOPED_TRACE(height);
        const auto builder = Spawn<PolyExtruder>();
        builder->createPrism("", kSquare, {.meshHeight = height, .uvMode = UV_MODE::CYLINDER});
        ExpectSolid(builder->meshRenderer(), std::abs(height));
        EXPECT_EQ(builder->meshRenderer()->mesh->LocalBounds().min.z, std::min(height, 0.0F));
        EXPECT_THAT(builder->meshRenderer()->mesh->Data().uvs, testing::Each(IsNear(Vector2(0.5F), 0.495F * 1.4143F)));
    }
}

TEST_F(ExtrusionTest, ClonesShareTheMeshesAndFollowErasingAndRebuilding) {
    const auto source = Prisms({kSquare, kLetterL});
    const auto clone = Spawn<PolygonExtrusionClone>([&](auto& fresh) { fresh.polygonExtrusionSource = source; });
    RunFrames(1);
    ASSERT_EQ(clone->Owner().ChildCount(), 2);
    // Sharing is checked by identity: the clone holds the very mesh of its source, not an equal
    // copy.
    EXPECT_EQ(clone->Owner().Find("clone_1")->GetComponent<MeshRenderer>()->mesh, source->meshFilters()[1]->mesh);
    EXPECT_THAT(clone->Owner().Child(0)->LocalPosition(), IsNear({0, 0, -1}));

    source->ErasePolygon();
    RunFrames(1);
    // Neither count can be negative, so a sum of zero means that both are empty.
    EXPECT_EQ(clone->Owner().ChildCount() + source->meshParent->ChildCount(), 0);
    source->BuildPolygon();
    // No frame is run here: the clone has to follow the rebuilding at once.
    EXPECT_EQ(clone->Owner().ChildCount(), 2);
}

TEST_F(ExtrusionTest, AShatteredCubeIsThrownOutwardFromItsFacesAndIsGoneAfterFiveSeconds) {
    const auto cube = SceneObject::Create("Cube");
    cube->SetPosition({0, 1, 0});
    cube->SetLocalScale(2);
    cube->AddComponent<MeshRenderer>(Primitives::Box(), Material::Lit());
    MeshTriangulator::Triangulate(*cube);
    EXPECT_FALSE(cube->IsActiveSelf());

    // The cube stands on the y axis, so this distance grows only through sideways movement and
    // falling does not count.
    const auto fromAxis = [](const SceneObject& piece) { return glm::length(ProjectOnPlane(piece.Position(), kUp)); };
    std::vector<std::pair<Ref<SceneObject>, float>> pieces;
    for (int index = 0; index < 12; ++index) {
        const auto piece = World::FindObject("Tiangle" + std::to_string(index));
        // The cube's half side is 1. A face triangle has its centre 1 out from the middle and a
        // third off it along both face axes, so the distance is the root of 1 + 2/9, or root 11
        // over 3.
        EXPECT_NEAR(glm::distance(piece->Position(), cube->Position()), std::sqrt(11.0F) / 3, 1e-3F);  // on a face
        pieces.emplace_back(piece, fromAxis(*piece));
    }
    RunSeconds(0.5F);
    EXPECT_EQ(Physics::AwakeBodyCount(), 12);
    for (const auto& [piece, start] : pieces) EXPECT_GT(fromAxis(*piece), start + 0.05F) << piece->name;
    // Together with the half second above this makes 5.1 seconds, just past the lifetime of the
    // pieces.
    RunSeconds(4.6F);
    EXPECT_EQ(Physics::BodyCount(), 0);
}

TEST_F(ExtrusionTest, SowingReachesTheEndAndRepeatsWithItsSeed) {
    const auto sower = Spawn<TemplateAlongSpline>([](TemplateAlongSpline& fresh) {
        // The second value of a node is a point and not a direction relative to it, hence 13 for
        // the node at 10.
        fresh.Owner().AddComponent<Spline>(std::vector<SplineNode>{{kZero, {0, 0, 3}}, {{0, 0, 10}, {0, 0, 13}}});
        fresh.templateObject = SceneObject::CreateTemplate("Tree");
        fresh.spacing = 2;
        fresh.offset = -1;
        fresh.offsetRange = 0.5F;
    });
    const auto sow = [&] {
        sower->Sow();
        RunFrames(1);
        std::vector<Vector3> positions;
        for (const auto& copy : sower->generated()->Children()) positions.push_back(copy->Position());
        return positions;
    };
    const std::vector<Vector3> first = sow();
    // Steps of 2 over a length of 10 include both ends: 0, 2, 4, 6, 8 and 10.
    ASSERT_EQ(Count(first), 6);
    // The random part moves a copy up to 0.5 further out from -1, so x lies between -1.5 and -1;
    // the tolerance is half that range and a little more.
    for (int index = 0; index < 6; ++index) EXPECT_THAT(first[index], IsNear(Vector3(-1.25F, 0, 2 * index), 0.26F));
    // The generator must start from the same seed at each sowing, as exact equality is asked for.
    EXPECT_EQ(sow(), first);
    sower->spacing = 0;
    EXPECT_TRUE(sow().empty());
}

}  // namespace
}  // namespace Zelmor
