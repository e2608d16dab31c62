/*
 * Fills the fields that all items share, from a server's record or with blanks; Currency calls
 * these before it sets its own.
 */
#include "items/Item.h"

#include "engine/core/HtmlColor.h"
#include "items/Catalogue.h"
#include "items/ItemServer.h"

namespace Zelmor {

void Item::Initialize(const ItemServer& record) {
    id = record.id;
    itemName = record.itemName;
    icon = Catalogue::LoadImage(record.image);
    // A colour that cannot be parsed falls back to white.
    color = ParseHtmlColor(record.color).value_or(kWhite);
}

void Item::Reset() {
    id = Catalogue::NewId();
    itemName = name;
    icon = nullptr;
    color = kWhite;
}

void Item::ForceResetId() {
    id = Catalogue::NewId();
    questionMark = Catalogue::LoadSprite("QuestionMark");
}

}  // namespace Zelmor
