#pragma once

#include <vector>

#include "engine/geometry/Mesh.h"

/// White shapes centred on the origin; the round ones stand along y. Each call makes a new mesh, and only renderers
/// that share a mesh are drawn together, so make a shape once and keep it.
namespace Zelmor::Primitives {

/// 12 triangles. Ask for `slices` along x when it is going to be bent.
MeshPtr Box(Vector3 size = kOne, int slices = 1);
/// Edges rounded off in `steps` and shaded smoothly: 44 triangles at 1 step, 188 at 3.
MeshPtr RoundedBox(Vector3 size, float radius, int steps = 1);
/// In the x-y plane, seen from -z (as a camera with no rotation sees it).
MeshPtr Quad(Vector2 size = {1, 1});
/// In the x-z plane, seen from above.
MeshPtr Plane(Vector2 size, int cells = 1);
MeshPtr Disc(float radius, int sides = 16);

/// About `sides` squared triangles.
MeshPtr Sphere(float radius = 0.5F, int sides = 12);
/// The upper half of a sphere, closed underneath at y = 0.
MeshPtr Dome(float radius, int sides = 12);
/// `height` includes both caps.
MeshPtr Capsule(float radius, float height, int sides = 8);
MeshPtr Cylinder(float radius, float height, int sides = 12);
MeshPtr TaperedCylinder(float bottomRadius, float topRadius, float height, int sides = 12);
MeshPtr Cone(float radius, float height, int sides = 12);
/// Lying flat. `radius` reaches the middle of the tube.
MeshPtr Torus(float radius, float tubeRadius, int sides = 16, int tubeSides = 6);
/// Spins a profile of (radius, y) points about y. It runs up the outside; start and end at radius 0 to close the
/// shape. Bends sharper than `creaseAngle` stay edges.
MeshPtr Lathe(const std::vector<Vector2>& profile, int sides = 12, float creaseAngle = 50);

/// An outline in the x-y plane, running either way, made `depth` thick along z. All of it must be in sight of the mean
/// of its points, as in any convex shape or a star.
MeshPtr Extrude(std::vector<Vector2> outline, float depth);
/// An outline with one tip straight up.
std::vector<Vector2> StarOutline(int tips, float outerRadius, float innerRadius);

}  // namespace Zelmor::Primitives
