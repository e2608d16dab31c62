#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "framework/components/SingletonBehaviour.h"

namespace Zelmor {

class Image;

/// One key of the popup. Its picture is on or under its object.
class KeyIcon : public Component {
public:
    void SetKeyColor(Color color) const;
};

/// Shows for a moment how many keys the player has, whenever one is picked up.
class KeyPopUp : public SingletonBehaviour<KeyPopUp> {
public:
    int m_MaxNbKey = 3;
    Ref<KeyIcon> m_KeyTemplate;
    Ref<SceneObject> m_KeyContainer;

    void OnCreated() override;
    void StartStep() override;

private:
    void OnKeyCollected();
    Routine ShowPopUp(float delay, int keysToDisplay) const;

    std::vector<Ref<KeyIcon>> m_KeyIcons;
};

}  // namespace Zelmor
