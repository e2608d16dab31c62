/*
 * Checks the services that depend on the device: language, reachability and location. Settings are
 * read when the engine starts, so each change to them is followed by Restart.
 */
#include "engine/device/Device.h"
#include "engine/device/Localization.h"
#include "engine/device/Location.h"
#include "engine/device/ReachabilityVerifier.h"
#include "engine/storage/AssetFolder.h"
#include "engine/storage/DataFile.h"
#include "support/EngineTest.h"

namespace Zelmor {
namespace {

using DeviceTest = EngineTest;

TEST_F(DeviceTest, TheLocaleChoosesTheTranslation) {
    const std::vector<std::tuple<std::string, std::string, std::optional<std::string>>> cases{
        {"fr_CA.UTF-8", "French", "FERMER"},
        {"zh-TW", "Chinese", "关闭"},
        {"ko", "Korean", "닫기"},
        {"kok", "English", std::nullopt},
        {"", "English", std::nullopt}};
    for (const auto& [locale, language, close] : cases) {
        settings.device.locale = locale;
        Restart();
        EXPECT_EQ(Localization::CurrentLanguageName(), language) << locale;
        EXPECT_EQ(Localization::Find("CLOSE"), close) << locale;
        EXPECT_EQ(Localization::Find("no such term"), std::nullopt);
    }
}

TEST(TranslationsTest, EveryTermHasEveryLanguage) {
    for (const std::string& file : AssetFolder::List("translations")) {
        for (const auto& [term, byLanguage] : DataFile::Load(file).Entries()) {
            for (const char* code : {"fr", "ja", "ko", "zh"}) {
                // A missing translation reads as an empty one, so both fail here.
                EXPECT_NE(byLanguage.StringOr(code, ""), "") << file << ": \"" << term << "\" in " << code;
            }
        }
    }
}

TEST_F(DeviceTest, TheVerifierReportsEachChangeOnce) {
    std::vector<Reachability> heard;
    Spawn<ReachabilityVerifier>()->statusChanged.Add([&heard](Reachability status) { heard.push_back(status); });
    RunSeconds(1);
    Device::Get().SetOnline(false);
    RunSeconds(1);
    // Verification completes within the first second, and an unchanged status is not reported
    // again.
    EXPECT_EQ(heard,
              (std::vector{Reachability::PendingVerification, Reachability::NetVerified, Reachability::Offline}));
}

TEST_F(DeviceTest, TheLocationServiceTakesItsTimeAndNeedsAReceiver) {
    // The first round has no receiver and fails. The end of the round adds one and restarts, which
    // also returns the status to Stopped for the second.
    for (const LocationStatus outcome : {LocationStatus::Failed, LocationStatus::Running}) {
        EXPECT_EQ(Location::Status(), LocationStatus::Stopped);
        Location::Start();
        RunSeconds(1);
        EXPECT_EQ(Location::Status(), LocationStatus::Initializing);
        RunSeconds(1);
        EXPECT_EQ(Location::Status(), outcome);
        settings.device.location.emplace();
        Restart();
    }
}

}  // namespace
}  // namespace Zelmor
