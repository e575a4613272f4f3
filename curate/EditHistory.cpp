// SPDX-License-Identifier: GPL-3.0-or-later
#include "curate/EditHistory.h"

void EditHistory::record(WordEdit edit)
{
    done_.push_back(std::move(edit));
    undone_.clear();
}

void EditHistory::undone()
{
    // back() on an empty done_ is undefined, which the header's requirement on toUndo() excludes.
    undone_.push_back(std::move(done_.back()));
    done_.pop_back();
}

void EditHistory::redone()
{
    done_.push_back(std::move(undone_.back()));
    undone_.pop_back();
}
