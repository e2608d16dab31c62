/*
 * Authors the settings objects for level, score, colours and application, and ties two of them to
 * the shared values so that level and colour frequency have one source.
 */
#include "content/framework/FrameworkSettings.h"

#include "content/Authored.h"
#include "content/Create.h"
#include "content/framework/Palettes.h"
#include "content/framework/SharedValues.h"
#include "engine/device/Device.h"

namespace Zelmor {

FrameworkSettings::FrameworkSettings() {
    const auto& values = Authored<SharedValues>();
    Create(currentLevel, "Settings/CurrentLevel").m_currentLevel = values.currentLevel;
    Create(score, "Settings/Score");
    Create(bestScore, "Settings/BestScore");

    Create(colors, "Settings/ColorManager");
    colors->changeColorFrequency = values.colorFrequency;
    colors->levelColors = ReadPalettes(DataFile::Load("tuning/palettes.json"));
    // Comes last because it needs the palettes and the frequency set above.
    colors->Refresh();

    Create(app, "___TXQuennetSettings");
    app->_nameDefault = "Zelmor";
    app->bundleVersion = Device::AppVersion();
    app->bundleIdentifierDefault = "com.example.zelmor";
    // A frame counts for at most 0.1 seconds, about six fixed steps here and three at 30 frames
    // per second.
    app->_60fps = {.targetFrameRate = 60, .fixedDeltaTime = 1.0F / 60, .maximumDeltaTime = 0.1F};
    app->_30fps = {.targetFrameRate = 30, .fixedDeltaTime = 1.0F / 30, .maximumDeltaTime = 0.1F};
}

}  // namespace Zelmor
