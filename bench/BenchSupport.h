// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the benchmarks share: reading this process's memory figures and
// running a reference tool quietly.

#include <string>
#include <vector>

// A kB field of /proc/self/status, such as "VmRSS:" or "VmHWM:"; -1 if absent.
long statusKilobytes(const char* field);
inline long residentKilobytes() { return statusKilobytes("VmRSS:"); }

// Runs a program found on PATH with its output discarded; throws when it
// cannot start or ends with an error.
void runProcess(const std::vector<std::string>& arguments);
