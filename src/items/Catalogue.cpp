/*
 * Loads sprites by path and draws new ids from the random stream for looks.
 */
#include "items/Catalogue.h"

#include "engine/core/Random.h"
#include "engine/scene/Resources.h"

namespace Zelmor::Catalogue {

SpritePtr LoadSprite(const std::string& path) {
    const auto asset = Resources::Load<SpriteAsset>(path);
    return asset ? asset->sprite : nullptr;
}

int NewId() {
    return static_cast<int>(Random::StreamForLooks().Next());
}

std::string NewGuid() {
    RandomStream random = Random::StreamForLooks();
    std::string guid = "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx";
    for (char& digit : guid) {
        // Replaces the x places alone, so the dashes keep the groups at 8, 4, 4, 4 and 12 digits.
        if (digit == 'x') digit = "0123456789abcdef"[random.Int(0, 16)];
    }
    return guid;
}

}  // namespace Zelmor::Catalogue
