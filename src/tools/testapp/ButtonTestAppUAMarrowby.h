#pragma once

#include "engine/scene/Component.h"

namespace Zelmor {

class CreativeTestCanvas;

/// The test app's entry button: it makes the overlay the first time and shows it again after.
class ButtonTestAppUAMarrowby : public Component {
public:
    static constexpr std::string_view kTemplatePath = "Canvas Creative Test App";

    /// Looked up at each use; empty when the template is not published.
    static Ref<CreativeTestCanvas> canvasTestAppTemplate();

    void OnClickedButtonTestAppMarrowby() const { ActivateTestAppObjects(); }
    void ActivateTestAppObjects() const;
};

}  // namespace Zelmor
