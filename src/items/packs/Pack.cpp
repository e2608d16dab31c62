/*
 * Fills a pack from a server record, blanks it for authoring and hands out its contents. The
 * contents are only ids and amounts, and each id is looked up in the item manager at the moment of
 * giving.
 */
#include "items/packs/Pack.h"

#include "engine/core/HtmlColor.h"
#include "items/Catalogue.h"
#include "items/ItemManager.h"
#include "items/ItemServer.h"

namespace Zelmor {

void Pack::Initialize(const PackServer& record) {
    id = record.id;
    packName = record.itemName;
    GetContentFromServer(record);
    image = Catalogue::LoadImage(record.image);
    // A colour that cannot be parsed falls back to white, the default tint.
    color = ParseHtmlColor(record.color).value_or(kWhite);
}

const std::vector<PackContent>& Pack::GetContentFromServer(const PackServer& record) {
    // Checked before the clear, so a bad record cannot leave the pack empty or half filled.
    if (record.contentIds.empty() || record.contentIds.size() != record.contentAmounts.size()) return contents;
    contents.clear();
    for (std::size_t index = 0; index < record.contentIds.size(); ++index) {
        contents.push_back({record.contentIds[index], record.contentAmounts[index]});
    }
    return contents;
}

void Pack::Reset() {
    id = Catalogue::NewId();
    packName = name;
    contents.clear();
    image = nullptr;
    color = kWhite;
}

void Pack::ForceResetid() {
    // The save key is made from the id, so whatever was saved under the old id no longer belongs
    // to this pack.
    id = Catalogue::NewId();
}

void Pack::GiveContents() const {
    // A copy, since whoever hears of a collected item may change this pack.
    for (const PackContent& content : std::vector(contents)) {
        if (const Ref<Item> item = ItemManager::Instance->GetItem(content.id)) item->Collect(content.amount);
    }
}

}  // namespace Zelmor
