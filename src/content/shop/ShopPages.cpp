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

Ref<SceneObject> CreateInterfaceTemplate(std::string name, const Anchor& anchor) {
    const auto object = SceneObject::CreateTemplate(std::move(name));
    object->SetLayer(Layers::UI);
    anchor.ApplyTo(RectTransform::Of(*object));
    return object;
}

Ref<SkinVisual> CreateCell() {
    const auto object = CreateInterfaceTemplate("Cell", Anchor::Center().Sized(220));
    const auto cell = object->AddComponent<SkinVisual>();
    cell->highlightOutline = AddImage(object, "Highlight", Shapes().rounded, Theme::kGold, Anchor::Fill(-14))->Owner();
    cell->highlightOutline->GetComponent<Image>()->borderScale = 1.3F;
    cell->highlightOutline->SetActive(false);

    cell->backgroundImage = AddCard(object, "Card", Anchor::Fill()).face;
    object->AddComponent<Toggle>()->image = cell->backgroundImage;
    const Anchor face = Anchor::Fill(Theme::kOutline);
    cell->LockedOutline = AddImage(object, "Locked", Shapes().raised, Theme::kMuted, face)->Owner();
    cell->SelectedOutline = AddImage(object, "Selected", Shapes().raised, Color::Hex(0xA8F58C), face)->Owner();

    const Anchor picture = Anchor::Fill(10, 10, 10, 10 + Theme::kLip);
    cell->skinIcon = AddIcon(object, "Icon", nullptr, picture);
    cell->placeholderIcon = AddIcon(object, "Placeholder", nullptr, picture);
    const Anchor corner = Anchor::BottomRight(42, 52).Sized(68);
    cell->LockedIcon = AddIcon(object, "Lock", Icons().lock, corner);
    AddIcon(cell->SelectedOutline, "Check", Icons().check, Anchor::TopLeft(34, 34).Sized(60));
    return cell;
}

Ref<SubCategoryVisual> CreatePage() {
    constexpr float kSpacing = 44;  // cells stand a tenth larger than their places
    const auto object = CreateInterfaceTemplate("Page", Anchor::Center());
    const auto grid = AddGrid(object, "Grid", Anchor::Fill(), 3, Vector2(220), kSpacing);
    grid->SetPadding({60, 60, 32, 32});
    const auto page = object->AddComponent<SubCategoryVisual>();
    page->content = grid->Owner();
    page->dynamicGridLayoutGroupCanvas = page->content->AddComponent<DynamicGridLayoutGroupCanvas>();
    page->dynamicGridLayoutGroupCanvas->gridLayoutGroup = grid;
    return page;
}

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
