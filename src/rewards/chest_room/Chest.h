#pragma once

#include <vector>

#include "engine/canvas/sprites/Sprite.h"
#include "engine/scene/SceneObject.h"

namespace Zelmor {

class Animator;
class Button;
class Image;
class Text;

/// A chest's animation: it giggles now and then until it is opened.
class ChestVisual : public Component {
public:
    Ref<Animator> animator;
    float timeBetweenLoop = 2;  // seconds

    void SetUp(float delay) { StartTask(IdleLoop(delay)); }
    void Open();
    void Clean() { isAlive = false; }

private:
    Routine IdleLoop(float delay) const;

    bool isAlive = true;
};

/// What is shown over an opened chest.
class ChestHidder : public Component {
public:
    Ref<Animator> animator;
    Ref<Text> text;
    Ref<Image> image;

    void Set(std::string_view shown, SpritePtr sprite) const;
    void Open() const;
    /// For the end of its animation: has the room hand the reward out.
    void OnOpened();
};

/// One chest of the room. Its object also holds its button.
class Chest : public Component {
public:
    Ref<ChestVisual> chestVisual;
    /// Templates: for a single thing, and for an amount.
    Ref<ChestHidder> chestHidderBig;
    Ref<ChestHidder> chestHidderText;

    bool IsOpen() const { return isOpen; }
    /// The delay is that of its first giggle.
    void SetUp(float delay);
    void OpenChest();
    void ShowContent(SpritePtr sprite, int amount) const;
    void Clean() const { chestVisual->Clean(); }

private:
    void OnClick();

    Ref<Button> button;
    bool isOpen = false;
};

/// Hears that a chest's lid is open, and has the room show what is in it.
class ChestAnimationTrigger : public Component {
public:
    void ReadyToHide() const;
};

/// The chest room's grid of chests.
class ChestArea : public Component {
public:
    Ref<Chest> chest;  // the template
    Ref<SceneObject> chestGrid;

    void FillGrid(int numberOfChests);
    bool IsChestAvailable() const;
    void Clean();

private:
    std::vector<Ref<Chest>> chests;
};

}  // namespace Zelmor
