/*
 * Turns each entry of TestScenes() into a test case of its own, which launches that scene and has
 * the driver's monkey play it.
 */
#include "content/test_scenes/TestScenes.h"
#include "support/JourneyTest.h"

namespace Zelmor {

static void PrintTo(const TestScene& scene, std::ostream* out) {
    std::string name(scene.name);
    // GoogleTest allows only letters, digits and underscores in the names of parameterized cases.
    std::ranges::replace(name, '-', '_');
    *out << name;
}

namespace {

class TestScenesTest : public JourneyTest, public testing::WithParamInterface<TestScene> {};

TEST_P(TestScenesTest, SurvivesTheMonkey) {
    Launch("--scene " + std::string(GetParam().name));
    Do("monkey 60");
}

INSTANTIATE_TEST_SUITE_P(, TestScenesTest, testing::ValuesIn(TestScenes()), testing::PrintToStringParamName());

}  // namespace
}  // namespace Zelmor
