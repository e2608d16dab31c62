#include <fmt/core.h>

#include "content/Authored.h"
#include "content/race/RaceValues.h"
#include "driver/State.h"
#include "driver/race/RaceBot.h"
#include "driver/race/RaceStart.h"
#include "engine/render/Camera.h"
#include "race/RaceTest.h"
#include "race/camera/MainCameraParent.h"

namespace Zelmor {
namespace {

constexpr float kLabelHeight = 3.5F;
const Vector3 kBodyCentre{0, 1, 0};
constexpr float kFarBehind = 3;  // along the track, from the player

/// The least room, as shares of the frame's width and height, between what was watched and the frame's sides.
struct Room {
    float sides = 1;
    float ends = 1;

    void Watch(Vector3 world) {
        const Vector3 point = Camera::Main()->WorldToViewportPoint(world);
        sides = std::min({sides, point.x, 1 - point.x, point.z > 0 ? 1.0F : -1.0F});
        ends = std::min({ends, point.y, 1 - point.y});
    }
};

struct Framing {
    Room player, bodies, labels;
};

class PackFramingTest : public RaceTest {
protected:
    /// Plays the race of the level with the tidy bot, until someone has won it.
    Framing WatchRace() {
        Framing framing;
        StartRace(*driver);
        RaceBot bot(0, driver->Dice());
        const bool hasEnded = driver->WaitUntil(
            [&] {
                if (Race().HasWinner() || CurrentPhase() != "racing") return true;
                Watch(framing);
                bot.Play(*driver);
                return false;
            },
            300);
        driver->Release();
        EXPECT_TRUE(hasEnded);
        return framing;
    }

    static void Watch(Framing& framing) {
        framing.player.Watch(Runner().playerTransform->Position() + kBodyCentre);
        if (Runner().playerState == PLAYER_STATE::FLY) return;  // the camera follows the ride
        Watch(framing, Runner());
        for (const auto& opponent : Race().Opponents()) {
            if (opponent->IsActive()) Watch(framing, *opponent);  // or it fell
        }
    }

    static void Watch(Framing& framing, const PlayerBase& racer) {
        // A racer left behind may drop out of the picture, and so may one that a pipe or a jetpack carries.
        if (racer.totalDistance < Runner().totalDistance - kFarBehind || racer.playerState == PLAYER_STATE::FLY) return;
        const Vector3 feet = racer.playerTransform->Position();
        framing.bodies.Watch(feet + kBodyCentre);
        framing.labels.Watch(feet + kUp * kLabelHeight);
    }
};

TEST_F(PackFramingTest, EveryRacerAndItsLabelStayInTheFrameToTheFinish) {
    // A level for each count of opponents that the levels bring.
    for (const auto& [level, count] : {std::pair{7, 1}, {18, 2}, {33, 3}, {63, 4}, {123, 5}}) {
        Launch(fmt::format("--level {}", level));
        Do("until ready");
        ASSERT_EQ(Race().Opponents().size(), count);
        const Framing framing = WatchRace();
        EXPECT_GT(framing.player.sides, 0.15F) << level;
        EXPECT_GT(framing.bodies.sides, 0.04F) << level;
        EXPECT_GT(framing.bodies.ends, 0.06F) << level;  // above the ad at the bottom
        EXPECT_GT(framing.labels.sides, 0.1F) << level;  // a name is about a fifth of the width
        EXPECT_GT(framing.labels.ends, 0.06F) << level;
    }
}

TEST_F(PackFramingTest, FromTwoOpponentsTheCameraStepsRightHalfALaneForEachAfterTheFirstAndOnlyThenBacksAway) {
    for (int opponents = 1; opponents <= 5; ++opponents) {
        SCOPED_TRACE(opponents);
        Launch(fmt::format("--level 9 --opponents {}", opponents));
        Do("until ready; tap Start; wait 3");  // the start view has swung back
        const Vector3 pose = Authored<RaceValues>().racingCamera->value.localPosition;
        const SceneObject& camera = Camera::Main()->Owner();
        const float step =
            std::abs(Race().opponentLevelShiftPosition.x * 0.5F) * static_cast<float>(std::max(0, opponents - 1));
        const Vector3 stepped = Race().cameraParent->Owner().TransformPoint(pose) + Runner().Owner().Right() * step;
        const Vector3 backing = camera.Position() - stepped;
        EXPECT_LT(length(cross(backing, camera.Forward())), 1e-3F) << "straight back, if at all";
        EXPECT_LE(dot(backing, camera.Forward()), 1e-3F);
        if (opponents <= 2) {
            EXPECT_LT(length(backing), 1e-3F) << "the pose shows so few whole";
        }
    }
}

}  // namespace
}  // namespace Zelmor
