/*
 * Hands out names in turn, either from a shared list that it rotates in place or from fixed tables
 * loaded from a file.
 */
#include "names/Nickname.h"

#include <algorithm>

#include "engine/core/PerRun.h"
#include "engine/storage/DataFile.h"

namespace Zelmor {
namespace {

PerRun<NameTables> tables;
PerRun<std::size_t> randomCount;

}  // namespace

NameTables::NameTables() {
    const DataNode file = DataFile::Load("names/tables.json");
    customs1Japanese = file["customs1Japanese"].Strings();
    customs1Chinese = file["customs1Chinese"].Strings();
    customsKOREAN = file["customsKOREAN"].Strings();
    customs1 = file["customs1"].Strings();
    names = file["names"].Strings();
}

const NameTables& Nickname::Tables() {
    return *tables;
}

std::string Nickname::GetRandomName() {
    if (!nicknames || nicknames->value.empty()) return "";
    std::vector<std::string>& list = nicknames->value;
    // The order of the list is the only state: A, B, C becomes B, C, A, and A is returned from the
    // end.
    std::rotate(list.begin(), list.begin() + 1, list.end());
    return list.back();
}

std::string Nickname::NextOf(const std::vector<std::string>& table) {
    // With the counter at 7, a table of 5 names gives entry 2.
    return table.empty() ? "" : table[(*randomCount)++ % table.size()];
}

}  // namespace Zelmor
