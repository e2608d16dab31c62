#pragma once

#include "engine/scene/Component.h"

namespace Zelmor {

class Text;

enum class TermModification { None, UpperCase, LowerCase, UpperCaseFirst, TitleCase };

/// Translates a label as its scene starts.
class TXLocalize : public Component {
public:
    Ref<Text> text;
    TermModification termModification = TermModification::None;

    void StartStep() override;
};

}  // namespace Zelmor
