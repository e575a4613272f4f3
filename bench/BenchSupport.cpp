// SPDX-License-Identifier: GPL-3.0-or-later
#include "BenchSupport.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <sys/resource.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>

// A line is matched when it starts with field. stol skips the spaces after it and stops at " kB":
// "VmRSS:   12345 kB" gives 12345.
long statusKilobytes(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0)
            return std::stol(line.substr(std::string(field).size()));
    return -1;
}

// The argument strings outlive the spawn, so their buffers can serve as argv; the const_cast is
// needed only because posix_spawnp takes non-const pointers.
void runProcess(const std::vector<std::string>& arguments)
{
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    // Descriptors 1 and 2 of the child are opened on /dev/null, so the tool's output and errors
    // are discarded while this process's own streams stay untouched.
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int started = posix_spawnp(&pid, argv[0], &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (started != 0)
        throw std::runtime_error("cannot start " + arguments[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    // Ending by a signal counts as failure, just like a non-zero exit status.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(arguments[0] + " failed");
}

namespace {

double milliseconds(const timeval& time)
{
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_usec) / 1e3;
}

// For an even count, nth_element leaves the upper middle at middle and smaller values before it,
// so their maximum is the lower middle: {4,1,3,2} gives (3+2)/2 = 2.5.
double medianOf(std::vector<double> values)
{
    if (values.empty())
        return 0;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    if (values.size() % 2 == 1)
        return *middle;
    return (*middle + *std::max_element(values.begin(), middle)) / 2;
}

} // namespace

double wallMilliseconds()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// RUSAGE_CHILDREN counts only children already waited for; runProcess waits for each child, so a
// tool's CPU time lands in the step that ran it.
double cpuMilliseconds()
{
    timespec process{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &process);
    rusage children{};
    getrusage(RUSAGE_CHILDREN, &children);
    return static_cast<double>(process.tv_sec) * 1e3 + static_cast<double>(process.tv_nsec) / 1e6
        + milliseconds(children.ru_utime) + milliseconds(children.ru_stime);
}

Cost medianCost(std::vector<Cost> costs)
{
    std::vector<double> wall;
    std::vector<double> cpu;
    for (const Cost& cost : costs) {
        wall.push_back(cost.wallMs);
        cpu.push_back(cost.cpuMs);
    }
    return {medianOf(std::move(wall)), medianOf(std::move(cpu))};
}

std::string loadAverage()
{
    // Only the first three fields are read, as uptime shows them; the running-process counts after
    // them are left unread.
    std::ifstream file("/proc/loadavg");
    std::string one, five, fifteen;
    file >> one >> five >> fifteen;
    return one + ", " + five + ", " + fifteen;
}

std::uint8_t photoSample(int x, int y, int component, int width, int height, unsigned seed)
{
    // The shift keeps the top five bits, so with a 32-bit unsigned the noise is 0 to 31; the "-
    // 16" below centres it on zero.
    const unsigned noise = (static_cast<unsigned>(x) * 2654435761u ^ static_cast<unsigned>(y) * 40503u
                            ^ (static_cast<unsigned>(component) + seed) * 97u)
        >> 27;
    const int cx = x - width / 2;
    const int cy = y - height / 2;
    // The disc has radius height / 3 and is centred on the picture; it drives only the third
    // component.
    const bool disc = cx * cx + cy * cy < (height / 3) * (height / 3);
    int value = 0;
    switch (component) {
    case 0:
        value = x * 255 / width;
        break;
    case 1:
        value = y * 255 / height;
        break;
    default:
        value = disc ? 200 - (cx + cy) * 60 / height : (x + y) * 255 / (width + height);
        break;
    }
    // The seed shifts every value by the same amount, and the clamp keeps the result within a
    // byte.
    return static_cast<std::uint8_t>(std::clamp(value + static_cast<int>(noise) - 16 + static_cast<int>(seed), 0, 255));
}
