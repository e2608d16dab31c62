#include "engine/storage/StoredSettings.h"

#include "engine/storage/SaveFolder.h"

namespace Zelmor {

StoredSettings::StoredSettings() {
    const std::optional<std::string> text = SaveFolder::Read(SettingsFile::kName);
    if (!text) return;
    if (auto parsed = SettingsFile::Parse(*text)) {
        values = std::move(*parsed);
    } else {
        SaveFolder::SetAside(SettingsFile::kName);
    }
}

template <class T>
const T* StoredSettings::Find(std::string_view key) const {
    const auto entry = values.find(key);
    return entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
}

int StoredSettings::GetInt(std::string_view key, int defaultValue) {
    const auto* value = Get().Find<int>(key);
    return value ? *value : defaultValue;
}

float StoredSettings::GetFloat(std::string_view key, float defaultValue) {
    const auto* value = Get().Find<float>(key);
    return value ? *value : defaultValue;
}

std::string StoredSettings::GetString(std::string_view key, std::string_view defaultValue) {
    const auto* value = Get().Find<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

void StoredSettings::Set(std::string_view key, SettingsFile::Value value) {
    if (const auto entry = values.find(key); entry == values.end()) {
        values.emplace(key, std::move(value));
    } else if (entry->second != value) {
        entry->second = std::move(value);  // in place, so that a changed number costs no key
    } else {
        return;
    }
    hasUnsavedChanges = true;
}

void StoredSettings::DeleteKey(std::string_view key) {
    StoredSettings& self = Get();
    if (self.values.erase(std::string(key)) > 0) self.hasUnsavedChanges = true;
}

void StoredSettings::Save() {
    StoredSettings& self = Get();
    if (self.hasUnsavedChanges) {
        self.hasUnsavedChanges = !SaveFolder::Write(SettingsFile::kName, SettingsFile::Format(self.values));
    }
    Guarded(typeid(StoredSettings), [&] { self.saved.Invoke(); });
}

}  // namespace Zelmor
