#pragma once

#include "items/packs/Pack.h"

namespace Zelmor {

/// A pack that simply gives its contents, and has nothing to save.
class Reward : public Pack {
public:
    void LoadFrom(const SavedPack& /*saved*/) override {}

protected:
    bool OnCollect() override {
        GiveContents();
        return true;
    }
};

}  // namespace Zelmor
