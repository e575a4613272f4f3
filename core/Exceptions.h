// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's failures. Every one carries the exact message the user sees
// (8-bit text, as the files it came from spell it); the default handler shows
// it in a message box and the program goes on.

#include <stdexcept>
#include <string>

class Exception : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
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
