#pragma once

#include "framework/settings/SOSingleton.h"

namespace Zelmor {

/// The points gained since the last lost level. They are never saved.
class Score : public SOSingleton<Score> {
public:
    static int Get() { return instance->m_score; }
    static int score() { return Get(); }
    static int value() { return Get(); }
    static void SetValue(int points) { instance->m_score = points; }
    /// Leaves the running score as it is.
    static void DOReset();

private:
    int m_score = 0;
};

/// Kept in the file store.
class BestScore : public SOSingleton<BestScore> {
public:
    static int Get();
    static int bestScore() { return Get(); }
    static int value() { return Get(); }
    static void SetValue(int points);
    static void DOReset() { SetValue(0); }
};

}  // namespace Zelmor
