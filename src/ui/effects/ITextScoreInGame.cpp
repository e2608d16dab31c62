/*
 * Places a pooled text near a point, lets it rise and fade, and returns it to the pool when the
 * fade ends. `INIT` sets position, scale and alpha before `DOEnable`, whose relative moves start
 * from there.
 */
#include "ui/effects/ITextScoreInGame.h"

#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/text/Text.h"
#include "framework/utilities/TXRandom.h"

namespace Zelmor {
namespace {

constexpr std::string_view kSidewaysBag = "TextScoreInGameUI";

}  // namespace

void ITextScoreInGame::OnCreated() {
    TXRandom::PrepareRandom100(kSidewaysBag);
}

Ref<ITextScoreInGame> ITextScoreInGame::INIT(std::string_view shown, Vector3 position) {
    constexpr float kDrop = 1.2F;
    constexpr float kSidewaysStep = 0.003F;
    // A draw of 80 shifts the text by 30 * 0.003 = 0.09 to the right, one of 20 as far to the
    // left.
    const float sideways = static_cast<float>(TXRandom::GetRandom100(kSidewaysBag) - 50) * kSidewaysStep;

    text->SetText(shown);
    text->Owner().SetPosition(position + Vector3(sideways, -kDrop, 0));
    text->Owner().SetLocalScale(1);
    text->color.a = 0.7F;
    DOEnable();
    return this;
}

void ITextScoreInGame::DOEnable() {
    if (isUI) {
        Tween::Move(text->Owner(), Axis::Y, 1, 0.4F).Relative();
    } else {
        Owner().SetLocalScale(0);
        Tween::Scale(Owner(), 0.5F, 0.15F);
        Tween::Move(Owner(), Axis::Y, 1.1F, 0.3F).Relative();
    }
    // An interface text is gone after 0.4 s, just as its rise ends; one in the world after 1.5 s.
    CanvasTween::Fade(text, 0, 0.15F)
        .Delay(isUI ? 0.25F : 1.35F)
        .OnComplete(Bind(this, &ITextScoreInGame::ReturnToPool));
}

void ITextScoreInGame::SetColorScore() const {
    // Replaces the alpha set by `INIT` as well.
    text->color = colorScore;
}

void ITextScoreInGame::SetColorPerfectText() const {
    text->color = colorPerfectText;
}

void ITextScoreInGame::OnDisable() {
    Tween::Kill(Owner());
    Tween::Kill(text->Owner());
    Tween::Kill(text);
    text->color.a = 1;
}

}  // namespace Zelmor
