#include "engine/device/Localization.h"

#include <map>

#include <nlohmann/json.hpp>

#include "engine/core/PerRun.h"
#include "engine/device/Device.h"
#include "engine/storage/AssetFolder.h"

namespace Zelmor {
namespace {

struct Table {
    Table() {
        const std::string code(CodeOf(Localization::CurrentLanguage()));
        for (const std::string& file : AssetFolder::List("translations")) {
            const auto terms = nlohmann::json::parse(AssetFolder::Read(file));
            for (const auto& [term, byLanguage] : terms.items()) {
                if (byLanguage.contains(code)) texts.emplace(term, byLanguage[code]);
            }
        }
    }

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
