#include "content/framework/Palettes.h"

#include <array>

namespace Zelmor {
namespace {

constexpr std::array kKeys{"sky1",    "sky2",    "fog",        "OCEAN",  "background",
                           "ground1", "ground2", "groundrail", "player", "opponent"};

}  // namespace

std::vector<IColorManager::LevelColors> ReadPalettes(const DataNode& list) {
    std::vector<IColorManager::LevelColors> palettes;
    for (const DataNode& entry : list.Items()) {
        StringColorDictionary& colors = palettes.emplace_back().stringColorDictionary;
        for (const char* key : kKeys) colors[key] = entry[key].Color();
    }
    if (palettes.empty()) list.Fail("at least one palette");
    return palettes;
}

}  // namespace Zelmor
