#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/canvas/Graphic.h"
#include "engine/canvas/text/TextStyle.h"
#include "engine/core/Transient.h"

namespace Zelmor {

class TextBlock;

/// A plain or rich label, in UTF-8. Nothing is shaped until it is drawn or measured. It takes no hits by default.
class Text final : public Graphic {
public:
    Text() { raycastTarget = false; }

    TextStyle style;

    const std::string& GetText() const { return text; }
    void SetText(std::string_view newText);
    /// As a player reads it: without tags, and in capitals if the style says so.
    std::string PlainText() const;

    /// The room that it needs at its full size; a wrapping text keeps to its rectangle's width.
    Vector2 PreferredSize() const;
    /// Where the next character would stand, in its own space: x at the last line's end, y at that line's middle.
    Vector2 EndPosition() const;

    void Build(GraphicMesh& mesh) const override;

private:
    TextBlock& Block() const;

    std::string text;
    mutable Transient<std::shared_ptr<TextBlock>> block;
};

}  // namespace Zelmor
