// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/UtcClock.h"

#include <chrono>

std::int64_t utcNowMs()
{
    using namespace std::chrono;
    // system_clock's epoch is 1970 UTC; it moves when the system time is set.
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}
