/*
 * Hangs an emoji above a racer and lets a SmileyManager change it when the ranks change, the game
 * starts or a finish line is entered. AddSmileys is called for each racer, and the sprite lists
 * come from one shared SmileyArt.
 */
#include "content/Authored.h"
#include "content/Create.h"
#include "content/Listen.h"
#include "content/framework/FlowChannels.h"
#include "content/menus/MenuChannels.h"
#include "content/progression/Progression.h"
#include "content/track/Finish.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/text/Emoji.h"
#include "rewards/shortcuts/SmileyManager.h"

namespace Zelmor {
namespace {

constexpr Vector3 kAboveTheName{0, 4.6F, 0};
// Brings canvas units down to world size: the emoji's 190 units x 0.006 give 1.14 world units.
constexpr float kWorldUnitsPerCanvasUnit = 0.006F;
constexpr float kEmojiSize = 190;  // canvas units: a little over a world unit

std::vector<SpritePtr> Emoji(std::initializer_list<const char*> texts) {
    std::vector<SpritePtr> sprites;
    for (const char* text : texts) sprites.push_back(EmojiSprite(text));
    return sprites;
}

struct SmileyArt {
    SmileyArt() {
        // config is declared below the constructor but is already initialised when this body runs,
        // so Create can fill it.
        auto& made = Create(config, "Data/Smileys");
        made.OpponentGetFirstSmileys = Emoji({"😮", "😲", "🙀", "😬", "💨"});
        made.PlayerGetFirstSmileys = Emoji({"😄", "🤩", "😎", "🥳", "🏆"});
        made.GameStartedSmileys = Emoji({"😀", "💪", "😁", "😃"});  // no flag: over the track it reads as a prop
    }

    Ref<SmileyConfig> config;
};

}  // namespace

void AddSmileys(SceneObject& racer) {
    const auto pop = racer.CreateChild("Smiley", kAboveTheName);
    const auto canvas = pop->CreateChild("Smiley Canvas");
    canvas->AddComponent<Canvas>()->renderMode = RenderMode::World;
    canvas->SetLocalScale(kWorldUnitsPerCanvasUnit);

    const auto manager = pop->AddComponent<SmileyManager>();
    manager->Config = Authored<SmileyArt>().config;
    // The animation gets the outer node, not the canvas. Animating the canvas scale would
    // overwrite the 0.006 that keeps the emoji small.
    manager->AnimatedTr = pop;
    manager->SpriteRenderer = Kit::AddIcon(canvas, "Emoji", nullptr, Anchor::Center().Sized(kEmojiSize, kEmojiSize));

    // The channels are shared, so an event reaches the managers of all racers, not just the one
    // concerned.
    Listen(pop, Authored<MenuChannels>().playerRankChanged).Add(manager, &SmileyManager::OnRankChanged);
    Listen(pop, Authored<FlowChannels>().gameHasStartedEvent).Add(manager, &SmileyManager::OnGameHasStarted);
    Listen(pop, Authored<FinishChannels>().enteringFinishLine).Add(manager, &SmileyManager::OnFinished);
}

}  // namespace Zelmor
