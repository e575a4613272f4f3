// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/RepeatedFailureFilter.h"

// Staying on the failed row keeps the record, so that failure stays silent; any other row clears
// it.
void RepeatedFailureFilter::pointerOn(int row)
{
    if (row != failedRow_)
        forget();
}

bool RepeatedFailureFilter::shouldReport(int row, const std::string& fileStamp)
{
    // A changed file stamp counts as a new failure and is reported again.
    const bool repeated = row == failedRow_ && fileStamp == failedStamp_;
    failedRow_ = row;
    failedStamp_ = fileStamp;
    return !repeated;
}

void RepeatedFailureFilter::forget()
{
    failedRow_ = 0;
    failedStamp_.clear();
}
