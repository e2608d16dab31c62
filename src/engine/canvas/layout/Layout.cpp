/*
 * Marks layouts stale and arranges them on request. An inactive or disabled layout stays stale, so
 * its work waits until it is active again.
 */
#include "engine/canvas/layout/Layout.h"

#include "engine/canvas/Canvases.h"
#include "engine/canvas/text/Text.h"

namespace Zelmor {

void Layout::SetFitsContent(bool width, bool height) {
    Change(fitsContent, {width, height});
}

void Layout::InvalidateOn(const SceneObject& object) {
    if (const auto layout = object.GetComponent<Layout>()) layout->Invalidate();
}

bool Layout::ArrangeIfStale() {
    if (!isStale || !IsActiveAndEnabled()) return false;
    Arrange();
    // Cleared last, so an `Invalidate` during the layout's own `Arrange` asks for no second pass.
    isStale = false;
    return true;
}

void Layout::OnCreated() {
    CanvasElement::OnCreated();
    Canvases::Get().Add(*this);
}

void Layout::FitTo(Vector2 contentSize) const {
    // The flags pick per axis: the content's size where set, the present size elsewhere.
    if (glm::any(fitsContent)) Rectangle().SetSize(glm::mix(Rectangle().Size(), contentSize, fitsContent));
}

void TextFitter::Arrange() {
    if (const auto text = Owner().GetComponent<Text>()) FitTo(text->PreferredSize());
}

}  // namespace Zelmor
