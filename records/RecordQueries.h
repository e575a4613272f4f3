// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The reading side of the record: the questions a report asks, written once
// for both stores. Each one reads a few indexed rows per child (see
// RecordSchema), so a page of the teacher's view stays quick over a year's
// events. Results are sorted here, by bytes, so both stores give the same
// order whatever the server's collation.

#include "records/RecordReport.h"
#include "records/SqlConnection.h"

#include <functional>
#include <vector>

ChildReport queryChildReport(SqlConnection& connection, const std::string& childId);

std::vector<Child> queryChildren(SqlConnection& connection);

// Every event, oldest first, each deal with its rows; streamed.
void queryEachEvent(SqlConnection& connection, const std::function<void(const GameRecordEvent&)>& onEvent);
