#pragma once

#include "engine/scene/Component.h"
#include "framework/events/TXGameEvent.h"

namespace Zelmor {

class Canvas;
class CanvasGroup;
class Currency;

/// The coin counter's holder: it decides when the counter is seen, and a level's coins are paid through it. The digits
/// are somebody else's job.
class CoinUiParent : public Component {
public:
    /// In the level under way, and not yet part of the balance.
    int coinsEarned = 0;
    Ref<TXGameEvent> onUpdateCoinTotal;
    Ref<Canvas> canvas;
    Ref<CanvasGroup> canvasGroup;

    /// The main currency.
    static Ref<Currency> coinCount();

    void OnCreated() override;
    void StartStep() override;

    static void AddCoin(int valueToAdd);
    void Add1coin() const;
    /// The coin's sound, when the haptic pulses allow it, and the notice of a new balance.
    void AnnounceCoins() const;
    /// Sets the balance.
    void ForceAddCoin(double total) const;

    /// Hides the counter instead while the player has no coin, held or earned.
    void Show() const;
    void ForceShow() const { SetVisible(true); }
    void Hide() const { SetVisible(false); }

    void OnGameManagerStarted() const;
    void OnGameHasStarted(bool started);
    void OnLevelCompleted(int level, bool success, int score) const;
    void OnUpdateCoinTotal() const { ForceShow(); }

private:
    void SetVisible(bool visible) const;
};

}  // namespace Zelmor
