/*
 * Holds the services of a run and decides the order in which they work. A frame goes from time and
 * scenes through physics and input to the components, routines and tweens, then to the late steps,
 * and ends with destruction and the canvases. Losing focus and quitting also go through here, so
 * that components are told before the stores are written. Changing an order here changes what
 * components see within a frame.
 */
#include "engine/Engine.h"

#include "engine/canvas/Canvases.h"
#include "engine/core/PerRun.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Screen.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Routines.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/storage/SaveFolder.h"
#include "engine/storage/StoredSettings.h"
#include "engine/tween/Tweens.h"

namespace Zelmor {

/// Destroyed from the bottom up: a service that components' destructors use stands above the world.
struct Engine::Services {
    // Members are built in the order of their declarations below, whatever the order here, so the
    // two are kept alike.
    explicit Services(const EngineSettings& settings)
        : random(settings.seed),
          calendar(settings.calendar),
          saveFolder(settings.saveFolder, settings.fileFaults),
          journal(settings.onJournalEntry),
          device(settings.device, settings.hardware),
          screen(settings.screenSize) {}

    Time time;
    Random random;
    Calendar calendar;
    SaveFolder saveFolder;
    StoredSettings storedSettings;
    Journal journal;
    Device device;
    Screen screen;
    RenderSettings renderSettings;
    RenderWorld renderWorld;
    Input input;
    Canvases canvases;
    Physics physics;

    Resources resources;
    World world;
    Routines routines;
    Tweens tweens;
    Scenes scenes;
};

Engine::Engine(const EngineSettings& settings) : services(std::make_unique<Services>(settings)) {
    PerRunBase::ResetAll();
}

Engine::~Engine() {
    // Runs before the services go, since members are destroyed after this body.
    PerRunBase::ResetAll();
}

void Engine::Frame() {
    Services& run = *services;
    run.time.BeginFrame();
    run.scenes.Update();

    // When no time passes, both the components' physics steps and the simulation are skipped; the
    // rest of the frame still runs.
    if (Time::Delta() > 0) {
        run.world.RunPhysicsSteps();
        run.physics.Step(Time::Delta());
    }

    // Comes after the physics step, so a handler that casts a ray meets the bodies where this
    // frame put them.
    run.input.Deliver();

    run.world.RunFrameSteps();
    run.routines.ResumeDue();
    run.tweens.Update();

    // The late steps follow the tweens' main update, so they can build on the values it has set.
    run.world.RunAfterFrameSteps();
    run.tweens.UpdateAfterFrame();
    run.routines.ResumeAtEndOfFrame();

    // Objects due for destruction last through all the steps above, and are gone before the
    // canvases update.
    run.world.DestroyDue();
    run.canvases.Update();
}

void Engine::SetFocus(bool focused) {
    // Only a change counts: a second loss of focus neither calls the components nor saves again.
    if (std::exchange(hasFocus, focused) == focused) return;
    if (!focused) services->input.CancelFingers();
    services->world.Broadcast([focused](Component& component) { component.OnFocusChanged(focused); });
    services->world.Broadcast([focused](Component& component) { component.OnPauseChanged(!focused); });
    // Saves after both broadcasts, to include what the components store in answer to them.
    if (!focused) StoredSettings::Save();
}

void Engine::Quit() {
    SetFocus(false);
    services->world.Broadcast(&Component::QuitStep);
    services->world.DestroyTrees(World::Roots());
    // A second save is needed: the one in SetFocus came before the quit steps and the destruction,
    // or did not happen if focus was already lost.
    StoredSettings::Save();
}

}  // namespace Zelmor
