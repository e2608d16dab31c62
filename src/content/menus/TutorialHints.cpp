/*
 * Builds two kinds of tutorial text: an instruction plate under a given parent, and hint cards
 * that belong to zones. MakeTutorialZone finds a hint's template by its text, has CreateHint build
 * it on first use, and hands it to the zone's component. The components on the start and end
 * objects both point back to that one component. CreateHint also ties the card's tapping hand to
 * the hint's onShown.
 */
#include "content/menus/TutorialHints.h"

#include <map>

#include "content/Authored.h"
#include "content/Create.h"
#include "content/framework/SharedValues.h"
#include "content/kit/Panels.h"
#include "content/menus/Screens.h"
#include "engine/canvas/text/Emoji.h"
#include "framework/utilities/Layers.h"
#include "ui/buttons/ButtonAnimations.h"
#include "ui/tutorials/TutoContainer.h"
#include "ui/tutorials/TutoLiveInGame.h"
#include "ui/tutorials/UITutoContainer.h"

namespace Zelmor {
namespace {

constexpr float kHintText = 68;

// Returns the ripple rather than the hand, because the ripple's ShowTuto is what CreateHint hooks
// up. The ripple sits 84 units above the centre of a 200-unit square, near its top edge, and is
// added before the finger so that the finger is drawn over it.
Ref<TutoContainer> AddTappingHand(Kit::Parent parent, const Anchor& anchor) {
    const auto hand = Kit::AddNode(parent, "Hand", anchor.Sized(200));
    const auto ripple = Kit::AddNode(hand, "Ripple", Anchor::Center(-22, 84).Sized(76))->AddComponent<TutoContainer>();
    ripple->images = {Kit::AddImage(ripple->Owner(), "Dot", Kit::Shapes().circle, Theme::kPlain.WithAlpha(0.6F)),
                      Kit::AddImage(ripple->Owner(), "Ring", Kit::Shapes().ring, Theme::kPlain)};
    Kit::AddIcon(hand, "Finger", EmojiSprite("👆"), Anchor::Fill())->Owner().AddComponent<ButtonScaleAnim>();
    return ripple;
}

Ref<TutoLiveInGameTemplateInterface> CreateHint(const std::string& text) {
    const auto root = SceneObject::CreateTemplate("Tutorial Hint");
    // The template is inactive before any component or card goes in.
    root->SetActive(false);
    const Kit::Plate card = Kit::AddCard(Kit::AddCanvas(root, "Canvas")->Owner(), "Card",
                                         Anchor::Bottom(270).Sized(920, 230), Theme::kPaper);
    // The card's face lets touches through to what lies beneath.
    card.face->raycastTarget = false;

    auto hint = root->AddComponent<TutoLiveInGameTemplateInterface>();
    // The text is part of the asset's path, so CreateHint should run once per text; the map in
    // HintTemplates sees to that.
    Create(hint->tutoTexts, "Menus/Hints/" + text).value = {text};
    hint->textStandard =
        Kit::AddLabel(card.object, "Text",
                      {.anchor = Anchor::Fill(250, 40, 20, 34), .size = kHintText, .color = Theme::kInk, .wrap = true});
    hint->onShown.Add(AddTappingHand(card.object, Anchor::Left(140, -8)), &TutoContainer::ShowTuto);
    return hint;
}

struct HintTemplates {
    std::map<std::string, Ref<TutoLiveInGameTemplateInterface>> byText;
};

}  // namespace

Ref<UITutoContainer> AddInstruction(Kit::Parent parent, std::string name, const Anchor& anchor) {
    const Ref<CanvasGroup> group = Kit::AddGroup(parent, std::move(name), anchor.OrSized(860, 130));
    // The plate is for reading only, so touches pass through the whole group.
    group->blocksRaycasts = false;
    auto instruction = group->Owner().AddComponent<UITutoContainer>();
    instruction->canvasGroup = group;
    instruction->useButtonToStart = Authored<SharedValues>().useButtonStart;
    instruction->imageBack = Kit::AddImage(group->Owner(), "Plate", Kit::Shapes().pill, Theme::kInk.WithAlpha(0.7F));
    instruction->text =
        Kit::AddLabel(group->Owner(), "Text", {.anchor = Anchor::Fill(50, 50, 0, 0), .size = kHintText});
    instruction->text->style.upperCase = true;
    return instruction;
}

void MakeTutorialZone(SceneObject& zone, SceneObject& start, SceneObject& end, const std::string& hint) {
    // This is a reference into the map: a new text gets an empty entry, which the next line fills
    // in place. Zones with the same text share one template.
    Ref<TutoLiveInGameTemplateInterface>& hintTemplate = Authored<HintTemplates>().byText[hint];
    if (!hintTemplate) hintTemplate = CreateHint(hint);

    const auto tutorial = zone.AddComponent<TutoLiveInGameInterface>();
    tutorial->gameHasStarted = Authored<SharedValues>().gameHasStarted;
    tutorial->hintTemplate = hintTemplate;
    start.AddComponent<TutoLiveInGameStartInterface>()->_tutoLiveInGameInterface = tutorial;
    end.AddComponent<TutoLiveInGameEndInterface>()->_tutoLiveInGameInterface = tutorial;
    // Reaches the objects that are under the zone by now, so its children must be in place before
    // this call.
    zone.SetLayerRecursively(Layers::TutoLiveInGame);
}

}  // namespace Zelmor
