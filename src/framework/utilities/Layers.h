/*
 * Gives the layers their numbers, pairs each number with a text name in a table, and lists the
 * object tags. Code that knows its layer uses the integer constant, while the table serves lookups
 * by text. A layer added to `Layers` therefore needs a row in `kLayerNames` too, or its name can't
 * be looked up.
 */
#pragma once

#include <array>
#include <string_view>

namespace Zelmor {

/// The game's layer numbers.
struct Layers {
    // The numbers have gaps (3, 6 and 7 have no constant), so walk `kLayerNames` to visit the
    // layers instead of counting from 0 to 21.
    static constexpr int Default = 0;
    static constexpr int TransparentFX = 1;
    static constexpr int IgnoreRaycast = 2;  // placed rungs, and planks low in a pack
    static constexpr int Water = 4;
    static constexpr int UI = 5;
    static constexpr int Player = 8;  // every racer
    static constexpr int Ground = 9;
    static constexpr int Wall = 10;
    static constexpr int Obstacle = 11;
    static constexpr int Danger = 12;
    static constexpr int Bonus = 13;
    static constexpr int Plank = 14;
    static constexpr int NotCollidingWithPlayer = 15;  // debris
    static constexpr int Respawner = 16;
    static constexpr int TutoLiveInGame = 17;
    static constexpr int NotCollidingWithWall = 18;
    static constexpr int Slide = 19;
    // The table spells this one "END", so a lookup must use that text and not the constant's name.
    static constexpr int End = 20;
    static constexpr int ObstacleExploded = 21;
};

// One row of the table. The name is only a view, so its text must outlive the row, as string
// literals do.
struct LayerName {
    int layer;
    std::string_view name;
};

/// What `Physics::LayerNamed` knows the layers by.
inline constexpr std::array kLayerNames = std::to_array<LayerName>({
    {Layers::Default, "Default"},
    {Layers::TransparentFX, "TransparentFX"},
    {Layers::IgnoreRaycast, "Ignore Raycast"},
    {Layers::Water, "Water"},
    {Layers::UI, "UI"},
    {Layers::Player, "Player"},
    {Layers::Ground, "Ground"},
    {Layers::Wall, "Wall"},
    {Layers::Obstacle, "Obstacle"},
    {Layers::Danger, "Danger"},
    {Layers::Bonus, "Bonus"},
    {Layers::Plank, "Plank"},
    {Layers::NotCollidingWithPlayer, "NotCollidingWithPlayer"},
    {Layers::Respawner, "Respawner"},
    {Layers::TutoLiveInGame, "Tuto Live In Game"},
    {Layers::NotCollidingWithWall, "NotCollidingWithWall"},
    {Layers::Slide, "Slide"},
    {Layers::End, "END"},
    {Layers::ObstacleExploded, "ObstacleExploded"},
});

/// The values of `SceneObject::tag`.
struct Tags {
    static constexpr const char* Untagged = "Untagged";
    static constexpr const char* Respawn = "Respawn";
    static constexpr const char* Finish = "Finish";
    static constexpr const char* EditorOnly = "EditorOnly";
    static constexpr const char* MainCamera = "MainCamera";
    static constexpr const char* Player = "Player";
    static constexpr const char* GameController = "GameController";
    static constexpr const char* Key = "Key";
    // The text differs in case from the constant, as it does for `Coin`, so go through the
    // constant and don't retype the word.
    static constexpr const char* Soldier = "soldier";
    static constexpr const char* FxTemporaire = "FxTemporaire";
    static constexpr const char* Coin = "COIN";
    static constexpr const char* CanBeGrabbed = "CanBeGrabbed";
};

}  // namespace Zelmor
