/*
 * Checks the authored palettes and the message for an incomplete one.
 */
#include <gmock/gmock.h>

#include "content/framework/Palettes.h"
#include "engine/core/Errors.h"
#include "engine/storage/DataFile.h"
#include "framework/settings/ColorsName.h"

namespace Zelmor {
namespace {

TEST(PalettesTest, EightAreAuthoredAndALackingKeyStopsTheStartWithItsFileAndKey) {
    EXPECT_EQ(ReadPalettes(DataFile::Load("tuning/palettes.json")).size(), 8);

    // The text is parsed under the real file's name, so the error can be checked for file, entry
    // and key together, the entry being written as [0].
    const DataNode file = DataFile::Parse(R"([{"name": "Grey", "sky1": "#FFFFFF"}])", "tuning/palettes.json");
    EXPECT_THAT([&] { ReadPalettes(file); }, testing::ThrowsMessage<StartupError>(testing::AllOf(
                                                 testing::HasSubstr("tuning/palettes.json"),
                                                 testing::HasSubstr(std::string("[0].") + ColorsName::kAll[0]))));
}

}  // namespace
}  // namespace Zelmor
