// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's failures. Every one carries the exact message the user sees
// (8-bit text, as the files it came from spell it); the default handler shows
// it in a message box and the program goes on. A failure that a program
// words itself, in the user's language, also carries its code and details.

#include "core/FailureCode.h"

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

class Exception : public std::runtime_error {
public:
    // systemError: the errno behind the failure, or 0.
    explicit Exception(const std::string& message, int systemError = 0)
        : std::runtime_error(message), systemError_(systemError)
    {
    }

    // details: as the code lists them (core/FailureCode.h).
    Exception(FailureCode code, std::vector<std::string> details, const std::string& message, int systemError = 0)
        : std::runtime_error(message), systemError_(systemError), code_(code), details_(std::move(details))
    {
    }

    int systemError() const { return systemError_; }
    FailureCode code() const { return code_; }
    const std::vector<std::string>& details() const { return details_; }
    Failure failure() const { return {code_, details_, systemError_}; }

private:
    int systemError_;
    FailureCode code_ = FailureCode::Unspecified;
    std::vector<std::string> details_;
};

// A file could not be opened: missing, a folder, no access.
class EFOpenError : public Exception {
public:
    using Exception::Exception;
};

// libjpeg refused a picture, or the picture cannot become a bitmap.
class EJPEGException : public Exception {
public:
    using Exception::Exception;
};

// A text is not a valid integer.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// Reading a text file failed.
class EInOutError : public Exception {
public:
    using Exception::Exception;
};
