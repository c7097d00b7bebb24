#pragma once

#include "host/Clip.h"

namespace brindle::host
{
/** Two bars of synthesised kick, snare and hi-hat in stereo, the same every time. */
Clip makeDrumLoop (double sampleRate = 48000.0);
} // namespace brindle::host
