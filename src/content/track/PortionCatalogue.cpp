/*
 * Builds the track portions: two fixed ones for the start and finish, and one for each entry of
 * track/portions.json. ReadPortion turns an entry into a Course, makes a bare Portion from it, and
 * passes both to Furnish, which adds props and fills the ground in around them. The whole file is
 * read in the constructor, so wrong data shows up then and not during a race. Find looks just
 * among the portions from the file.
 */
#include "content/track/PortionCatalogue.h"

#include "content/race/Planks.h"
#include "content/track/Finish.h"
#include "content/track/Props.h"
#include "content/track/Tiles.h"

namespace Zelmor {
namespace {

constexpr float kRunUp = 8;
constexpr float kGroundBehindStart = 16;  // the camera sees that far back
// Longer than the ground that AddFinish lays, which stops at 8 where the stairs begin.
constexpr float kFinishLength = 12;
constexpr float kStepDepth = 2;

void AddPlanks(const PropSite& site) {
    AddPlankPile(site.portion, site.course.PointAt(site.At()) + kUp * site.data.FloatOr("height", 0),
                 ToInt(site.Size("count")));
}

void AddWallProp(const PropSite& site) {
    AddWall(site.portion, site.course, site.Extent(), site.Size("height"));
}

struct PropKind {
    void (*add)(const PropSite& site);
    // Set for props that open a hole in the ground or bring a surface of their own. Furnish then
    // leaves their extent unpaved.
    bool replacesGround = false;
};

// A new kind needs a row here, and if it reads a new key, that key has to join the list in Furnish
// as well.
PropKind KindOf(const DataNode& prop) {
    return prop["kind"].OneOf<PropKind>({
        {"planks", {AddPlanks}},
        {"wall", {AddWallProp}},
        {"gap", {AddGap, true}},
        {"spikes", {AddSpikes}},
        {"crates", {AddCrates}},
        {"bridge", {AddBridge, true}},
        {"coins", {AddCoins}},
        {"diamond", {AddDiamond}},
        {"booster", {AddBooster}},
        {"jetpack", {AddJetpack}},
        {"toboggan", {AddToboggan, true}},
        {"pipe", {AddPipe}},
        {"conveyor", {AddConveyor}},
        {"hint", {AddHint}},
    });
}

/// A centre line and its two markers, with nothing to stand on yet.
Ref<Portion> CreatePortion(std::string name, const Course& course, float step = 0) {
    const auto object = SceneObject::CreateTemplate(std::move(name));
    const auto portion = object->AddComponent<Portion>();
    portion->bezierPath = AddCurve(*object, course.Nodes({0, course.length}));
    portion->startPos = object->CreateChild("Start");
    // The end marker is raised by the step and turned with the course, so it lies on top of the
    // step.
    portion->EndPos = object->CreateChild("End", course.PointAt(course.length) + kUp * step);
    portion->EndPos->SetLocalRotation(course.HeadingAt(course.length));
    return portion;
}

/// Adds the props, and ground wherever none of them takes its place.
void Furnish(SceneObject& portion, const Course& course, const std::vector<DataNode>& props) {
    // How far along the ground is settled. With a length of 30 and a gap from 10 to 14, ground is
    // laid from 0 to 10, this jumps to 14, and the last call lays 14 to 30.
    float paved = 0;
    const auto paveUpTo = [&](float distance) {
        // Skips empty strips, as when an opening starts at 0, follows another directly or reaches
        // the portion's end.
        if (distance > paved) AddGround(portion, course, {paved, distance});
    };
    for (const DataNode& prop : props) {
        prop.AllowOnly({"kind", "at", "length", "height", "count", "power", "jump", "speed", "text"});
        const PropSite site{portion, course, prop};
        const PropKind kind = KindOf(prop);
        kind.add(site);
        // Props that stand on the ground don't affect the paving, so they may come in any order.
        // Openings have to be listed in order along the course.
        if (!kind.replacesGround) continue;
        if (site.At() < paved) prop["at"].Fail("a distance beyond the opening before it");
        paveUpTo(site.At());
        paved = site.Extent().to;
    }
    paveUpTo(course.length);
}

Course ReadCourse(const DataNode& data) {
    Course course{.length = data["length"].Float(), .turn = data.FloatOr("turn", 0), .rise = data.FloatOr("rise", 0)};
    // A step's wall takes up the last kStepDepth units, so a shorter portion couldn't hold it.
    // This also rules out a length of zero, by which HeadingAt divides.
    if (course.length < kStepDepth) data["length"].Fail("a length of 2 or more");
    course.rampLength = data.FloatOr("rampLength", course.length);
    // A ramp of zero would give smoothstep two equal edges, for which it has no defined result.
    if (course.rampLength <= 0 || course.rampLength > course.length)
        data["rampLength"].Fail("a length within the portion");
    return course;
}

Ref<Portion> ReadPortion(const std::string& name, const DataNode& data) {
    data.AllowOnly({"length", "turn", "rise", "rampLength", "step", "planksNeeded", "props"});
    const Course course = ReadCourse(data);
    const float step = data.FloatOr("step", 0);

    const auto portion = CreatePortion(name, course, step);
    portion->numLadderToUse = data.IntOr("planksNeeded", 0);
    Furnish(portion->Owner(), course, data.Has("props") ? data["props"].Items() : std::vector<DataNode>());
    // A step of zero or below gets no wall; a negative one just lowers the end marker.
    if (step > 0) AddWall(portion->Owner(), course, {course.length - kStepDepth, course.length}, step);
    return portion;
}

}  // namespace

PortionCatalogue::PortionCatalogue()
    : start(CreatePortion("start", {.length = kRunUp})), finish(CreatePortion("finish", {.length = kFinishLength})) {
    // The strip runs from -16 to 8. A straight course simply continues backwards for negative
    // distances.
    AddGround(start->Owner(), {.length = kRunUp}, {-kGroundBehindStart, kRunUp});
    AddStartLine(start->Owner());
    // Needs the curve that CreatePortion has already made, since the level end reads its nodes.
    AddFinish(*finish);
    for (const auto& [name, data] : DataFile::Load("track/portions.json").Entries())
        portions[name] = ReadPortion(name, data);
}

Ref<Portion> PortionCatalogue::Find(std::string_view name) const {
    const auto found = portions.find(name);
    // An unknown name gives null, which the caller has to check for. The two fixed portions are
    // not in this map.
    return found == portions.end() ? nullptr : found->second;
}

}  // namespace Zelmor
