/*
 * Bakes each pose function into a clip, adds the clips as states to one animator controller and
 * wires the transitions that the integer "STATE" drives. The table of racing states is the single
 * source for their clips and transitions, so a new row gets both. The constructor adds the states
 * first, then the transitions that name them, and publishes the controller last.
 */
#include "content/racers/figure/FigureClips.h"

#include "content/racers/figure/Movements.h"

namespace Zelmor {
namespace {

using enum AnimationClip::Wrap;

constexpr float kFade = 0.12F;
constexpr float kCue = 0.05F;  // of a loop, so that a cross-fade into it reaches it

struct RacingState {
    int value;  // of "STATE"
    const char* name;
    float length;
    FigurePose (*movement)(float);
};

constexpr int kIdle = 0;
constexpr int kRunning = 1;
constexpr int kRiding = 6;
constexpr std::array kRacingStates = std::to_array<RacingState>({
    {kIdle, "Idle", 3.6F, Movements::Breathe},
    {kRunning, "Running", 0.46F, Movements::Run},
    {3, "Airborne", 0.36F, Movements::Flail},
    {5, "Climbing", 0.36F, Movements::Climb},
    {kRiding, "Riding", 0.9F, Movements::Ride},
    {7, "Toboggan", 0.9F, Movements::Toboggan},
    {8, "Pipe", 0.6F, Movements::Dive},
});

Transition Into(const RacingState& state, std::string from) {
    return {.from = std::move(from), .to = state.name, .when = Condition::Integer("STATE", state.value), .fade = kFade};
}

// Links each racing state to the six others, 7 * 6 = 42 transitions, then adds the ways out of
// "Stumble", "LookAround" and "Dying".
void AddTransitions(AnimatorController& controller) {
    for (const RacingState& to : kRacingStates) {
        for (const RacingState& from : kRacingStates) {
            if (from.value != to.value) controller.AddTransition(Into(to, from.name));
        }
        Transition recovery = Into(to, "Stumble");
        // Running waits until the stumble has played out; each other state, such as "Airborne",
        // may cut it short.
        recovery.waitsForEnd = to.value == kRunning;
        controller.AddTransition(recovery);
        // Looking around goes on while "STATE" is that of "Idle"; a way back for that value would
        // end it at once.
        if (to.value != kIdle) controller.AddTransition(Into(to, "LookAround"));
        if (to.value == kRiding) controller.AddTransition(Into(to, "Dying"));  // it fell off the track
    }
}

}  // namespace

FigureClips::FigureClips() {
    const auto states = std::make_shared<AnimatorController>();
    // Answers with the name, so that a list below is filled by the same call that adds the state.
    const auto add = [&](std::string name, float length, AnimationClip::Wrap wrap, FigurePose (*movement)(float)) {
        states->AddState(BakeClip(name, length, wrap, movement));
        return name;
    };
    for (const RacingState& state : kRacingStates) {
        AnimationClipPtr clip = BakeClip(state.name, state.length, Loop, state.movement);
        if (state.value == kRiding) clip->Signal(kCue, kRideStarts);
        if (state.value == kRunning) clip->Signal(kCue, kRunStarts);
        states->AddState(clip);
    }
    add("Stumble", 0.6F, Once, Movements::Stumble);
    add("Dying", 1.1F, Once, Movements::Collapse);
    add("Jump_Up", 0.7F, Once, Movements::Leap);
    idles = {"Idle", add("LookAround", 3.6F, Loop, Movements::LookAround)};
    sprints = {add("SPRINT", 0.46F, Loop, Movements::Run), add("Dash", 0.4F, Loop, Movements::Dash)};
    parkour = {add("Flip", 0.8F, Once, Movements::Flip), add("Cartwheel", 0.9F, Once, Movements::Cartwheel)};
    dances = {add("Cheer", 1.4F, Loop, Movements::Cheer), add("Boogie", 2.8F, Loop, Movements::Boogie),
              add("Twirl", 2.4F, Loop, Movements::Twirl)};

    AddTransitions(*states);
    states->playFade = kFade;
    controller = states;
}

}  // namespace Zelmor
