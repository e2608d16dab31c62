#pragma once

#include <string_view>

#include "engine/core/Color.h"
#include "framework/pooling/PooledTemplateBehaviour.h"

namespace Zelmor {

class Text;

/// A pooled text that appears where points are scored, rises, fades and returns to its pool.
class ITextScoreInGame : public PooledTemplateBehaviour {
public:
    Ref<Text> text;
    /// A text in the world also pops in, and stays longer.
    bool isUI = true;
    Color colorScore = kWhite;
    Color colorPerfectText = kWhite;

    void OnCreated() override;
    Ref<ITextScoreInGame> INIT(std::string_view shown, Vector3 position);
    void DOEnable();
    void SetColorScore() const;
    void SetColorPerfectText() const;

    void OnDisable() override;
};

}  // namespace Zelmor
