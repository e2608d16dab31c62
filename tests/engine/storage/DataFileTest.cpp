/*
 * Parses short JSON texts and checks both the typed values and the error messages. A node knows
 * its path from the root, so a fault names the file, the key and the list index.
 */
#include <gmock/gmock.h>

#include "engine/core/Errors.h"
#include "engine/storage/DataFile.h"

namespace Zelmor {
namespace {

constexpr std::string_view kText = R"({"levels": [{"name": "Pier", "sky": "#FF000080", "length": 2.5}]})";

TEST(DataFileTest, ReadsTypedValues) {
    const DataNode level = DataFile::Parse(kText, "levels.json")["levels"].Items().at(0);
    EXPECT_EQ(level["name"].String(), "Pier");
    // The last two hex digits are alpha: 80 is 128 of 255.
    EXPECT_EQ(level["sky"].Color(), (Color{1, 0, 0, 128.0F / 255}));
    EXPECT_EQ(level.FloatOr("length", 1), 2.5F);
    // The default stands in for a missing key; a number that is present, as above, wins over it.
    EXPECT_EQ(level.IntOr("laps", 3), 3);
}

TEST(DataFileTest, AFaultNamesTheFileTheKeyAndWhatWasExpected) {
    const DataNode level = DataFile::Parse(kText, "levels.json")["levels"].Items().at(0);
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] { level["speed"].Float(); }, "levels.json: levels[0].speed: expected a number, found nothing"},
        {[&] { level["length"].Int(); }, "levels.json: levels[0].length: expected a whole number, found 2.5"},
        {[&] { level["name"].Color(); }, "levels[0].name: expected a colour"},
        {[&] {
             // The message names the key in the data that the list leaves out.
             level.AllowOnly({"name", "length"});
         },
         "levels[0].sky: expected no such key"},
        {[] { DataFile::Parse("{", "broken.json"); }, "broken.json: expected JSON"},
    };
    for (const auto& [read, message] : cases) {
        EXPECT_THAT(read, testing::ThrowsMessage<StartupError>(testing::HasSubstr(message)));
    }
}

}  // namespace
}  // namespace Zelmor
