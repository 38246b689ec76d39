#pragma once

#include "audio/Sources.h"

// Everyday noises, from which the effects are layered. Lengths are in seconds and pitches in hertz.
namespace sound {

// Something heavy landing: a deep tone that sags.
Signal thump(double seconds, double hertz);
// A sharp burst of noise around a pitch.
Signal snap(double seconds, double hertz);
// Air rushing past something that flies.
Signal whoosh(double seconds, const Curve& hertz, double sharpness = 2.5);
Signal rumble(double seconds, const Curve& hertz);
Signal flames(double seconds, const Curve& hertz);
// Twigs, embers or shell breaking.
Signal crackle(int count, double seconds, double hertz);
// Many small bodies of one material tumbling.
Signal clatter(Material material, int count, double seconds, double hertz, double ringSeconds);
// A bubble's pitch rises as it bursts.
Signal bubble(double seconds, double hertz);
Signal bubbling(int count, double seconds, double hertz);
// Rope or wood under strain, slipping at the given rate.
Signal creak(double seconds, const Curve& slipsPerSecond, double hertz);
Signal hornCall(double seconds, const Curve& hertz);

}  // namespace sound
