/*
 * Feeds each input that libFuzzer makes to every registered check in turn.
 */
#include <cstdint>

#include "fuzz/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    for (const auto& [name, check] : Zelmor::FuzzTarget::All()) check({reinterpret_cast<const char*>(data), size});
    return 0;
}
