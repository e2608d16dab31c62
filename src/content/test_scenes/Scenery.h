#pragma once

#include "content/kit/Buttons.h"
#include "content/kit/Containers.h"
#include "engine/geometry/Mesh.h"
#include "engine/render/Material.h"

/// What the test scenes share: a stage above the sea, and a screen of buttons.
namespace Zelmor::Scenery {

inline constexpr float kSeaLevel = -9;
inline constexpr std::array kToyColors{Color::Hex(0xFF5A5F), Color::Hex(0xFFC93C), Color::Hex(0x4CD964),
                                       Color::Hex(0x3D9BFF), Color::Hex(0xB46CFF)};

Ref<SceneObject> AddModel(std::string name, Vector3 position, const MeshPtr& mesh, const MaterialPtr& material);

/// With the sun, and the sea and its islands towards +z.
Ref<Camera> AddView(Vector3 eye, Vector3 target);
/// Solid tiles, each 2 square, with the middle of their top at the origin.
void AddStage(int tilesAcross, int tilesDeep);

/// A title, and buttons in two columns along the bottom of the screen.
class ButtonBoard {
public:
    explicit ButtonBoard(std::string title);

    /// The button is named as it is labelled.
    Event<>& Add(const std::string& label, Color color = Theme::kPlain);
    /// In a booted game: moves the board from the overlay to a screen that hides the start screen and stays under the
    /// popups.
    void CoverInterface() const;
    /// The next place, for some other control.
    Ref<SceneObject> AddCell(std::string name);

    Ref<SceneObject> screen;
    Ref<Text> status;  // a line under the title

private:
    /// The parent for one more cell.
    Ref<SceneObject> MakeRoom() const;

    Ref<GridLayoutGroup> grid;
};

/// Builds the open scene afresh.
void Reopen();

}  // namespace Zelmor::Scenery
