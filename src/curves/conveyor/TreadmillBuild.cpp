/*
 * Builds the row: picks templates until their lengths fill the curve, has the curve give points at
 * those spacings, and makes a place and a part for each. `places` and `parts` are matched by
 * index, so whatever adds to or removes from one must do the same to the other. The parts are then
 * posed, a moving row gives one up as a spare, and visibility is dealt last because PoseParts
 * skips hidden parts.
 */
#include <algorithm>
#include <span>
#include <string_view>

#include "curves/ToLayer.h"
#include "curves/conveyor/Treadmill.h"
#include "engine/render/Renderer.h"
#include "race/track/Level.h"

namespace Zelmor {
namespace {

// Ends the filling when template lengths of zero or less, from a negative gap, would never cover
// the curve.
constexpr int kMostSpacings = 501;
constexpr int kMostParts = 252;

// "1,0,1" gives shown, hidden, shown; in a text without a comma, a dot separates. The match is
// exact, so a space after a comma hides that part.
std::vector<bool> ParsePattern(std::string_view text) {
    std::vector<bool> shown;
    const char separator = text.find(',') == std::string_view::npos ? '.' : ',';
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        shown.push_back(text.substr(start, end - start) == "1");
        start = end + 1;
    }
    if (shown.empty()) shown.push_back(false);
    return shown;
}

}  // namespace

void Treadmill::OnCreated() {
    if (onPlayerLevelOnly) {
        const auto level = Owner().GetComponentInParent<Level>();
        if (!level || !level->IsPlayers()) return;
    }
    Build();
}

void Treadmill::Build() {
    Clear();
    std::erase(meshTemplate, nullptr);
    if (!bezierCurve || meshTemplate.empty()) return;
    pattern = ParsePattern(hideObjectList);
    patternIndex = 0;
    catmullPos = AnimationSpeed > 0 ? 0 : 1;

    bezierCurve->Init();
    const Row row = UpdateMeshTemplate();
    std::vector<Vector3> points;
    for (const BezierPoint& point : bezierCurve->CurveExtract(row.spawnLengths, doStretch)) {
        points.push_back(Owner().InverseTransformPoint(point.globalPosition));
    }
    if (points.size() < 2) return;

    for (int index = 0; index < std::min({Count(points), Count(row.templateIndex), kMostParts}); ++index) {
        const Ref<SceneObject>& original = meshTemplate[row.templateIndex[index]];
        places.push_back(PlaceAt(points, index, *original, row.spawnLengths[index]));
        parts.push_back(CreatePart(original, points[index]));
    }
    // Running backward, a place ends at its part's own point, so 1 puts each part where it was
    // made.
    PoseParts(RunsBackward() ? 1 : 0);
    if (doAnimation) SetSpareAside(points.front(), points.back());

    // The first to have entered stands at the exit.
    const bool dealsFromEnd = doAnimation && !RunsBackward();
    for (int index = 0; index < Count(parts); ++index)
        DealVisibility(*parts[dealsFromEnd ? Count(parts) - 1 - index : index]);
}

void Treadmill::Clear() {
    // The spare lies outside the row, so it is put back in to be destroyed with the rest.
    parts.push_back(sparePart);
    for (const auto& part : std::exchange(parts, {})) {
        if (part) Destroy(part->Owner());
    }
    places.clear();
}

float Treadmill::MeasureTemplate(const SceneObject& original) const {
    const SceneObject& measured = UseThisRendererBounds ? *UseThisRendererBounds : original;
    const auto renderer = measured.GetComponentInChildren<Renderer>(Search::IncludeInactive);
    const float width = renderer ? renderer->WorldBounds().Size().x : 1;
    return (width * scale.x + spawnDist) * Owner().WorldScale().x;
}

Treadmill::Row Treadmill::UpdateMeshTemplate() const {
    std::vector<float> lengths;
    for (const auto& original : meshTemplate) lengths.push_back(MeasureTemplate(*original));
    // The same shape always gives the same order, and leaves the shared generator in the same state.
    if (!bezierCurve->bezierNodes().empty()) {
        const float reach = SquaredLength(bezierCurve->endPosition() - bezierCurve->startPosition());
        Random::Stream() = RandomStream(RoundToInt(reach));
    }
    const auto pick = [&](int position) {
        return TemplateIndexAt(templateMode, position, Count(lengths), Random::Stream());
    };

    Row row{{pick(0)}, {0}};
    if (templateMode == TEMPLATE_MODE::RANDOM) row.templateIndex.front() = pick(0);  // the first draw is thrown away
    // Half of the first part is taken to lie before the curve's start.
    float covered = spawnDist < 0 ? -spawnDist : lengths[row.templateIndex.front()] / 2;
    while (Count(row.spawnLengths) < kMostSpacings) {
        const int next = pick(Count(row.templateIndex));
        if (covered + lengths[next] >= bezierCurve->realCurveLength()) {
            if (templateMode == TEMPLATE_MODE::STARTEND) row.templateIndex.back() = Count(lengths) - 1;
            break;
        }
        covered += lengths[next];
        // Spacing runs from middle to middle: a part of 4 after one of 2 stands 3 further on.
        row.spawnLengths.push_back((lengths[next] + lengths[row.templateIndex.back()]) / 2);
        row.templateIndex.push_back(next);
    }
    if (doStretch) {
        const std::span gaps = std::span(row.spawnLengths).subspan(1);
        // What is left is shared among the gaps: a curve of 9 with 7 covered and three gaps adds
        // 2/3 to each. The leading 0 is no gap, and with a lone part the loop body, and so the
        // division, never runs.
        for (float& gap : gaps) gap += (bezierCurve->realCurveLength() - covered) / static_cast<float>(gaps.size());
    }
    return row;
}

Treadmill::Place Treadmill::PlaceAt(const std::vector<Vector3>& points, int index, const SceneObject& original,
                                    float spacing) const {
    // Forward, a place runs from the part's own point to the next; backward, from the one before
    // to its own. When every point has a part, the clamps leave the one at the end with a place of
    // no length, and that is the part SetSpareAside takes out.
    const int from = RunsBackward() ? index - 1 : index;
    const Vector3 start = points[std::max(from, 0)];
    const Vector3 end = points[std::min(from + 1, Count(points) - 1)];
    // Past an end, the missing point is mirrored: a start of 0 and an end of 3 give -3 before.
    return {.before = from > 0 ? points[from - 1] : 2.0F * start - end,
            .start = start,
            .end = end,
            .after = from + 2 < Count(points) ? points[from + 2] : 2.0F * end - start,
            .templateScale = scale * original.LocalScale(),
            .templateRotation = original.LocalRotation(),
            .spacing = spacing};
}

Ref<TreadmillPart> Treadmill::CreatePart(const Ref<SceneObject>& original, Vector3 position) {
    const auto object = Instantiate(original, {.parent = Owner(), .position = Owner().TransformPoint(position)});
    object->SetLocalScale(scale * original->LocalScale());
    object->SetLocalRotation(Euler(rotation) * original->LocalRotation());
    for (const auto& renderer : object->GetComponentsInChildren<Renderer>(Search::IncludeInactive)) {
        renderer->castShadows = castShadows;
        renderer->receiveShadows = receiveShadows;
    }
    for (const auto& collider : object->GetComponentsInChildren<Collider>(Search::IncludeInactive)) {
        if (collider->IsTrigger()) continue;
        if (layerForColliders != LayerMask()) collider->Owner().SetLayer(ToLayer(layerForColliders));
        if (physicMaterialForColliders) collider->SetMaterial(physicMaterialForColliders);
    }
    auto part = object->GetComponentInChildren<TreadmillPart>(Search::IncludeInactive);
    if (!part) part = object->AddComponent<TreadmillPart>();
    // Has to come before Place, Move or Turn, which reach the treadmill's space through it.
    part->Init(this);
    return part;
}

/// A moving row has one part fewer than it has points. The spare can cover an end, where parts appear and vanish.
void Treadmill::SetSpareAside(Vector3 first, Vector3 last) {
    const int index = RunsBackward() ? 0 : Count(parts) - 1;
    sparePart = parts[index];
    parts.erase(parts.begin() + index);
    places.erase(places.begin() + index);
    sparePart->Owner().SetActive(showUnusedPartAtStart || showUnusedPartAtEnd);
    // Start means where parts come in, which is the last point when running backward; with both
    // flags set, the start wins.
    sparePart->Place(showUnusedPartAtStart != RunsBackward() ? first : last);
}

void Treadmill::DealVisibility(const TreadmillPart& part) {
    // The index carries on from Build into Recycle: with "1,0" and three parts in the row, the
    // next to come in is hidden.
    part.Owner().SetActive(pattern[patternIndex]);
    patternIndex = (patternIndex + 1) % Count(pattern);
}

}  // namespace Zelmor
