#pragma once

#include "engine/canvas/controls/Control.h"
#include "engine/core/Event.h"

namespace Zelmor {

/// A control that a finger moves through a range of values.
class RangeControl : public Control {
public:
    Event<float> onValueChanged;

    float Value() const { return value; }
    /// Clamps to the range, and notifies only on a change.
    void SetValue(float newValue) {
        const float before = value;
        SetValueWithoutNotify(newValue);
        if (value != before) onValueChanged.Invoke(value);
    }
    /// Clamps to the range and shows the value.
    virtual void SetValueWithoutNotify(float newValue) = 0;

protected:
    float value = 0;
};

}  // namespace Zelmor
