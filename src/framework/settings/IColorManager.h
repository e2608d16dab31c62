#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/components/SerializedDictionary.h"
#include "framework/settings/SOSingleton.h"
#include "framework/values/GlobalValues.h"

namespace Zelmor {

using StringColorDictionary = SerializedDictionary<std::string, Color>;

/// The levels' palettes. A run of levels shares one, and they repeat when the list is used up.
class IColorManager : public SOSingleton<IColorManager> {
public:
    struct LevelColors {
        LevelColors() = default;
        /// Every key is white.
        explicit LevelColors(const std::vector<std::string>& keys);
        explicit LevelColors(StringColorDictionary colors) : stringColorDictionary(std::move(colors)) {}

        StringColorDictionary stringColorDictionary;
    };

    struct TXMaterial {
        std::shared_ptr<Material> material;

        std::string name() const;
    };

    /// Levels per palette; 0 keeps the first palette, and -1 counts as 1.
    Ref<GlobalInt> changeColorFrequency;
    std::vector<std::string> keys;
    std::vector<LevelColors> levelColors;
    /// The materials that `SetColors` paints, by key.
    std::map<std::string, std::vector<TXMaterial>> dicoKeyMat;

    int FREQUENCY() const { return changeColorFrequency->value; }
    virtual bool ContainsColor(int colorIndex, const std::string& valueName) const;
    /// A missing colour is logged, and reads as white.
    virtual Color GetColor(int currentLevel, const std::string& valueName) const;
    virtual std::vector<TXMaterial> GetMat(const std::string& valueName) const;
    virtual void SetColors(int currentLevel);
    virtual void SetColors(int currentLevel, float duration);

    /// Takes `keys` from the palettes.
    void Refresh();
    /// Gives every palette the keys that it lacks, in white.
    void OnKeyListChanged();
    /// Appends a copy of the last palette.
    virtual void CreateNewEntryInDictionary();
    /// Hooks for an editor of the palette list.
    virtual void OnBeginLevelColorList(int /*index*/) {}
    virtual void OnEndLevelColorList(int /*index*/) {}
    static Color GetButtonColor() { return {0, 0, 1, 1}; }

private:
    int PaletteIndex(int currentLevel) const;
    const Color* Find(int colorIndex, const std::string& key) const;
    template <class Paint>
    void PaintMaterials(int currentLevel, Paint paint) const;
};

/// A choice among the palettes' keys.
struct MyStructKEY {
    std::string key;

    static const std::vector<std::string>& FilteredEnum() { return IColorManager::instance->keys; }
};

}  // namespace Zelmor
