#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>

namespace Zelmor {

/// The game cannot run: a bad asset, a missing font, no display. The message is one line that says what to do.
class StartupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A class's name without its namespace.
std::string TypeName(const std::type_info& type);

/// Logs the exception being handled as an error of `culprit`. A `StartupError` is thrown on.
void ReportCaughtError(const std::type_info& culprit);

/// Calls into the game: whatever it throws is logged, and the engine goes on.
template <class Call>
void Guarded(const std::type_info& culprit, Call&& call) {
    try {
        call();
    } catch (const std::exception&) {
        ReportCaughtError(culprit);
    }
}

}  // namespace Zelmor
