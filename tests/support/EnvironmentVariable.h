// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An environment variable set for as long as it lives, then as it was (unset
// where it was unset), whatever way the test ends.

#include <QByteArray>
#include <QtGlobal>
#include <optional>

class EnvironmentVariable {
public:
    EnvironmentVariable(const char* name, const QByteArray& value)
        : name_(name), previous_(qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt)
    {
        qputenv(name, value);
    }
    ~EnvironmentVariable()
    {
        if (previous_)
            qputenv(name_, *previous_);
        else
            qunsetenv(name_);
    }
    EnvironmentVariable(const EnvironmentVariable&) = delete;
    EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;

private:
    const char* name_;
    std::optional<QByteArray> previous_;
};
