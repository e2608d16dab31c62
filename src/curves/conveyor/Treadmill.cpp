#include "curves/conveyor/Treadmill.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/tween/CatmullRom.h"

namespace Zelmor {

Vector3 Treadmill::Place::GetCurvePosition(float t) const {
    return CatmullRom(before, start, end, after, t);
}

Vector3 Treadmill::Place::GetTangent(float t) const {
    return 0.5F * (end - before) + (2.0F * before - 5.0F * start + 4.0F * end - after) * t +
           1.5F * (3.0F * (start - end) + after - before) * t * t;
}

void Treadmill::DoUpdate() {
    if (parts.empty() || !(doAnimation || doWaveAnimation)) return;
    if (doAnimation) {
        catmullPos += Time::Delta() * AnimationSpeed;
        if (catmullPos > 1 || catmullPos < 0) Recycle();
        ScaleEnd(0, catmullPos);
        ScaleEnd(Count(parts) - 1, 1 - catmullPos);
    }
    PoseParts(catmullPos);
    waveTime += Time::Delta();
}

/// Every part moves on one place, however fast the row runs, and the one that has left comes back in. Each is placed
/// where it already stands, so that a body's move sweeps no more than the step: the start of its new place going
/// forward, the end going backward.
void Treadmill::Recycle() {
    const bool isForward = catmullPos > 1;
    catmullPos = Repeat(catmullPos, 1);
    ScaleEnd(isForward ? 0 : Count(parts) - 1, 1);  // the last to come in goes on fully grown
    std::rotate(parts.begin(), isForward ? parts.end() - 1 : parts.begin() + 1, parts.end());
    for (int index = 0; index < Count(parts); ++index) {
        parts[index]->Place(isForward ? places[index].start : places[index].end);
    }
    DealVisibility(isForward ? *parts.front() : *parts.back());
}

/// Only the parts at the ends are scaled, so a part grows within the first place. A hidden part is left as it is: its
/// visibility changes only as it comes in again, and then it is scaled from the start.
void Treadmill::ScaleEnd(int index, float progress) const {
    if (!parts[index]->Owner().IsActiveSelf()) return;
    const float grown = scaleTimeRatio > 0 ? progress / std::min(scaleTimeRatio, 1.0F) : 1;
    parts[index]->Owner().SetLocalScale(places[index].templateScale * Lerp(scaleAtStartEnd, kOne, grown));
}

void Treadmill::PoseParts(float progress) const {
    float distance = 0;
    for (int index = 0; index < Count(parts); ++index) {
        const Place& place = places[index];
        const float along = distance + place.spacing * (doAnimation ? progress : 1);
        distance += place.spacing;
        if (!parts[index]->Owner().IsActiveSelf()) continue;

        const Vector3 tangent = Normalized(place.GetTangent(progress));
        if (doRotate) {
            parts[index]->Turn(FromToRotation(kUp, tangent) * Euler(rotation + kForward * 90.0F) *
                               place.templateRotation);
        }
        const Vector3 wave = doWaveAnimation ? Vector3(tangent.y, -tangent.x, 0) * WaveHeight(along) : kZero;
        parts[index]->Move(place.GetCurvePosition(progress) + wave);
    }
}

float Treadmill::WaveHeight(float distance) const {
    const float length = bezierCurve->realCurveLength();
    const float fadeLength = length * waveSmoothRatio;
    const float fromEnd = std::min(distance, length - distance);
    const float fade = fadeLength > 0 ? std::sin(Clamp01(fromEnd / fadeLength) * kPi / 2) : 1;
    const float scale = Owner().WorldScale().x;
    const float along = (distance + wavePos) * waveLength / (scale == 0 ? 1 : scale);  // degrees, in the belt's units
    const double phase = std::fmod(along + waveTime * waveSpeed, 360);
    return fade * waveAmplitude * std::sin(static_cast<float>(phase) * kDegreesToRadians);
}

}  // namespace Zelmor
