/*
 * Turns vectors and maps into short text through fmt, so the elements, keys and values must be
 * types that fmt can format.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include <fmt/format.h>

namespace Zelmor {

class DebugUtils {
public:
    /// "{1, 2}"
    template <class T>
    static std::string ToString(const std::vector<T>& items) {
        // Doubled braces print as single ones; the middle pair takes the joined items.
        return fmt::format("{{{}}}", fmt::join(items, ", "));
    }

    /// "{a:1, b:2}"
    template <class Key, class Value>
    static std::string ToString(const std::map<Key, Value>& entries) {
        std::vector<std::string> texts;
        texts.reserve(entries.size());
        for (const auto& [key, value] : entries) texts.push_back(fmt::format("{}:{}", key, value));
        // The vector form adds the braces and commas, so an empty map gives "{}".
        return ToString(texts);
    }
};

}  // namespace Zelmor
