/*
 * Loads nicknames and flags from a data file and sets up the objects that use them. NameAssets
 * keeps the flags in three forms that have to agree: lines of text, a list of sprites and a sheet
 * keyed by sprite name. LabelTemplate draws on the flags and the sheet, and AddRacerLabels passes
 * the finished label on as a template.
 */
#include "content/names/Names.h"

#include "content/Authored.h"
#include "content/Create.h"
#include "content/Listen.h"
#include "content/framework/FlowChannels.h"
#include "content/framework/SharedValues.h"
#include "content/kit/Basics.h"
#include "engine/canvas/text/Emoji.h"
#include "engine/canvas/text/SpriteSheet.h"
#include "engine/storage/DataFile.h"
#include "names/FlagAndNicknameInGame.h"
#include "names/FlagsSO.h"
#include "names/NicknameManager.h"
#include "names/RacerLabels.h"

namespace Zelmor {
namespace {

// At this scale a label 235 units wide spans 235 × 0.006 = 1.41 world units.
constexpr float kWorldUnitsPerCanvasUnit = 0.006F;
constexpr float kLabelWidth = 235;  // a little less than a lane

struct NameAssets {
    NameAssets() {
        const DataNode file = DataFile::Load("names/labels.json");
        Create(nicknames, "Values/Nicknames", file["nicknames"].Strings());
        Create(flags, "Data/Flags");
        for (const std::string& code : file["flags"].Strings()) AddFlag(code);
        // Comes after the loop, so that the parse sees the complete list.
        flags->ParseFlagList();
    }

    void AddFlag(const std::string& code) {
        // The flag emoji for the United Kingdom is built from the region code gb, yet the sprite
        // keeps the file's code: uk gives that flag under the name flag-uk.
        const SpritePtr sprite = EmojiSprite(FlagEmoji(code == "uk" ? "gb" : code));
        sprite->name = "flag-" + code;
        flags->textFile += "\n" + sprite->name;
        flags->spriteList.push_back(sprite);
        // A repeated code keeps its first sprite here, while the text and the list each gain a
        // second entry.
        sheet->emplace(sprite->name, sprite);
    }

    Ref<GlobalListString> nicknames;
    Ref<FlagsSO> flags;
    SpriteSheetPtr sheet = std::make_shared<SpriteSheet>();
};

struct LabelTemplate {
    LabelTemplate() {
        const auto object = SceneObject::CreateTemplate("Racer Label");
        object->AddComponent<Canvas>()->renderMode = RenderMode::World;
        object->SetLocalScale(kWorldUnitsPerCanvasUnit);

        label = object->AddComponent<FlagAndNicknameInGame>();
        label->_flags = Authored<NameAssets>().flags;
        label->nicknameText =
            Kit::AddLabel(object, "Name", {.anchor = Anchor::Center().Sized(kLabelWidth, 0), .size = 46});
        label->nicknameText->style.sprites = Authored<NameAssets>().sheet;
        Listen(object, Authored<FlowChannels>().updateBool).Add(label, &FlagAndNicknameInGame::ONUpdate);
    }

    Ref<FlagAndNicknameInGame> label;
};

}  // namespace

void AddNicknameManager() {
    SceneObject::Create("NicknameManager")->AddComponent<NicknameManager>()->nicknames =
        Authored<NameAssets>().nicknames;
}

void AddRacerLabels() {
    const auto labels = SceneObject::Create("Racer Labels")->AddComponent<RacerLabels>();
    labels->labelTemplate = Authored<LabelTemplate>().label;
    labels->gameHasStarted = Authored<SharedValues>().gameHasStarted;
}

}  // namespace Zelmor
