#pragma once

#include <string>
#include <vector>

#include "framework/values/GlobalValues.h"

namespace Zelmor {

/// The fixed name tables, read from the assets at their first use.
struct NameTables {
    NameTables();

    std::vector<std::string> customs1Japanese;
    std::vector<std::string> customs1Chinese;
    std::vector<std::string> customsKOREAN;
    std::vector<std::string> customs1;
    std::vector<std::string> names;
};

/// Hands out racers' names.
class Nickname {
public:
    static inline Ref<GlobalListString> nicknames;

    static const NameTables& Tables();

    /// The first name of the shared list, which then goes to the list's end; empty when there is none.
    static std::string GetRandomName();

    /// These three walk their tables with one shared counter.
    static std::string GetRandomJapaneseName() { return NextOf(Tables().customs1Japanese); }
    static std::string GetRandomChineseName() { return NextOf(Tables().customs1Chinese); }
    static std::string GetRandomKoreanName() { return NextOf(Tables().customsKOREAN); }

private:
    static std::string NextOf(const std::vector<std::string>& table);
};

}  // namespace Zelmor
