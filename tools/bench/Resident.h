#pragma once

#include <string_view>

// The memory that this process holds now, and the most it has held, in bytes.
long residentNow();
long residentPeak();
// Forgets the peak, so that the next one is that of what follows.
void forgetResidentPeak();
