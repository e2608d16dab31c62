// Sources: framework/values/PackedLists.cpp engine/storage/Base64.cpp engine/core/Log.cpp
#include "framework/values/PackedLists.h"

#include "engine/core/Log.h"
#include "fuzz/FuzzTarget.h"

namespace Zelmor {
namespace {

void Check(std::string_view input) {
    using namespace PackedLists;
    // It has a name so that it lasts until the check returns; a temporary would be gone before the
    // first reading.
    const LogTap silence([](LogLevel, std::string_view) { return true; });
    const std::vector<int> ints = UnpackInts(input, "key");
    // The lists are compared, not the texts, so the input may be spelled otherwise than PackInts
    // would write it.
    FuzzTarget::Require(UnpackInts(PackInts(ints), "key") == ints, "a list of numbers survives being saved again");
    const std::vector<std::string> strings = UnpackStrings(input, "key");
    const std::optional<std::string> packed = PackStrings(strings, "key");
    // Packing can fail, so `packed` is tested before it is read, and a failure is a fault here.
    FuzzTarget::Require(packed && UnpackStrings(*packed, "key") == strings,
                        "a list of texts survives being saved again");
}

const FuzzTarget target("PackedLists", Check);

}  // namespace
}  // namespace Zelmor
