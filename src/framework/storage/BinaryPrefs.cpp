/*
 * Keeps the saved values in one map in memory, filled from the files when the store is made,
 * beside a list of the keys whose newest value is not yet on disk. Setters go through `AddKey`,
 * which updates both. `ForceSave` and `SetObject` write listed keys and strike off those whose
 * write succeeded.
 */
#include "framework/storage/BinaryPrefs.h"

#include <algorithm>
#include <limits>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/storage/StoredSettings.h"
#include "framework/storage/BinaryUtility.h"
#include "framework/storage/Nrbf.h"

namespace Zelmor {
namespace {

struct Store {
    Store() {
        for (const std::string& key : BinaryUtility::KeysOnDisk()) {
            // A file that cannot be read leaves no entry, so its key counts as absent in memory.
            if (auto value = BinaryUtility::BinaryProcessGet(key)) values.emplace(key, std::move(*value));
        }
        StoredSettings::Saved().Add(&BinaryPrefs::ForceSave);
    }

    bool Write(const std::string& key) const { return BinaryUtility::BinaryProcessSet(key, values.at(key)); }

    std::map<std::string, SavedValue, std::less<>> values;
    std::vector<std::string> unsavedKeys;  // oldest change first
    Event<> saving;
};

PerRun<Store> store;

}  // namespace

int BinaryPrefs::Increment(std::string_view key, int defaultValue) {
    // The cap comes before the addition: a count of 2147483647 is lowered to 2147483646 and comes
    // back as 2147483647.
    const int count = std::min(GetInt(key, defaultValue), std::numeric_limits<int>::max() - 1) + 1;
    SetInt(key, count);
    return count;
}

void BinaryPrefs::SetObject(std::string_view key, SavedValue value) {
    AddKey(key, std::move(value));
    // The predicate does the writing. Only this key's entry reaches `Write`, and it stays listed
    // if that fails. An unchanged or refused key is not listed, so nothing is written.
    std::erase_if(store->unsavedKeys,
                  [key](const std::string& unsaved) { return unsaved == key && store->Write(unsaved); });
}

bool BinaryPrefs::HasKey(std::string_view key, bool hardCheck) {
    return hardCheck ? BinaryUtility::HasFile(key) : store->values.contains(key);
}

void BinaryPrefs::DeleteKey(std::string_view key) {
    BinaryUtility::DeleteFile(key);
    store->values.erase(std::string(key));
    std::erase(store->unsavedKeys, key);
}

void BinaryPrefs::DeleteAll() {
    // Goes by the files rather than the map, so that files which failed to load are deleted too.
    for (const std::string& key : BinaryUtility::KeysOnDisk()) BinaryUtility::DeleteFile(key);
    store->values.clear();
    store->unsavedKeys.clear();
    Log::Info("Binary Prefs deleted");
}

void BinaryPrefs::ForceSave() {
    // Comes before the writing, so that values set by the listeners are listed in time for this
    // save.
    Guarded(typeid(BinaryPrefs), [] { store->saving.Invoke(); });
    std::erase_if(store->unsavedKeys, [](const std::string& key) { return store->Write(key); });
}

Event<>& BinaryPrefs::Saving() {
    return store->saving;
}

const SavedValue* BinaryPrefs::Find(std::string_view key) {
    const auto entry = store->values.find(key);
    return entry == store->values.end() ? nullptr : &entry->second;
}

void BinaryPrefs::AddKey(std::string_view key, SavedValue value) {
    if (!BinaryUtility::AcceptKey(key)) return;
    // A key already listed skips the comparison, because its value in memory may differ from the
    // one on disk.
    if (std::ranges::find(store->unsavedKeys, key) == store->unsavedKeys.end()) {
        const SavedValue* saved = Find(key);
        // Equal streams would give an identical file. The class name is part of the stream, so an
        // int 1 and a float 1 count as different.
        if (saved && Nrbf::Write(*saved) == Nrbf::Write(value)) return;
        store->unsavedKeys.emplace_back(key);
    }
    store->values.insert_or_assign(std::string(key), std::move(value));
}

void BinaryPrefs::ReportMismatch() {
    Log::Error("The type saved on this key doesn't match.");
}

}  // namespace Zelmor
