#pragma once

#include <string>
#include <vector>

#include "framework/values/IGlobalValue.h"

// Values whose only copy is in the stored settings, under a key (`NAME`) made of a prefix and the asset's name.
// Players' saves depend on both: never rename one of these assets.
namespace Zelmor {

class GlobalPlayerPrefsBool : public IGlobalValueSO {
public:
    bool defaultValue = true;

    std::string NAME() const { return "GlobalPlayerPrefsBool_" + name; }
    bool value() const;
    void SetValue(bool newValue) const;
    void ChangeDefaultValue(bool newDefault) { defaultValue = newDefault; }
};

class GlobalPlayerPrefsInt : public IGlobalValueSO {
public:
    int defaultValue = 0;

    std::string NAME() const { return "GlobalPlayerPrefsInt_" + name; }
    int value() const;
    void SetValue(int newValue) const;
    void SetDefaultValue(int newDefault) { defaultValue = newDefault; }
};

class GlobalPlayerPrefsFloat : public IGlobalValueSO {
public:
    std::string NAME() const { return "GlobalPlayerPrefsFloat_" + name; }
    float value() const;
    void SetValue(float newValue) const;
};

/// A damaged list is logged and reads as empty.
class GlobalPlayerPrefsListInt : public IGlobalValueSO {
public:
    std::string NAME() const { return "GlobalPlayerPrefsLIST<INT>_" + name; }
    std::vector<int> Value() const;
    void SetValue(const std::vector<int>& list) const;
};

class GlobalPlayerPrefsListString : public IGlobalValueSO {
public:
    std::string NAME() const { return "GlobalPlayerPrefsLIST<STRING>_" + name; }
    std::vector<std::string> Value() const;
    /// A list with a text of more than 255 characters is refused, and the old one stays.
    void SetValue(const std::vector<std::string>& list) const;
};

}  // namespace Zelmor
