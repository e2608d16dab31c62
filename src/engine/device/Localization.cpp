/*
 * Looks up texts for the current language in a table that is read from the translation files at
 * the first lookup of a run and dropped by the per-run reset. `Device` must exist by that first
 * lookup, since it supplies the language.
 */
#include "engine/device/Localization.h"

#include <map>

#include "engine/core/PerRun.h"
#include "engine/device/Device.h"
#include "engine/storage/AssetFolder.h"
#include "engine/storage/DataFile.h"

namespace Zelmor {
namespace {

struct Table {
    Table() {
        const std::string code(CodeOf(Localization::CurrentLanguage()));
        for (const std::string& file : AssetFolder::List("translations")) {
            for (const auto& [term, byLanguage] : DataFile::Load(file).Entries()) {
                // A term without text in this language is left out, so `Find` gives nothing for
                // it. When files repeat a term, the first text stays.
                if (const auto text = byLanguage.Find(code)) texts.emplace(term, text->String());
            }
        }
    }

    // `std::less<>` lets `Find` search with a `string_view` without building a string.
    std::map<std::string, std::string, std::less<>> texts;
};

PerRun<Table> table;

}  // namespace

Language Localization::CurrentLanguage() {
    const Language language = Device::SystemLanguage();
    return language == Language::Other ? Language::English : language;
}

std::optional<std::string> Localization::Find(std::string_view term) {
    const auto found = table->texts.find(term);
    if (found == table->texts.end()) return std::nullopt;
    return found->second;
}

}  // namespace Zelmor
