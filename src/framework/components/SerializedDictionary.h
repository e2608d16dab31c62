#pragma once

#include <algorithm>
#include <map>
#include <vector>

namespace Zelmor {

/// A dictionary that can be written as, and read from, two parallel lists.
template <class Key, class Value>
class SerializedDictionary : public std::map<Key, Value> {
public:
    using std::map<Key, Value>::map;

    std::vector<Key> keyData;
    std::vector<Value> valueData;

    void OnBeforeSerialize() {
        keyData.clear();
        valueData.clear();
        for (const auto& [key, value] : *this) {
            keyData.push_back(key);
            valueData.push_back(value);
        }
    }

    /// A later duplicate key wins; what one list has beyond the other is ignored.
    void OnAfterDeserialize() {
        this->clear();
        for (std::size_t index = 0; index < std::min(keyData.size(), valueData.size()); ++index) {
            this->insert_or_assign(keyData[index], valueData[index]);
        }
    }
};

}  // namespace Zelmor
