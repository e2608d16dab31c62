/*
 * Builds level templates from lists of portion names and hands them to the race's settings. Names
 * come from the level files or from the options, and the portion catalogue turns each into a
 * portion. CreateLevel then puts the common start and finish around them. The finished list
 * reaches the race through FurnishTrackVariables.
 */
#include "content/track/Track.h"

#include "content/Authored.h"
#include "content/Content.h"
#include "content/Create.h"
#include "content/framework/SharedValues.h"
#include "content/track/PortionCatalogue.h"
#include "content/track/Scenery.h"
#include "content/track/Tiles.h"
#include "engine/core/Errors.h"
#include "engine/storage/AssetFolder.h"
#include "engine/storage/DataFile.h"
#include "race/GlobalVariables.h"
#include "race/track/Level.h"
#include "race/track/LevelManager.h"

namespace Zelmor {
namespace {

// Throws for an unknown name, so callers use the result without a null check.
Ref<Portion> RequirePortion(const std::string& name) {
    const Ref<Portion> portion = Authored<PortionCatalogue>().Find(name);
    if (!portion) throw StartupError("track/portions.json has no portion \"" + name + '"');
    return portion;
}

// The names a and b give start, a, b, finish; an empty list still gives start and finish.
Ref<Level> CreateLevel(std::string name, std::vector<Ref<Portion>> portions) {
    const auto level = SceneObject::CreateTemplate(std::move(name))->AddComponent<Level>();
    portions.insert(portions.begin(), Authored<PortionCatalogue>().start);
    portions.push_back(Authored<PortionCatalogue>().finish);
    level->portionList = std::move(portions);
    AddSea(level->Owner());
    return level;
}

LevelManager::LevelList ReadLevels(std::string_view folder) {
    LevelManager::LevelList levels;
    // The path doubles as the level's name, and the levels keep the order in which the folder
    // lists them.
    for (const std::string& path : AssetFolder::List(folder))
        levels.emplace_back(ReadLevel(path, DataFile::Load(path)));
    return levels;
}

struct LevelList {
    LevelList() {
        LevelManager& list = Create(asset, "Settings/LevelManager");
        list.BONUS_LEVEL = Authored<SharedValues>().bonusLevels;
        list.TUTO_LEVEL = Authored<SharedValues>().tutoLevels;
        list.levelBonusFrequency = Authored<SharedValues>().levelBonusFrequency;
        // Portions named in the options replace the authored levels: the one level "Trial" is
        // built from them, and the early return leaves the level folders unread.
        if (const auto& names = Content::Options().portions; !names.empty()) {
            std::vector<Ref<Portion>> portions;
            std::ranges::transform(names, std::back_inserter(portions), RequirePortion);
            list._levels = {CreateLevel("Trial", std::move(portions))};
            return;
        }
        list._tutoLevels = ReadLevels("levels/tutorial");
        list._levels = ReadLevels("levels/normal");
        list._bonusLevels = ReadLevels("levels/bonus");
    }

    Ref<LevelManager> asset;
};

}  // namespace

Ref<Level> ReadLevel(std::string name, const DataNode& file) {
    file.AllowOnly({"portions"});
    std::vector<Ref<Portion>> portions;
    for (const DataNode& entry : file["portions"].Items()) {
        portions.push_back(Authored<PortionCatalogue>().Find(entry.String()));
        // The check comes after the push, so Fail must not return, or a null portion would stay in
        // the list. Failing on the entry ties the error to the level file.
        if (!portions.back()) entry.Fail("the name of a portion in track/portions.json");
    }
    return CreateLevel(std::move(name), std::move(portions));
}

Ref<LevelManager> AuthoredLevelList() {
    return Authored<LevelList>().asset;
}

void FurnishTrackVariables(GlobalVariables& variables) {
    variables.levelManager = AuthoredLevelList();
    variables.backgroundManager = CreateBackgroundManagers();
    variables.groundRailsTemplate = RailTemplate();
    // These four names must stay in the catalogue even if no level uses them, since a missing one
    // stops the start.
    variables.leftCornerPortion45 = RequirePortion("corner_left_45");
    variables.rightCornerPortion45 = RequirePortion("corner_right_45");
    variables.leftCornerPortionX2 = RequirePortion("corner_left_wide");
    variables.rightCornerPortionX2 = RequirePortion("corner_right_wide");
}

}  // namespace Zelmor
