#pragma once

#include "engine/canvas/text/Text.h"

namespace Zelmor {

/// A line of text that stands where the shop's preview does, until there is a skin to show.
class GameplaySkinsBanner : public Component {
public:
    Ref<Text> m_BannerText;

    void Display(bool isShown) const { Owner().SetActive(isShown); }
    void SetBannerText(const std::string& text) const { m_BannerText->SetText(text); }
};

}  // namespace Zelmor
