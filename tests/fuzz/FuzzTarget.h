#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Zelmor {

/// A reader of saved data, put to any bytes at all. `scripts/fuzz` explores it, and the tests replay its corpus.
///
/// To add one, write targets/NAME.cpp with a `FuzzTarget` of that name and a "// Sources:" line that lists the files of
/// src/ that it needs, and put a few sound inputs into corpus/NAME.hex, one a line.
class FuzzTarget {
public:
    /// It throws, or crashes, when it finds a fault.
    using Check = void (*)(std::string_view input);

    FuzzTarget(std::string name, Check check) { All().emplace(std::move(name), check); }

    /// Those that are linked into this program.
    static std::map<std::string, Check>& All() {
        static std::map<std::string, Check> targets;
        return targets;
    }

    static void Require(bool condition, const char* promise) {
        if (!condition) throw std::logic_error(std::string("It is not so that ") + promise);
    }
};

}  // namespace Zelmor
