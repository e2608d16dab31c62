/*
 * Turns the palette list into level colours, in file order, and refuses an empty list.
 */
#include "content/framework/Palettes.h"

#include "framework/settings/ColorsName.h"

namespace Zelmor {

std::vector<IColorManager::LevelColors> ReadPalettes(const DataNode& list) {
    std::vector<IColorManager::LevelColors> palettes;
    for (const DataNode& entry : list.Items()) {
        // This reference lasts until the next `emplace_back`, which may move the palettes.
        StringColorDictionary& colors = palettes.emplace_back().stringColorDictionary;
        for (const char* key : ColorsName::kAll) colors[key] = entry[key].Color();
    }
    if (palettes.empty()) list.Fail("at least one palette");
    return palettes;
}

}  // namespace Zelmor
