#pragma once

#include "framework/components/TXBehaviour.h"
#include "framework/values/GlobalValues.h"

namespace Zelmor {

/// Gives `Nickname` its list: shuffled from the tables on the first run of the app, as authored on every later one.
class NicknameManager : public TXBehaviour {
public:
    Ref<GlobalListString> nicknames;

    void OnCreated() override { Owner().KeepAcrossLoads(); }
    void StartStep() override;

private:
    void InitListAllNicknames();
    void AppendShuffled(std::vector<std::string>& work);
};

}  // namespace Zelmor
