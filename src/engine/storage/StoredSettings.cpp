/*
 * Keeps the settings in memory and goes to the disk only on construction and in `Save`. Setters
 * and `DeleteKey` raise `hasUnsavedChanges` only on a real change, and a failed write leaves it
 * raised, so the next `Save` tries again. New keys use up map nodes prepared in `spareEntries`,
 * which each `Save` fills up again.
 */
#include "engine/storage/StoredSettings.h"

#include "engine/storage/SaveFolder.h"

namespace Zelmor {

namespace {

constexpr std::size_t kSpareEntries = 8;
constexpr std::size_t kLongestSpareKey = 48;

}  // namespace

StoredSettings::StoredSettings() {
    // This comes first because the constructor returns early when there is no file to read.
    KeepSpareEntries();
    const std::optional<std::string> text = SaveFolder::Read(SettingsFile::kName);
    if (!text) return;
    if (auto parsed = SettingsFile::Parse(*text)) {
        values = std::move(*parsed);
    } else {
        SaveFolder::SetAside(SettingsFile::kName);
    }
}

void StoredSettings::KeepSpareEntries() {
    spareEntries.reserve(kSpareEntries);
    while (spareEntries.size() < kSpareEntries) {
        SettingsFile::Values made;
        // The long dummy key makes the string reserve its room now, so a real key of up to 48
        // characters can later be assigned without allocating.
        made.emplace(std::string(kLongestSpareKey, ' '), 0);
        // `extract` takes the node out of the map whole, ready to be inserted into another map of
        // the same type.
        spareEntries.push_back(made.extract(made.begin()));
    }
}

StoredSettings::Entry StoredSettings::NewEntry(std::string_view key, SettingsFile::Value value) {
    // With eight spares, the ninth new key since the last save finds none and allocates its own
    // node.
    if (spareEntries.empty()) {
        SettingsFile::Values made;
        made.emplace(key, std::move(value));
        return made.extract(made.begin());
    }
    Entry entry = std::move(spareEntries.back());
    spareEntries.pop_back();
    // A key can be changed only while its node is outside a map, so this must happen before the
    // insertion.
    entry.key() = key;
    entry.mapped() = std::move(value);
    return entry;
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
        values.insert(NewEntry(key, std::move(value)));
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
    self.KeepSpareEntries();
    Guarded(typeid(StoredSettings), [&] { self.saved.Invoke(); });
}

}  // namespace Zelmor
