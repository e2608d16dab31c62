/*
 * Gives types readable names and logs the exception in flight under the name of its culprit.
 */
#include "engine/core/Errors.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

#include "engine/core/Log.h"

namespace Zelmor {

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    // Keeps the mangled name if demangling fails.
    std::string name = readable ? readable.get() : type.name();
    constexpr std::string_view kNamespace = "Zelmor::";
    for (auto at = name.find(kNamespace); at != std::string::npos; at = name.find(kNamespace)) {
        name.erase(at, kNamespace.size());
    }
    return name;
}

void ReportCaughtError(const std::type_info& culprit) {
    try {
        // Throws the current exception again to sort it by type, so this must run while one is
        // being handled; otherwise `throw` ends the program.
        throw;
    } catch (const StartupError&) {
        throw;
    } catch (const std::exception& error) {
        Log::Error("{}: {}", TypeName(culprit), error.what());
    }
}

}  // namespace Zelmor
