/*
 * Finds colours by level and key, and paints the registered materials with them. A level is first
 * turned into a palette index, which `Find` wraps around the list; `ContainsColor` takes such an
 * index directly, while `GetColor` and `SetColors` take a level. `Refresh` and `OnKeyListChanged`
 * keep the keys, palettes and material lists in step, in opposite directions.
 */
#include "framework/settings/IColorManager.h"

#include <algorithm>

#include "engine/render/Material.h"
#include "engine/tween/Tween.h"

namespace Zelmor {

IColorManager::LevelColors::LevelColors(const std::vector<std::string>& keys) {
    for (const std::string& key : keys) stringColorDictionary[key] = kWhite;
}

std::string IColorManager::TXMaterial::name() const {
    return material ? material->name : "";
}

bool IColorManager::ContainsColor(int colorIndex, const std::string& valueName) const {
    return Find(colorIndex, valueName) != nullptr;
}

Color IColorManager::GetColor(int currentLevel, const std::string& valueName) const {
    if (const Color* color = Find(PaletteIndex(currentLevel), valueName)) return *color;
    Log::Error("The palette of level {} has no colour \"{}\"", currentLevel, valueName);
    return kWhite;
}

std::vector<IColorManager::TXMaterial> IColorManager::GetMat(const std::string& valueName) const {
    const auto entry = dicoKeyMat.find(valueName);
    return entry == dicoKeyMat.end() ? std::vector<TXMaterial>() : entry->second;
}

template <class Paint>
void IColorManager::PaintMaterials(int currentLevel, Paint paint) const {
    for (const auto& [key, entries] : dicoKeyMat) {
        const Color* color = Find(PaletteIndex(currentLevel), key);
        for (const TXMaterial& entry : entries) {
            // A key that the palette lacks leaves its materials with the colour they had.
            if (color && entry.material) paint(entry.material, *color);
        }
    }
}

void IColorManager::SetColors(int currentLevel) {
    PaintMaterials(currentLevel, [](const MaterialPtr& material, Color color) { material->color = color; });
}

void IColorManager::SetColors(int currentLevel, float duration) {
    PaintMaterials(currentLevel, [this, duration](const MaterialPtr& material, Color color) {
        // Both lambdas hold the shared pointer by value, so the material lives as long as they do.
        const auto get = [material] { return material->color; };
        const auto set = [material](Color value) { material->color = value; };
        Tween::To(this, get, set, color, duration);
    });
}

void IColorManager::Refresh() {
    keys.clear();
    for (const LevelColors& palette : levelColors) {
        for (const auto& [key, color] : palette.stringColorDictionary) {
            if (std::ranges::find(keys, key) == keys.end()) keys.push_back(key);
            // `try_emplace` leaves the materials already listed under a key alone.
            dicoKeyMat.try_emplace(key);
        }
    }
}

void IColorManager::OnKeyListChanged() {
    for (const std::string& key : keys) {
        for (LevelColors& palette : levelColors) palette.stringColorDictionary.try_emplace(key, kWhite);
        dicoKeyMat.try_emplace(key);
    }
}

void IColorManager::CreateNewEntryInDictionary() {
    Log::Info("On Clicked + button - CreateNewEntryInDictionary");
    levelColors.push_back(levelColors.empty() ? LevelColors(keys) : levelColors.back());
}

int IColorManager::PaletteIndex(int currentLevel) const {
    if (FREQUENCY() == 0) return 0;
    // With a frequency of 5, levels 1 to 5 give 0 and level 6 gives 1. Levels below 1 count as
    // level 1.
    return (std::max(currentLevel, 1) - 1) / std::max(FREQUENCY(), 1);
}

const Color* IColorManager::Find(int colorIndex, const std::string& key) const {
    if (levelColors.empty() || colorIndex < 0) return nullptr;
    // With three palettes, index 7 reads palette 1. The empty list was ruled out above, as the
    // remainder by zero is undefined.
    const StringColorDictionary& palette = levelColors[colorIndex % Count(levelColors)].stringColorDictionary;
    const auto entry = palette.find(key);
    return entry == palette.end() ? nullptr : &entry->second;
}

}  // namespace Zelmor
