#pragma once

#include <string>
#include <vector>

#include "engine/canvas/text/TextShaping.h"
#include "engine/core/Rect.h"

namespace Zelmor {

class GraphicMesh;

/// A text that is shaped and set in lines. It does either again only when it has to.
class TextBlock {
public:
    void Update(const std::string& newText, const TextStyle& newStyle, const Rect& newRect);

    Vector2 PreferredSize() const { return preferredSize; }
    Vector2 EndPosition() const { return LineStart(Count(lines) - 1) + Vector2(lines.back().width * fontSize, 0); }
    void Build(GraphicMesh& mesh, Color color) const;

private:
    struct Line {
        int first;
        int end;
        float width;  // in ems, without the blanks at its end
    };

    void Fit();
    /// Answers whether every word stayed whole.
    bool BreakLines();
    void AddLine(int first, int end);
    Vector2 SizeInEms() const;
    /// At the line's left end, halfway up its capitals.
    Vector2 LineStart(int index) const;
    template <class Visit>
    void ForEachPiece(Visit visit) const;
    void AddGlyph(GraphicMesh& mesh, const TextPiece& piece, Vector2 pen, Color color, float growth) const;

    std::string text;
    TextStyle style;
    Rect rect;

    std::vector<TextPiece> pieces;
    std::vector<Line> lines;  // at least one, once updated
    float fontSize = 0;
    Vector2 preferredSize;
};

}  // namespace Zelmor
