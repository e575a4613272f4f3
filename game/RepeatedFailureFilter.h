// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// When a row's picture cannot be shown, the error box opens over the board.
// Reporting it again on every mouse move over that row would open the box
// again as soon as the child closes it with a click near the row. So a row's
// failure is reported when the pointer comes onto the row, then not again
// until the pointer has been on another row, a new deal has been made, or
// the picture file has changed.

#include <string>

class RepeatedFailureFilter {
public:
    // The pointer is over row (1 ... kRowCount).
    void pointerOn(int row);
    // The row's picture failed; fileStamp tells one state of its file from
    // another. Whether to report the failure.
    bool shouldReport(int row, const std::string& fileStamp);
    // The row's picture was shown, or a new deal was made.
    void forget();

private:
    int failedRow_ = 0; // 0: no failure on record
    std::string failedStamp_;
};
