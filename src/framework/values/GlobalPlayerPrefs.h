#pragma once

#include <string>
#include <vector>

#include "framework/values/IGlobalValue.h"

// Values whose only copy is in the stored settings, under a key (`NAME`) made of a prefix and the asset's name.
// Players' saves depend on both: never rename one of these assets.
namespace Zelmor {

class GlobalPlayerPrefsValue : public IGlobalValueSO {
public:
    const std::string& NAME() const;

protected:
    explicit GlobalPlayerPrefsValue(std::string_view prefix) : prefix(prefix) {}

private:
    std::string_view prefix;
    mutable std::string key;  // made at its first use, as some values are read in every frame
};

class GlobalPlayerPrefsBool : public GlobalPlayerPrefsValue {
public:
    GlobalPlayerPrefsBool() : GlobalPlayerPrefsValue("GlobalPlayerPrefsBool_") {}

    bool defaultValue = true;

    bool value() const;
    void SetValue(bool newValue) const;
    void ChangeDefaultValue(bool newDefault) { defaultValue = newDefault; }
};

class GlobalPlayerPrefsInt : public GlobalPlayerPrefsValue {
public:
    GlobalPlayerPrefsInt() : GlobalPlayerPrefsValue("GlobalPlayerPrefsInt_") {}

    int defaultValue = 0;

    int value() const;
    void SetValue(int newValue) const;
    void SetDefaultValue(int newDefault) { defaultValue = newDefault; }
};

class GlobalPlayerPrefsFloat : public GlobalPlayerPrefsValue {
public:
    GlobalPlayerPrefsFloat() : GlobalPlayerPrefsValue("GlobalPlayerPrefsFloat_") {}

    float value() const;
    void SetValue(float newValue) const;
};

/// A damaged list is logged and reads as empty.
class GlobalPlayerPrefsListInt : public GlobalPlayerPrefsValue {
public:
    GlobalPlayerPrefsListInt() : GlobalPlayerPrefsValue("GlobalPlayerPrefsLIST<INT>_") {}

    std::vector<int> Value() const;
    void SetValue(const std::vector<int>& list) const;
};

class GlobalPlayerPrefsListString : public GlobalPlayerPrefsValue {
public:
    GlobalPlayerPrefsListString() : GlobalPlayerPrefsValue("GlobalPlayerPrefsLIST<STRING>_") {}

    std::vector<std::string> Value() const;
    std::vector<std::string> Value_() const { return Value(); }
    /// A list with a text of more than 255 characters is refused, and the old one stays.
    void SetValue(const std::vector<std::string>& list) const;
};

}  // namespace Zelmor
