/*
 * Places what a portion's data lists and checks the numbers that place it. A PropSite ties one
 * data entry to its portion and course: its readers reject values that do not fit, and its Add
 * methods turn a distance along the course into an object there. The free functions then give such
 * an object its trigger or its mesh.
 */
#include "content/track/Props.h"

#include "content/Authored.h"
#include "content/menus/TutorialHints.h"
#include "framework/utilities/Layers.h"
#include "race/track/ObjectSplineSettings.h"

namespace Zelmor {
namespace {

struct PropPaint {
    MaterialPtr material = Material::Lit(kWhite, 0.2F);
};

}  // namespace

float PropSite::At() const {
    const float at = data["at"].Float();
    if (at < 0 || at > course.length) data["at"].Fail("a distance within the portion");
    return at;
}

// At and Size vet the two keys first, then their sum is checked here. On a portion 30 long, an
// "at" of 22 leaves room for a length of 8; with 9 the span would end at 31 and fail.
Span PropSite::Extent() const {
    const Span span{At(), At() + Size("length")};
    if (span.to > course.length) data["length"].Fail("a length that ends within the portion");
    return span;
}

float PropSite::Size(std::string_view key) const {
    if (data[key].Float() <= 0) data[key].Fail("a number above 0");
    return data[key].Float();
}

Ref<SceneObject> PropSite::AddInLane(std::string name, float at) const {
    const auto object = portion.CreateChild(std::move(name), course.PointAt(at));
    object->SetLocalRotation(course.HeadingAt(at));
    const auto settings = object->AddComponent<ObjectSplineSettings>();
    settings->moveOnPlayerLane = true;
    settings->dontScale = true;
    return object;
}

Ref<SceneObject> PropSite::AddForPlayer(std::string name, float at) const {
    const auto object = AddInLane(std::move(name), at);
    object->GetComponent<ObjectSplineSettings>()->onlyForPlayer = true;
    return object;
}

Ref<BoxCollider> AddZone(SceneObject& object, Vector3 size) {
    object.SetLayer(Layers::Bonus);
    // Raised by half its height, so a gate 60 high reaches from the object's origin to y = 60.
    const auto zone = object.AddComponent<BoxCollider>(size, kUp * size.y / 2.0F);
    zone->SetTrigger(true);
    return zone;
}

Ref<SceneObject> AddModel(SceneObject& parent, std::string name, const MeshPtr& mesh, Vector3 position) {
    const auto model = parent.CreateChild(std::move(name), position);
    model->AddComponent<MeshRenderer>(mesh, Authored<PropPaint>().material);
    return model;
}

void AddHint(const PropSite& site) {
    const Vector3 gate{1, 60, 0.2F};
    const Span span = site.Extent();
    const auto zone = site.AddForPlayer("Hint", span.from);
    const auto start = zone->CreateChild("Start");
    // End lies straight ahead in the zone's own axes: a hint from 10 to 25 puts it at z = 15.
    const auto end = zone->CreateChild("End", kForward * (span.to - span.from));
    AddZone(*start, gate);
    AddZone(*end, gate);
    MakeTutorialZone(*zone, *start, *end, site.data["text"].String());
}

}  // namespace Zelmor
