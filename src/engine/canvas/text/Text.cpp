/*
 * Connects a label with the block that shapes and measures it. Measuring and drawing go through
 * one accessor, which first brings the block up to date.
 */
#include "engine/canvas/text/Text.h"

#include "engine/canvas/layout/Layout.h"
#include "engine/canvas/text/RichText.h"
#include "engine/canvas/text/TextBlock.h"

namespace Zelmor {

void Text::SetText(std::string_view newText) {
    if (newText == text) return;
    text = newText;
    Layout::InvalidateOn(Owner());
}

std::string Text::PlainText() const {
    std::string plain;
    for (const TextSpan& span : ParseRichText(text, style)) plain += span.text;
    return plain;
}

Vector2 Text::PreferredSize() const {
    return Block().PreferredSize();
}

Vector2 Text::EndPosition() const {
    return Block().EndPosition();
}

void Text::Build(GraphicMesh& mesh) const {
    if (!text.empty()) Block().Build(mesh, color);
}

// The style is a public field that can change unannounced, so text, style and rectangle are handed
// over at each use.
TextBlock& Text::Block() const {
    if (!*block) *block = std::make_shared<TextBlock>();
    (*block)->Update(text, style, Rectangle().LocalRect());
    return **block;
}

}  // namespace Zelmor
