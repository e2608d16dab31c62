/*
 * Builds the three templates of the shop's swipe view in code: a skin's cell, a page with a grid
 * of cells, and the category that lays pages side by side. Each starts from
 * CreateInterfaceTemplate, which gives it the interface layer and its anchor, and then has its
 * parts wired into the fields of its component. Parts that depend on a skin, such as its icon, are
 * left empty.
 */
#include "content/shop/ShopPages.h"

#include "content/kit/Containers.h"
#include "content/kit/Panels.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/scene/Resources.h"
#include "framework/utilities/Layers.h"
#include "shop/cells/CategoryVisual.h"
#include "shop/cells/DynamicGridLayoutGroup.h"
#include "shop/cells/SkinVisual.h"
#include "shop/cells/SubCategoryVisual.h"

namespace Zelmor {
namespace {

using namespace Kit;

constexpr float kOverhang = 30;  // of a tile, on each side of its square cell
constexpr Color kLockedTile = Color::Hex(0xC3CAFF);
constexpr Color kWornTile = Color::Hex(0xA8F58C);

Ref<SceneObject> CreateInterfaceTemplate(std::string name, const Anchor& anchor) {
    const auto object = SceneObject::CreateTemplate(std::move(name));
    object->SetLayer(Layers::UI);
    anchor.ApplyTo(RectTransform::Of(*object));
    return object;
}

// The component sits on a square of 220, while the visible parts hang under a wider tile. The
// layout therefore counts in squares and the picture may reach beyond them.
Ref<SkinVisual> CreateCell() {
    const auto cell = CreateInterfaceTemplate("Cell", Anchor::Center().Sized(220))->AddComponent<SkinVisual>();
    // Negative insets push the tile out by 30 on the left and right, which makes it 280 wide and
    // 220 high.
    const auto tile = AddNode(cell->Owner(), "Tile", Anchor::Fill(-kOverhang, -kOverhang, 0, 0));
    const auto highlight = AddImage(tile, "Highlight", Shapes().rounded, Theme::kGold, Anchor::Fill(-15));
    highlight->borderScale = 1.3F;
    cell->highlightOutline = highlight->Owner();
    cell->highlightOutline->SetActive(false);

    cell->backgroundImage = AddCard(tile, "Card", Anchor::Fill()).face;
    cell->Owner().AddComponent<Toggle>()->image = cell->backgroundImage;
    const Anchor face = Anchor::Fill(Theme::kOutline);
    cell->LockedOutline = AddImage(tile, "Locked", Shapes().raised, kLockedTile, face)->Owner();
    cell->SelectedOutline = AddImage(tile, "Selected", Shapes().raised, kWornTile, face)->Owner();

    const Anchor picture = Anchor::Fill(6, 6, 6, Theme::kLip);
    cell->skinIcon = AddIcon(tile, "Icon", nullptr, picture);
    cell->placeholderIcon = AddIcon(tile, "Placeholder", nullptr, picture);
    cell->LockedIcon = AddIcon(tile, "Lock", Icons().lock, Anchor::BottomRight(46, 56).Sized(64));
    // The check mark is a child of the selected outline, so it appears and disappears with it.
    AddIcon(cell->SelectedOutline, "Check", Icons().check, Anchor::TopRight(40, 38).Sized(64));
    return cell;
}

Ref<SubCategoryVisual> CreatePage() {
    constexpr float kSpacing = 40;  // cells stand a tenth larger than their places
    const auto object = CreateInterfaceTemplate("Page", Anchor::Center());
    const auto grid = AddGrid(object, "Grid", Anchor::Fill(), 3, Vector2(220));
    // The extra 2.2 overhangs make the gaps equal. Across, places are 220 + 106 = 326 apart and an
    // enlarged tile is 308 wide; down, they are 260 apart and a tile is 242 high. Both leave 18.
    grid->SetSpacing({kSpacing + 2.2F * kOverhang, kSpacing});
    grid->SetPadding({80, 80, 34, 28});
    const auto page = object->AddComponent<SubCategoryVisual>();
    page->content = grid->Owner();
    page->dynamicGridLayoutGroupCanvas = page->content->AddComponent<DynamicGridLayoutGroupCanvas>();
    page->dynamicGridLayoutGroupCanvas->gridLayoutGroup = grid;
    return page;
}

// The two sprites are created for their resource names, and the row itself keeps no reference to
// them.
Ref<SceneObject> CreateDotRow() {
    Resources::Create<SpriteAsset>("Sprites/Circle", Shapes().circle);
    Resources::Create<SpriteAsset>("Sprites/Outline", Shapes().ring);
    const auto row = CreateInterfaceTemplate("Dots", Anchor::Fill());
    const auto grid = row->AddComponent<GridLayoutGroup>();
    grid->SetColumnCount(3);
    grid->SetCellSize(Vector2(26));
    grid->SetSpacing(Vector2(18));
    return row;
}

Ref<CategoryVisual> CreateCategory() {
    // Anchored to the left edge at full height with its pivot there too, so that the width, which
    // follows the content, grows to the right.
    const auto object = CreateInterfaceTemplate("Category", {.min = {0, 0}, .max = {0, 1}});
    RectTransform::Of(*object).SetPivot({0, 0.5F});
    object->AddComponent<HorizontalLayoutGroup>()->SetFitsContent(true, false);
    object->AddComponent<ToggleGroup>();
    const auto category = object->AddComponent<CategoryVisual>();
    category->subCategoryDotTemplate = CreateDotRow();
    return category;
}

}  // namespace

ShopPages::ShopPages() : category(CreateCategory()), page(CreatePage()), cell(CreateCell()) {}

}  // namespace Zelmor
