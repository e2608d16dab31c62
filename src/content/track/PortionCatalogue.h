#pragma once

#include <map>
#include <string>

#include "race/track/Portion.h"

namespace Zelmor {

/// The portions' templates, from assets/track/portions.json, and the two that begin and end every level.
class PortionCatalogue {
public:
    PortionCatalogue();

    /// Empty for a name that is not in the file.
    Ref<Portion> Find(std::string_view name) const;

    Ref<Portion> start;
    Ref<Portion> finish;

private:
    std::map<std::string, Ref<Portion>, std::less<>> portions;
};

}  // namespace Zelmor
