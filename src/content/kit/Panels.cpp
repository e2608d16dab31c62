/*
 * Builds plates and what is made of them: cards, discs, banners and dialogs. `AddPlate` makes the
 * outline the plate's object and puts the face inside it, so moving or scaling the object takes
 * both along. Cards and discs supply no default size, so a caller's anchor has to settle it.
 */
#include "content/kit/Panels.h"

#include "content/kit/Buttons.h"

namespace Zelmor::Kit {
namespace {

Plate AddPlate(Parent parent, std::string name, const Anchor& anchor, Color color, SpritePtr outline, SpritePtr face) {
    Plate plate;
    plate.outline = AddImage(parent, std::move(name), std::move(outline), Theme::kInk, anchor);
    plate.object = plate.outline->Owner();
    plate.face = AddImage(plate.object, "Face", std::move(face), color, Anchor::Fill(Theme::kOutline));
    plate.face->raycastTarget = true;
    return plate;
}

}  // namespace

Plate AddCard(Parent parent, std::string name, const Anchor& anchor, Color color) {
    return AddPlate(parent, std::move(name), anchor, color, Shapes().rounded, Shapes().raised);
}

Plate AddDisc(Parent parent, std::string name, const Anchor& anchor, Color color) {
    return AddPlate(parent, std::move(name), anchor, color, Shapes().circle, Shapes().raisedCircle);
}

Ref<Image> AddWell(Parent parent, std::string name, const Anchor& anchor, Color color) {
    auto well = AddImage(parent, std::move(name), Shapes().rounded, color, anchor);
    // This scales the corner radius from 48 to 36.
    well->borderScale = 0.75F;
    return well;
}

Ref<Image> AddDim(Parent parent) {
    auto dim = AddImage(parent, "Dim", nullptr, Theme::kDim);
    dim->raycastTarget = true;
    return dim;
}

Banner AddBanner(Parent parent, std::string name, std::string title, const Anchor& anchor, Color color) {
    const Plate plate = AddCard(parent, std::move(name), anchor.OrSized(680, 150), color);
    // A title is no control, so hits pass through it to whatever lies beneath.
    plate.face->raycastTarget = false;
    // The lower inset is one lip larger than the upper, which centres the title on the face above
    // the lip.
    return {plate,
            AddLabel(plate.object, "Title", {std::move(title), Anchor::Fill(36, 36, 10, 24), Theme::kTitleText})};
}

// The order sets what covers what: dim, card, banner, close button. All of them are under `group`,
// so its alpha fades the dialog as a whole. Nothing is attached to the close button; the caller
// has to add what it does.
Dialog AddDialog(Parent parent, std::string name, const DialogOptions& options) {
    Dialog dialog;
    dialog.group = AddGroup(parent, std::move(name));
    dialog.object = dialog.group->Owner();
    dialog.dim = AddDim(dialog.object);
    const Plate card = AddCard(dialog.object, "Card", options.anchor);
    dialog.card = card.object;
    dialog.face = card.face;
    if (!options.title.empty()) dialog.banner = AddBanner(dialog.card, "Banner", options.title, Anchor::Top(10));
    if (options.closable) dialog.close = AddCloseButton(dialog.card, Anchor::TopRight(30, 20)).button;
    return dialog;
}

}  // namespace Zelmor::Kit
