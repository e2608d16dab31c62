/*
 * Answers a collected key by showing a row of icons that light up one after another, then hides
 * the row again. StartStep builds the row and hides it; the OnKeyCollected event starts a
 * ShowPopUp routine that works on those icons.
 */
#include "rewards/chest_room/KeyPopUp.h"

#include <array>

#include "engine/canvas/Image.h"
#include "engine/tween/Tween.h"
#include "framework/feedback/SoundManager.h"
#include "rewards/chest_room/ChestRoomKeysManager.h"

namespace Zelmor {

void KeyIcon::SetKeyColor(Color color) const {
    Owner().GetComponentInChildren<Image>()->color = color;
}

void KeyPopUp::OnCreated() {
    ChestRoomKeysManager::Instance()->OnKeyCollected.Add(this, &KeyPopUp::OnKeyCollected);
}

void KeyPopUp::StartStep() {
    while (Count(m_KeyIcons) < m_MaxNbKey) m_KeyIcons.push_back(Instantiate(m_KeyTemplate, {.parent = m_KeyContainer}));
    m_KeyContainer->SetActive(false);
    const Routine unstarted = ShowPopUp(0, 0);  // its frame is kept for the first key's
}

void KeyPopUp::OnKeyCollected() {
    // The player may hold more keys than there are icons, and ShowPopUp indexes the icons by this
    // number.
    StartRoutine(ShowPopUp(1.5F, std::min(Count(m_KeyIcons), ChestRoomKeysManager::CurrentKeys())));
}

Routine KeyPopUp::ShowPopUp(float delay, int keysToDisplay) const {
    static constexpr std::array kJingle{Sounds::kOneKey, Sounds::kTwoKeys, Sounds::kThreeKeys};
    for (const auto& icon : m_KeyIcons) {
        icon->SetKeyColor(kBlack);
        icon->Owner().SetLocalScale(1);
    }
    m_KeyContainer->SetActive(true);
    for (int index = 0; index < keysToDisplay; ++index) {
        if (index < Count(kJingle)) SoundManager::PlayFX(kJingle[index]);
        Tween::PunchScale(m_KeyIcons.front()->Owner(), Vector3(0.2F), 0.3F);
        co_await RealSeconds(0.2F);
        m_KeyIcons[index]->SetKeyColor(kWhite);
    }
    // Three keys take 0.6 seconds to light, so the row goes away about 2.1 seconds after the
    // start.
    co_await RealSeconds(delay);
    m_KeyContainer->SetActive(false);
}

}  // namespace Zelmor
