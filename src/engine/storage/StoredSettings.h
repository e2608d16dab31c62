#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Service.h"
#include "engine/storage/SettingsFile.h"

namespace Zelmor {

/// Small values under keys that outlive the run. They reach the disk at `Save`, which the engine also calls when the
/// app is paused and when it quits. A key that is absent, or holds another kind of value, reads as the caller's
/// default.
class StoredSettings : public Service<StoredSettings> {
public:
    /// Reads the save folder's file; one that makes no sense is set aside.
    StoredSettings();

    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    /// A bool is kept as the integer 1 or 0; any other integer reads as false.
    static bool GetBool(std::string_view key, bool defaultValue = false) {
        return GetInt(key, defaultValue ? 1 : 0) == 1;
    }

    static void SetInt(std::string_view key, int value) { Get().Set(key, value); }
    static void SetFloat(std::string_view key, float value) { Get().Set(key, value); }
    static void SetString(std::string_view key, std::string value) { Get().Set(key, std::move(value)); }
    static void SetBool(std::string_view key, bool value) { SetInt(key, value ? 1 : 0); }

    static bool HasKey(std::string_view key) { return Get().values.contains(key); }
    static void DeleteKey(std::string_view key);

    /// Writes the file if anything changed since it was last written well.
    static void Save();
    /// Raised at the end of every `Save`, whether or not there was anything to write.
    static Event<>& Saved() { return Get().saved; }

private:
    using Entry = SettingsFile::Values::node_type;

    template <class T>
    const T* Find(std::string_view key) const;
    void Set(std::string_view key, SettingsFile::Value value);
    Entry NewEntry(std::string_view key, SettingsFile::Value value);
    void KeepSpareEntries();

    SettingsFile::Values values;
    /// Made ahead, at the start and at each save, so that a new key set in a frame allocates nothing.
    std::vector<Entry> spareEntries;
    bool hasUnsavedChanges = false;
    Event<> saved;
};

}  // namespace Zelmor
