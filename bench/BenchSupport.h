// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the benchmarks share: reading this process's memory figures,
// running a reference tool quietly, and timing a step in wall and CPU time.

#include <cstdint>
#include <string>
#include <vector>

// A kB field of /proc/self/status, such as "VmRSS:" or "VmHWM:"; -1 if absent.
// One sample of a photograph-like picture: smooth gradients, a disc and fine
// noise, so its JPEG file is as large as a camera's at the same quality and
// the colour quantizer has many colours to choose from. seed makes pictures
// of one size differ.
std::uint8_t photoSample(int x, int y, int component, int width, int height, unsigned seed = 0);

long statusKilobytes(const char* field);
inline long residentKilobytes()
{
    return statusKilobytes("VmRSS:");
}

// Runs a program found on PATH with its output discarded; throws when it
// cannot start or ends with an error.
void runProcess(const std::vector<std::string>& arguments);

// What one step cost. cpuMs counts every thread of this process and the
// child processes that ended meanwhile: on a shared, loaded machine the wall
// time says what a player waits, the CPU time what the work itself took.
struct Cost {
    double wallMs = 0;
    double cpuMs = 0;
};

// Runs step once and measures it.
template <typename Step> Cost measure(Step&& step);

// The median of each field of the costs, separately; zeros when empty.
Cost medianCost(std::vector<Cost> costs);

// The three load averages, as uptime prints them.
std::string loadAverage();

// Process and children CPU time so far, in milliseconds.
double cpuMilliseconds();
double wallMilliseconds();

template <typename Step> Cost measure(Step&& step)
{
    const double wall = wallMilliseconds();
    const double cpu = cpuMilliseconds();
    step();
    return {wallMilliseconds() - wall, cpuMilliseconds() - cpu};
}
