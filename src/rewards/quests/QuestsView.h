#pragma once

#include <vector>

#include "engine/canvas/sprites/Sprite.h"
#include "engine/scene/Component.h"
#include "framework/components/View.h"
#include "framework/values/GlobalValues.h"

namespace Zelmor {

class Image;
class Canvas;
struct QuestState;
class Text;

/// One active quest: what to do, what it pays, how far it is, and a claim or a skip for a video.
class QuestUIElement : public Component {
public:
    Ref<Text> Desc;
    Ref<Text> RewardQuantity;
    /// Filled from the left as far as the quest has come.
    Ref<Image> ProgressFiller;
    /// The bar and the skip; the claim.
    Ref<SceneObject> DefaultDock;
    Ref<SceneObject> ClaimDock;

    void Refresh(int index, const QuestState& state);
    void OnClaimClicked() const;
    void OnSkipClicked();

private:
    void OnRVDone(bool success) const;

    int _index = 0;
};

/// The quests screen: a row for each active quest and the bar of the global quest. It pays every quest reward.
class QuestsView : public View<QuestsView> {
public:
    Ref<SceneObject> QuestsParent;
    Ref<Text> GlobalQuestDesc;
    Ref<Text> GlobalQuestReward;
    Ref<SceneObject> GlobalQuestDefaultDock;
    Ref<SceneObject> GlobalQuestClaimDock;
    Ref<QuestUIElement> QuestUIElementTemplate;
    SpritePtr UndoneSprite;
    SpritePtr DoneSprite;
    Ref<Image> DefaultGlobalQuestToggle;
    Ref<SceneObject> GlobalQuestToggleParent;
    Ref<SceneObject> CoinParent;
    Ref<SceneObject> CoinDestination;

    /// The coins fly for show and are credited 1.5 s later. With no screen they are credited at once.
    static void ShowReward(int amount);

    void StartStep() override;
    void Open();
    void Close() { Hide(); }
    void Refresh();
    void ClaimGlobalReward();
    /// For testing by hand: moves every active quest by 100.
    void ValidateQuests() const;

private:
    void Build();

    std::vector<Ref<QuestUIElement>> uiElements;
    std::vector<Ref<Image>> _globalQuestElements;
};

/// The menu's way into the quests, with a badge while one can be claimed.
class QuestsButton : public Component {
public:
    Ref<GlobalBool> gameHasStarted;
    Ref<SceneObject> Notification;
    Ref<Canvas> canvas;

    void OnCreated() override;
    void StartStep() override { HideUnlessQuests(); }
    void OnEnable() override;

    void DisplayQuests() const;
    void ShowButton();
    void HideButton() const;
    void DOEnableCanvas() const;
    void OnABTesstInitialized();

private:
    static bool HasQuests();
    void HideUnlessQuests();
};

}  // namespace Zelmor
