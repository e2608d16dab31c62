#pragma once

#include "engine/core/Event.h"
#include "framework/storage/SavedRecords.h"

namespace Zelmor {

/// The file store: typed values and records, each key in a file of its own. It is read into memory at its first use,
/// and what has changed is written whenever the stored settings are saved (pause, quit, level reload).
///
/// A getter gives the default for an absent key, and also, with an error, for a key that holds another type.
class BinaryPrefs {
public:
    static int GetInt(std::string_view key, int defaultValue = 0) { return GetOr(key, defaultValue); }
    static float GetFloat(std::string_view key, float defaultValue = 0) { return GetOr(key, defaultValue); }
    static double GetDouble(std::string_view key, double defaultValue = 0) { return GetOr(key, defaultValue); }
    static bool GetBool(std::string_view key, bool defaultValue = false) { return GetOr(key, defaultValue); }
    static std::string GetString(std::string_view key, std::string defaultValue = "") {
        return GetOr(key, std::move(defaultValue));
    }

    static void SetInt(std::string_view key, int value) { AddKey(key, value); }
    static void SetFloat(std::string_view key, float value) { AddKey(key, value); }
    static void SetDouble(std::string_view key, double value) { AddKey(key, value); }
    static void SetBool(std::string_view key, bool value) { AddKey(key, value); }
    static void SetString(std::string_view key, std::string value) { AddKey(key, std::move(value)); }
    /// Adds one to an int, short of overflowing it, and returns the new count.
    static int Increment(std::string_view key, int defaultValue = 0);

    /// The key's record if it is a `T` or derived from one, else null. It is good until the key is next changed.
    template <class T>
    static const T* GetClass(std::string_view key) {
        const SavedValue* value = Find(key);
        if (!value) return nullptr;
        const T* match = std::visit([](const auto& held) { return As<T>(held); }, *value);
        if (!match) ReportMismatch();
        return match;
    }

    template <class T>
    static void SetClass(std::string_view key, const T& record) {
        static_assert(std::is_constructible_v<SavedValue, std::in_place_type_t<T>, const T&>,
                      "You're class must be serializable to be saved");
        AddKey(key, record);
    }

    /// Writes the key's file at once.
    static void SetObject(std::string_view key, SavedValue value);

    /// The hard check asks the disk, the other the memory.
    static bool HasKey(std::string_view key, bool hardCheck = false);
    /// These two act on the disk at once.
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    /// Writes what has changed, oldest change first. An entry that fails is tried again at the next save.
    static void ForceSave();
    /// Raised as a save begins: the last moment to put in what must not be lost.
    static Event<>& Saving();

private:
    template <class T, class Held>
    static const T* As(const Held& held) {
        if constexpr (std::is_convertible_v<const Held*, const T*>) return &held;
        return nullptr;
    }

    template <class T>
    static T GetOr(std::string_view key, T defaultValue) {
        const T* value = GetClass<T>(key);
        return value ? *value : defaultValue;
    }

    static const SavedValue* Find(std::string_view key);
    static void AddKey(std::string_view key, SavedValue value);
    static void ReportMismatch();
};

}  // namespace Zelmor
