#pragma once

#include "audio/Stereo.h"

// The last steps, which give every sound its place in the one mix. Loudness is weighted as the ear weighs it, in
// decibels below full scale.
namespace sound {

// The loudness of the loudest fifth of a second.
double greatestLoudness(const Stereo& sound);
// The mean loudness, leaving out the pauses.
double sustainedLoudness(const Stereo& sound);

// Cuts the silent end off, fades out, and sets the greatest loudness.
Stereo masterOneShot(Stereo sound, double loudness);
// Folds whatever rings on past the loop's end into its start, and sets the sustained loudness.
Stereo masterLoop(Stereo sound, double loopSeconds, double loudness);

}  // namespace sound
