/*
 * Reads the skins of the shop's three pages from JSON and turns each entry into a Skin with a
 * player template, a display model and a painted icon. One SkinReader goes through the three
 * files, so its sets of ids and names span them all. Entries that break a rule are reported at
 * their node through Fail. The starter is picked last, from the coin skins.
 */
#include "content/shop/Skins.h"

#include <set>

#include "content/racers/RacerTemplates.h"
#include "content/shop/Outfit.h"
#include "engine/canvas/text/Emoji.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "framework/storage/SavedRecords.h"
#include "framework/utilities/Layers.h"
#include "items/AssetSearch.h"
#include "race/components/ModelHelpers.h"

namespace Zelmor {
namespace {

const Size kIconSize{256, 256};
// The message in Read spells out these limits, so it has to change with them.
constexpr int kFirstId = 100;
constexpr int kLastId = 999;

/// The figure waves for its portrait.
SpritePtr PaintIcon(const Ref<SceneObject>& model) {
    const Ref<SceneObject> left = model->Find("LeftShoulder");
    const Ref<SceneObject> right = model->Find("RightShoulder");
    left->SetLocalEulerAngles({0, 0, -35});
    right->SetLocalEulerAngles({-25, 0, 115});
    SpritePtr icon = Sprite::FromTexture(RenderTexture::Portrait(*model, kIconSize, {.turn = {-6, 162, 0}}));
    // The pose is for the portrait alone. The same model is kept as the skin's display model, so
    // the arms must be put back.
    left->SetLocalRotation(kNoRotation);
    right->SetLocalRotation(kNoRotation);
    return icon;
}

class SkinReader {
public:
    std::vector<Ref<Skin>> ReadPage(const std::string& file) {
        std::vector<Ref<Skin>> skins;
        for (const DataNode& node : DataFile::Load(file).Items()) skins.push_back(Read(node));
        return skins;
    }

private:
    Ref<Skin> Read(const DataNode& node) {
        node.AllowOnly({"id", "name", "starter", "suit", "trim", "face", "bobble", "head", "body"});
        const int id = node["id"].Int();
        const std::string name = node["name"].String();
        // The range is tested first, so an id outside it is not recorded. insert reports a
        // duplicate through its second value: if a coin skin has 100, a video skin with 100 fails
        // too.
        if (id < kFirstId || id > kLastId || !ids.insert(id).second) node["id"].Fail("an unused id from 100 to 999");
        // Names must be unique because they form the asset's name under Data/Skins/.
        if (!names.insert(name).second) node["name"].Fail("an unused name");
        const FigureLook look = ReadLook(node);

        const Ref<Skin> skin = Resources::Create<Skin>("Data/Skins/" + name);
        skin->id = id;
        skin->itemName = skin->_name = name;
        skin->unlockAtStart = node.BoolOr("starter", false);
        skin->playerTemplate = CreatePlayerTemplate("Player", look);
        skin->skin = SceneObject::CreateTemplate(name + " Model");
        skin->skin->SetLayer(Layers::UI);
        BuildFigure(skin->skin, look);
        skin->skin->AddComponent<SkinScale>();
        // Has to follow BuildFigure, as the portrait looks up the figure's shoulders by name.
        skin->icon = PaintIcon(skin->skin);
        skin->iconScale = 1;
        skin->questionMark = EmojiSprite("❔");
        return skin;
    }

    std::set<int> ids;
    std::set<std::string> names;
};

}  // namespace

Skins::Skins() {
    const std::string coinsFile = "skins/coins.json";
    SkinReader reader;
    forCoins = reader.ReadPage(coinsFile);
    forVideos = reader.ReadPage("skins/video.json");
    forChests = reader.ReadPage("skins/chest_room.json");

    // Takes the first flagged skin in the order of the file; flags in the other two files are not
    // considered here.
    starter = FirstWhere(forCoins, std::mem_fn(&Skin::unlockAtStart));
    // The file is loaded again to have a node to report against. The next line uses the starter
    // unchecked, so it relies on Fail not returning.
    if (!starter) DataFile::Load(coinsFile).Fail("a skin that is the starter");
    starter->LoadFrom(SavedSkin(starter->id, false, true));  // worn, until a save says otherwise
}

}  // namespace Zelmor
