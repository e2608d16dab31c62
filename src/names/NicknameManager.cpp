#include "names/NicknameManager.h"

#include "engine/storage/StoredSettings.h"
#include "framework/services/TXLocalizationManager.h"
#include "framework/utilities/TXRandom.h"
#include "names/Nickname.h"

namespace Zelmor {
namespace {

constexpr std::string_view kFirstTimeKey = "NicknameManager_FirsTime";

}  // namespace

void NicknameManager::StartStep() {
    if (StoredSettings::GetBool(kFirstTimeKey, true)) {
        StoredSettings::SetBool(kFirstTimeKey, false);
        InitListAllNicknames();
    }
    Nickname::nicknames = nicknames;
}

void NicknameManager::InitListAllNicknames() {
    const NameTables& tables = Nickname::Tables();
    nicknames->value.clear();
    if (TXLocalizationManager::isKorean()) {
        AppendShuffled(tables.customsKOREAN);
    } else if (TXLocalizationManager::isJapanese()) {
        AppendShuffled(tables.customs1Japanese);
    } else {
        AppendShuffled(tables.customs1);
        AppendShuffled(tables.customs1);
        AppendShuffled(tables.names);
    }
}

void NicknameManager::AppendShuffled(std::vector<std::string> table) {
    TXRandom::Shuffle(table);
    nicknames->value.insert(nicknames->value.end(), table.begin(), table.end());
}

}  // namespace Zelmor
