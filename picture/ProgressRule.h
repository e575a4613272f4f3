// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// When a decode reports progress: after a row, at each new percentage that is
// a multiple of the step. A multiple the percentage jumps over (pictures of
// fewer than 100 rows) is not reported.

class ProgressRule {
public:
    // REQUIRES: 1 <= stepPercent <= 100.
    explicit ProgressRule(int stepPercent) : step_(stepPercent) {}

    // After row rowsDone of rowCount has been read: whether to report.
    bool afterRow(unsigned rowsDone, unsigned rowCount)
    {
        const int percent = static_cast<int>(static_cast<unsigned long long>(rowsDone) * 100 / rowCount);
        if (percent == last_ || percent % step_ != 0)
            return false;
        last_ = percent;
        return true;
    }

private:
    int step_;
    int last_ = 0;
};
