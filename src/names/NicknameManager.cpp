/*
 * Prepares the shared name list for the current language and publishes it through a static
 * reference. Nickname::GetRandomName returns an empty name as long as that reference is null.
 */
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
    // Authored names are dropped first, so they do not mix with those of the tables.
    nicknames->value.clear();
    std::vector<std::string> work;
    if (TXLocalizationManager::isKorean()) {
        work = tables.customsKOREAN;
        AppendShuffled(work);
    } else if (TXLocalizationManager::isJapanese()) {
        work = tables.customs1Japanese;
        AppendShuffled(work);
    } else {
        // With 3 entries in customs1 and 4 in names, the list gets 3 + 3 + 4 = 10, and the plain
        // names follow all the custom ones. The work list is a copy because the tables are shared
        // and constant.
        work = tables.customs1;
        AppendShuffled(work);
        AppendShuffled(work);  // the first pass's order, shuffled again
        work = tables.names;
        AppendShuffled(work);
    }
}

void NicknameManager::AppendShuffled(std::vector<std::string>& work) {
    TXRandom::Shuffle(work);
    nicknames->value.insert(nicknames->value.end(), work.begin(), work.end());
}

}  // namespace Zelmor
