// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The time every record carries: UTC milliseconds since 1970, from the
// system clock, so machines in one school agree without a time zone.

#include <cstdint>

std::int64_t utcNowMs();
