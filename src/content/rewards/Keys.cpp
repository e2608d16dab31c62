/*
 * Builds the chest room key in its two forms, a solid one to pick up and a flat icon, and sets up
 * the manager and popup that go with them. Both forms are templates held in one shared
 * KeyTemplates: the pick-up is handed out through KeyPickUpTemplate, while AddKeys gives the icon
 * to the popup together with the row that is to contain it.
 */
#include "content/rewards/Keys.h"

#include "content/Authored.h"
#include "content/kit/Containers.h"
#include "content/menus/Screens.h"
#include "content/rewards/RewardArt.h"
#include "engine/animation/Animator.h"
#include "engine/geometry/MeshBuilder.h"
#include "engine/geometry/Primitives.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "framework/utilities/Layers.h"
#include "rewards/chest_room/ChestRoomKeysManager.h"
#include "rewards/chest_room/KeyCollectable.h"
#include "rewards/chest_room/KeyPopUp.h"

namespace Zelmor {
namespace {

MeshPtr MakeKeyMesh() {
    // One tooth serves twice. Both sit on the positive x side at different heights, and the turned
    // ring stands in the same upright plane as the shaft.
    const MeshPtr tooth = Primitives::RoundedBox({0.36F, 0.17F, 0.17F}, 0.05F);
    return MeshBuilder()
        .Add(Primitives::Torus(0.3F, 0.12F), {.at = {0, 0.5F, 0}, .turn = {90, 0, 0}})
        .Add(Primitives::Capsule(0.11F, 1.1F), {.at = {0, -0.3F, 0}})
        .Add(tooth, {.at = {0.2F, -0.68F, 0}})
        .Add(tooth, {.at = {0.17F, -0.4F, 0}})
        .Build();
}

// The clip and trigger names come from KeyCollectable, and the collecting clip shares its name
// with the trigger that starts it. No transition leads back to idling.
AnimatorControllerPtr MakeKeyMotion() {
    const std::string idle(KeyCollectable::IDLE_ANIMATION);
    const std::string collect(KeyCollectable::COLLECT_TRIGGER);
    auto motion = std::make_shared<AnimatorController>();
    motion->AddClip(idle, 2, AnimationClip::Wrap::Loop)
        .Turn("Model", [](float lap) { return Vector3(0, 360 * lap, 15); })
        .Move("Model", Keys({{0, kZero}, {0.5F, 0.25F * kUp}, {1, kZero}}));
    // Only the "Model" child rises and shrinks. The collider on the root and the sparks beside the
    // model stay where the key was.
    motion->AddClip(collect, 0.45F)
        .Move("Model", Keys({{0, kZero}, {1, 2.5F * kUp}}))
        .Scale("Model", Keys({{0, kOne}, {0.3F, Vector3(1.4F)}, {1, kZero}}));
    motion->AddTransition({.to = collect, .when = Condition::Trigger(collect)});
    return motion;
}

Ref<ParticleSystem> AddSparks(SceneObject& key) {
    const auto sparks = key.CreateChild("Sparks")->AddComponent<ParticleSystem>();
    sparks->bursts = {{0, 24}};
    sparks->palette = {Theme::kGold, kWhite};
    sparks->speed = {3, 7};
    sparks->drag = 3;
    sparks->size = {0.25F, 0.5F};
    sparks->lifetime = {0.4F, 0.8F};
    sparks->sizeOverLife = {{0, 1}, {1, 0}};
    // The burst is due at time 0, so the object stays inactive to keep it from going off as soon
    // as a key appears.
    sparks->Owner().SetActive(false);
    return sparks;
}

Ref<SceneObject> MakePickUp() {
    auto object = SceneObject::CreateTemplate("Key");
    object->SetLayer(Layers::Bonus);
    const MaterialPtr gold = Material::Lit(Theme::kGold, 0.8F);
    gold->emission = Theme::kVideo.Shaded(0.3F);
    object->CreateChild("Model", 0.5F * kUp)->AddComponent<MeshRenderer>(MakeKeyMesh(), gold);

    const auto trigger = object->AddComponent<SphereCollider>();
    trigger->SetRadius(0.8F);
    trigger->SetTrigger(true);
    const auto key = object->AddComponent<KeyCollectable>();
    key->trigger = trigger;
    key->Particle = AddSparks(*object);
    // The animator sits on the root because its clips find "Model" by name beneath it.
    key->Anim = object->AddComponent<Animator>(MakeKeyMotion());
    return object;
}

Ref<KeyIcon> MakeIcon() {
    const auto object = SceneObject::CreateTemplate("Key Icon");
    object->SetLayer(Layers::UI);
    // In the row of 170 that AddKeys makes, an icon of 130 leaves 20 above and below.
    RectTransform::Of(*object).SetSize(Vector2(130));
    Kit::AddImage(object, "Picture", Authored<RewardArt>().key, kWhite);
    return object->AddComponent<KeyIcon>();
}

struct KeyTemplates {
    Ref<SceneObject> pickUp = MakePickUp();
    Ref<KeyIcon> icon = MakeIcon();
};

}  // namespace

Ref<SceneObject> KeyPickUpTemplate() {
    return Authored<KeyTemplates>().pickUp;
}

void AddKeys() {
    const auto root = SceneObject::Create("Chest Room Keys");
    root->AddComponent<ChestRoomKeysManager>();

    // Under the race's score.
    const auto row = Kit::AddRow(AddScreen(root, "Key Popup", ScreenOrder::kRace)->Owner(), "Keys",
                                 Anchor::Top(560).Sized(520, 170));
    const auto back = row->Owner().AddComponent<Image>();
    back->sprite = Kit::Shapes().rounded;
    back->color = kWhite.WithAlpha(0.55F);
    // The strip is only a background, so it must not catch touches meant for what lies under it.
    back->raycastTarget = false;

    const auto popUp = root->AddComponent<KeyPopUp>();
    popUp->m_KeyTemplate = Authored<KeyTemplates>().icon;
    popUp->m_KeyContainer = row->Owner();
}

}  // namespace Zelmor
