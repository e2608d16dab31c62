/*
 * Colours the background from the text at start and at each call of UpdateColor; empty text at
 * start leaves the background as it was set up.
 */
#include "tools/testapp/CreativeInputColor.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/text/Text.h"
#include "tools/testapp/CreativeTestCanvas.h"

namespace Zelmor {

void CreativeInputColor::StartStep() {
    if (currentColor && !currentColor->GetText().empty()) UpdateColor(currentColor->GetText());
}

void CreativeInputColor::UpdateColor(const std::string& color) const {
    if (backgroundImage) backgroundImage->color = CreativeTestCanvas::ReadColor(color);
}

}  // namespace Zelmor
