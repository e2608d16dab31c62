/*
 * Puts a sound switch and one button for each row of kEffects on a ButtonBoard. The switch hands
 * its taps to UIButtonSound, while an effect's button sends the row's name to SoundManager.
 * CoverInterface comes last because it moves the controls that exist by then.
 */
#include "content/test_scenes/SoundsScene.h"

#include <array>

#include "content/kit/Panels.h"
#include "content/test_scenes/Scenery.h"
#include "framework/feedback/SoundButtons.h"
#include "framework/feedback/SoundManager.h"

namespace Zelmor {
namespace {

struct Effect {
    const char* label;
    std::string_view name;
};

// Every button clicks as well.
constexpr std::array kEffects{Effect{"Coin", Sounds::kCoin},
                              Effect{"Fanfare", Sounds::kFanfare},
                              Effect{"Upgrade", Sounds::kUpgrade},
                              Effect{"Key in game", Sounds::kKeyInGame},
                              Effect{"One note", Sounds::kOneKey},
                              Effect{"Two notes", Sounds::kTwoKeys},
                              Effect{"Three notes", Sounds::kThreeKeys}};

void AddSoundSwitch(Kit::Parent screen) {
    const Kit::ButtonParts parts = Kit::AddRoundButton(
        screen, "Sound", {.anchor = Anchor::Top(520).Sized(240), .color = Theme::kGo, .icon = Kit::Icons().soundOn});
    // Fills the whole button as its child, with its own icon, so while it is active it hides the
    // speaker beneath.
    const Kit::Plate off = Kit::AddDisc(parts.object, "Off", Anchor::Fill(0, 0, 0, 0), Theme::kMuted);
    Kit::AddIcon(off.object, "Icon", Kit::Icons().soundOff, Anchor::Fill(50, 50, 50, 50));
    const auto toggle = parts.object->AddComponent<UIButtonSound>();
    toggle->imageNO = off.object;
    parts.button->onClick.Add(toggle, &UIButtonSound::OnClicked);
}

}  // namespace

void BuildSoundsScene() {
    Scenery::ButtonBoard board("SOUNDS");
    board.status->SetText("Tap the speaker to switch sound on");
    AddSoundSwitch(board.screen);
    for (const Effect& effect : kEffects) {
        // Copies the name's view into the handler; the characters belong to compile-time
        // constants, so they outlive this function.
        board.Add(effect.label).Add([name = effect.name] { SoundManager::PlayFX(name); });
    }
    board.CoverInterface();
}

}  // namespace Zelmor
