/*
 * Builds two small displays, a rank bar and a row of shells for the shots left. Both sit in a
 * canvas group, so they can be faded as a whole. The shells are not made here: MunitionAssets
 * prepares one template and puts it in the settings that the munition panel receives.
 */
#include "content/menus/RankAndAmmunition.h"

#include "content/Authored.h"
#include "content/Create.h"
#include "content/kit/Containers.h"
#include "content/kit/Indicators.h"
#include "content/kit/KitArt.h"
#include "content/menus/MenuChannels.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/layout/LinearLayoutGroup.h"
#include "engine/canvas/text/Text.h"
#include "framework/utilities/Layers.h"
#include "ui/panels/PanelMunition.h"
#include "ui/progress/Progression.h"

namespace Zelmor {
namespace {

constexpr Vector2 kShellSize{56, 110};

struct MunitionAssets {
    MunitionAssets() {
        const auto shell = SceneObject::CreateTemplate("Shell");
        // The template is made outside any canvas, so its layer and its rectangle are set by hand.
        shell->SetLayer(Layers::UI);
        Anchor::Center().Sized(kShellSize.x, kShellSize.y).ApplyTo(RectTransform::Of(*shell));
        auto item = shell->AddComponent<MunitionItem>();
        // The brass lies inside the case, inset by the outline's width, and so leaves a dark rim
        // around it.
        item->image = Kit::AddImage(shell, "Case", Kit::Shapes().pill, Theme::kInk, Anchor::Fill());
        Kit::AddImage(item->image->Owner(), "Brass", Kit::Shapes().glossyPill, Theme::kGold,
                      Anchor::Fill(Theme::kOutline));
        // Create fills the `settings` member and gives back the new object to set up.
        // AddMunitionPanel reads that member later.
        auto& panel = Create(settings, "Settings/PanelMunition");
        panel.usePanelMunition = true;
        panel.itemTemplate = item;
    }

    Ref<PanelMunitionSettings> settings;
};

}  // namespace

Ref<Progression> AddRankBar(Kit::Parent parent, const Anchor& anchor) {
    const Ref<CanvasGroup> group = Kit::AddGroup(parent, "Rank Bar", anchor);
    auto rank = group->Owner().AddComponent<Progression>();
    rank->canvasGroupParent = group;
    rank->textRanking = Kit::AddLabel(group->Owner(), "Rank", {"Rank 1", Anchor::Top(40), Theme::kBodyText});
    const Kit::ProgressBar bar = Kit::AddProgressBar(group->Owner(), "Points", Anchor::Bottom(50).Across(72, 60));
    rank->fillImage = bar.fill;
    rank->textRankingProgression = bar.label;
    return rank;
}

Ref<PanelMunition> AddMunitionPanel(Kit::Parent parent, const Anchor& anchor) {
    const Ref<CanvasGroup> group = Kit::AddGroup(parent, "Ammunition", anchor);
    const Ref<HorizontalLayoutGroup> row = Kit::AddRow(group->Owner(), "Shells", Anchor::Fill(), 12);
    // Shells line up from the left and are centred in height, so the left end of the row stays put
    // as shots are used.
    row->SetChildAlignment({0, 0.5F});
    auto panel = row->Owner().AddComponent<PanelMunition>();
    panel->settings = Authored<MunitionAssets>().settings;
    panel->canvasGroup = group;
    panel->panelMunitionEmptyEvent = Authored<MenuChannels>().munitionEmpty;
    return panel;
}

}  // namespace Zelmor
