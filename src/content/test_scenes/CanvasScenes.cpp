/*
 * Builds two canvases that show the widget kit at work with sample content. AddEngineSceneCanvas
 * makes a card of live controls, which report to a status line, beside a scrolling list of
 * greetings in several scripts. BuildKitScene makes a dialog with one of many kinds of widget,
 * plus a header with a folding gear, a shop button, a coin counter and a clock. Values such as
 * amounts and progress are fixed here and come from no game state.
 */
#include "content/test_scenes/CanvasScenes.h"

#include <fmt/core.h>

#include "content/kit/Buttons.h"
#include "content/kit/Containers.h"
#include "content/kit/Indicators.h"
#include "content/kit/Inputs.h"
#include "engine/canvas/GraphicEffects.h"
#include "engine/canvas/text/Emoji.h"
#include "shop/cells/DynamicGridLayoutGroup.h"
#include "ui/gear/GridTopLeftElement.h"
#include "ui/gear/GridTopLeftSetCanvasOrder.h"

namespace Zelmor {
namespace {

// The left inset of 560 keeps clear of the column of controls, which AddControls centres at 290
// with a width of 500, so that it ends at 540.
void AddGreetings(Kit::Parent card) {
    const auto well = Kit::AddWell(card, "Well", Anchor::Fill(560, 36, 36, 50));
    const Kit::ScrollList list = Kit::AddScrollList(well->Owner(), "Greetings", Anchor::Fill(14));
    const std::pair<const char*, const char*> greetings[] = {
        {"gb", "Hello"},     {"kr", "안녕하세요"}, {"jp", "こんにちは"}, {"cn", "你好"},
        {"de", "Grüß dich"}, {"ua", "Привіт"},     {"fr", "Ça va ?"},    {"br", "Olá"}};
    // The country code serves twice, as the row's object name and as the key to its flag.
    for (const auto& [country, greeting] : greetings) {
        const Kit::ButtonParts row = Kit::AddButton(
            list.content, country,
            {greeting, Anchor().Sized(0, 124), Theme::kPlain, EmojiSprite(FlagEmoji(country)), Theme::kBodyText});
        // The face is captured by value because the callback runs long after `row` has gone.
        // Nothing resets the colour, so a tapped row stays marked.
        row.button->onClick.Add([face = row.face] { face->color = Theme::kAccent; });
    }
}

// Each control reports through one shared lambda, so the status line shows whichever was used
// last.
void AddControls(Kit::Parent card, const Ref<Text>& status) {
    const Ref column = Kit::AddColumn(card, "Controls", Anchor::Left(290, 7).Sized(500, 0), 14)->Owner();
    // Holds its own Ref to the label. The callbacks outlive this call, and a captured reference to
    // the parameter would dangle.
    const auto report = [status](const std::string& what) { status->SetText(what); };

    const auto button = Kit::AddButton(column, "Button", {"TAP ME", Anchor().Sized(490, 150), Theme::kGo}).button;
    // The counter lives inside the callback, which must be mutable to change it. It is raised
    // before it is printed, so the first tap reads "Tapped 1".
    button->onClick.Add([report, taps = 0]() mutable { report(fmt::format("Tapped {}", ++taps)); });
    Kit::AddToggle(column, "Toggle", {})->onValueChanged.Add([report](bool isOn) { report(isOn ? "On" : "Off"); });
    Kit::AddSlider(column, "Slider", Anchor().Sized(490, 0), 0.3F)->onValueChanged.Add([report](float value) {
        // Two decimals are shown, so a value of 0.456 appears as "Slider 0.46".
        report(fmt::format("Slider {:.2f}", value));
    });
    Kit::AddTextField(column, "Field", Anchor().Sized(490, 0), "Your name")
        ->onEndEdit.Add([report](const std::string& name) { report("Hello, " + name); });
}

// Three lines of seven make 21 places, and the list below has exactly 21 sprites. The column count
// is given to both the grid and its sizer, and the two must agree.
void AddIconGrid(Kit::Parent parent, const Anchor& anchor) {
    const Kit::IconSprites& icons = Kit::Icons();
    const Ref<GridLayoutGroup> layout = Kit::AddGrid(parent, "Icons", anchor, 7, {104, 104}, 10);
    const Ref<SceneObject> grid = layout->Owner();
    const auto sizer = grid->AddComponent<DynamicGridLayoutGroup>();  // the cells share out the well
    sizer->gridLayoutGroup = layout;
    sizer->line = 3;
    sizer->column = 7;
    for (const SpritePtr& icon :
         {icons.coin,       icons.star,       icons.video,     icons.play,  icons.retry, icons.close,
          icons.check,      icons.plus,       icons.left,      icons.right, icons.up,    icons.gear,
          icons.lock,       icons.soundOn,    icons.soundOff,  icons.music, icons.phone, icons.vibration,
          EmojiSprite("🎁"), EmojiSprite("🔑"), EmojiSprite("👑")}) {
        Kit::AddIcon(grid, "Icon", icon);
    }
}

/// The gear that looks for the buttons of its column each time that it folds, so that a hidden one leaves no gap.
void AddFoldingGear(Kit::Parent screen) {
    constexpr float kSize = 140;
    const Kit::IconSprites& icons = Kit::Icons();
    const auto gear = Kit::AddNode(screen, "Gear")->AddComponent<Internal::GridTopLeftSetCanvasOrder>();
    gear->openValue = Theme::kGap;
    gear->closeValue = -kSize;
    // The column starts one button size and one gap below the gear's own place of 110, so the
    // entries do not cover the gear.
    gear->grid = Kit::AddGrid(gear->Owner(), "Column", Anchor::TopLeft(110, 110 + kSize + Theme::kGap).Sized(kSize), 1,
                              Vector2(kSize));
    // Aligned to the top, so that entries beyond the grid's height of one cell run downwards.
    gear->grid->SetChildAlignment({0.5F, 1});
    for (const auto& [name, icon] : {std::pair("Sound", icons.soundOn), std::pair("Vibration", icons.phone)}) {
        const Ref<SceneObject> entry =
            Kit::AddRoundButton(gear->grid->Owner(), name, {.anchor = Anchor::Center().Sized(kSize), .icon = icon})
                .object;
        // Each entry has a CanvasGroup of its own, through which its element can fade it
        // independently of the others.
        entry->AddComponent<GridTopLeftElement>()->canvasGroup = entry->AddComponent<CanvasGroup>();
    }
    const auto button =
        Kit::AddRoundButton(gear->Owner(), "Settings", {.anchor = Anchor::TopLeft(110, 110), .icon = icons.gear});
    button.button->onClick.Add(gear, &Internal::GridTopLeftSetCanvasOrder::OnClicked);
    // The gear component is handed the button's icon as well, so it can move the picture apart
    // from the button.
    gear->imageEngrenage = button.icon;
}

// Places the widgets along the top of the screen: folding gear, shop button with a badge, clock
// and coin counter, each centred 110 below the edge.
void AddKitHeader(Kit::Parent screen) {
    const Kit::IconSprites& icons = Kit::Icons();
    AddFoldingGear(screen);
    Kit::AddBadge(
        Kit::AddRoundButton(screen, "Shop", {"SHOP", Anchor::TopLeft(290, 110), Theme::kAccent, EmojiSprite("👕")})
            .object);
    Kit::AddCounter(screen, "Coins", icons.coin, Anchor::TopRight(180, 110)).label->SetText("1250");

    const auto clock = Kit::AddImage(screen, "Clock", Kit::Shapes().ring, Theme::kGold, Anchor::Top(110).Sized(130));
    // A radial fill draws the ring as an arc, so 0.7 leaves 30 percent of the circle open.
    clock->fillMethod = FillMethod::Radial;
    clock->SetFillAmount(0.7F);
}

}  // namespace

void AddEngineSceneCanvas() {
    // This canvas is given an interface camera of its own, while the one in BuildKitScene goes
    // without.
    const Ref screen = Kit::AddCanvas({}, "Canvas", {Kit::AddInterfaceCamera({})})->Owner();
    Kit::AddLabel(screen, "Title", {"Zelmor", Anchor::Top(130), Theme::kHugeText, Theme::kGold});
    // One label mixes Latin, Korean and Japanese letters with an inline sprite, which shows
    // whether they share a line properly.
    Kit::AddLabel(screen, "Scripts", {"Ladder 사다리 はしご <sprite name=\"CoinUI\">250", Anchor::Top(270), 64});
    const auto status = Kit::AddLabel(screen, "Status", {"Try the controls", Anchor::Bottom(760)});

    // Centred at 370 with a height of 660, the card ends 700 above the bottom, just below the
    // status line at 760.
    const Kit::Plate card = Kit::AddCard(screen, "Card", Anchor::Bottom(370).Sized(1020, 660));
    // The status label has to exist by now, because the callbacks made here keep a Ref to it.
    AddControls(card.object, status);
    AddGreetings(card.object);
}

void BuildKitScene() {
    const Ref screen = Kit::AddCanvas({}, "Canvas")->Owner();
    // The sky is a plain image that fills the screen, and it is added first so that the dialog and
    // header lie in front of it.
    const auto sky = Kit::AddImage(screen, "Sky", nullptr, kWhite)->Owner().AddComponent<GradientEffect>();
    sky->topColor = Color::Hex(0x4FB8FF);
    sky->bottomColor = Color::Hex(0xD8F6FF);

    const Ref card = Kit::AddDialog(screen, "Dialog", {"WIDGETS", Anchor::Center(0, -120).Sized(920, 1480), true}).card;
    AddIconGrid(Kit::AddWell(card, "Well", Anchor::Top(310).Across(380, Theme::kMargin))->Owner(), Anchor::Fill());
    // Tries wrapping on a text that combines a colour tag, an emoji and Japanese, which has no
    // spaces to break at.
    Kit::AddLabel(
        card, "Story",
        {.text = "Pick up <color=#ffd633>planks</color> and stack them into ladders! 🏁 板を集めて、はしごを作ろう。",
         .anchor = Anchor::Top(620).Across(200, Theme::kMargin),
         .wrap = true});
    const Kit::ProgressBar bar = Kit::AddProgressBar(card, "Progress", Anchor::Top(780));
    // The fill and the label are set separately and have to be kept in agreement by hand: 13 / 20
    // = 0.65.
    bar.fill->SetFillAmount(0.65F);
    bar.label->SetText("13 / 20");
    // Starts switched on, and shares the line at 900 with the price button, one on each side of
    // the middle.
    Kit::AddToggle(card, "Toggle", Anchor::Top(900, -300), true);
    Kit::AddButton(card, "Buy", {"<sprite name=\"CoinUI\">500", Anchor::Top(900, 170).Sized(400, 130)});
    Kit::AddVideoButton(card, "Video", "CLAIM x3", Anchor::Bottom(410));
    Kit::AddButton(card, "Next", {"NEXT", Anchor::Bottom(230), Theme::kGo});
    Kit::AddTextButton(card, "Refuse", "No, thanks", Anchor::Bottom(90));
    // Added after the dialog, so the header and the gear's unfolded column lie in front of it.
    AddKitHeader(screen);
}

}  // namespace Zelmor
