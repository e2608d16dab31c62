/*
 * Reads and writes global values directly in the stored settings, so no copy here can go stale.
 * Lists pass through `PackedLists` and are stored as one string. The setters don't call `Save`; a
 * caller that needs the value kept at once does so itself, as `CurrentLevel` does.
 */
#include "framework/values/GlobalPlayerPrefs.h"

#include "engine/storage/StoredSettings.h"
#include "framework/values/PackedLists.h"

namespace Zelmor {

const std::string& GlobalPlayerPrefsValue::NAME() const {
    // An empty key means not yet built. An int asset named "Level" gets
    // "GlobalPlayerPrefsInt_Level", and a later change of the name or prefix would not alter it.
    if (key.empty()) key.append(prefix).append(name);
    return key;
}

bool GlobalPlayerPrefsBool::value() const {
    return StoredSettings::GetBool(NAME(), defaultValue);
}

void GlobalPlayerPrefsBool::SetValue(bool newValue) const {
    StoredSettings::SetBool(NAME(), newValue);
}

int GlobalPlayerPrefsInt::value() const {
    return StoredSettings::GetInt(NAME(), defaultValue);
}

void GlobalPlayerPrefsInt::SetValue(int newValue) const {
    StoredSettings::SetInt(NAME(), newValue);
}

float GlobalPlayerPrefsFloat::value() const {
    return StoredSettings::GetFloat(NAME());
}

void GlobalPlayerPrefsFloat::SetValue(float newValue) const {
    StoredSettings::SetFloat(NAME(), newValue);
}

std::vector<int> GlobalPlayerPrefsListInt::Value() const {
    // A list that was never stored is empty and not damaged, so it doesn't reach the unpacker.
    if (!StoredSettings::HasKey(NAME())) return {};
    return PackedLists::UnpackInts(StoredSettings::GetString(NAME()), NAME());
}

void GlobalPlayerPrefsListInt::SetValue(const std::vector<int>& list) const {
    StoredSettings::SetString(NAME(), PackedLists::PackInts(list));
}

std::vector<std::string> GlobalPlayerPrefsListString::Value() const {
    if (!StoredSettings::HasKey(NAME())) return {};
    return PackedLists::UnpackStrings(StoredSettings::GetString(NAME()), NAME());
}

void GlobalPlayerPrefsListString::SetValue(const std::vector<std::string>& list) const {
    if (auto packed = PackedLists::PackStrings(list, NAME())) StoredSettings::SetString(NAME(), std::move(*packed));
}

}  // namespace Zelmor
