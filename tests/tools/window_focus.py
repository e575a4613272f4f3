# SPDX-License-Identifier: GPL-3.0-or-later
"""Gives a program's window the keyboard, as a window manager does when the
window opens: on a bare X server nothing else would, and the program would
never become active. Through libX11, which Qt's X11 support needs anyway."""

import ctypes

IS_VIEWABLE = 2
REVERT_TO_PARENT = 2
CURRENT_TIME = 0
XA_CARDINAL = 6

Display = ctypes.c_void_p
Window = ctypes.c_ulong


class XWindowAttributes(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int), ("height", ctypes.c_int),
                ("border_width", ctypes.c_int), ("depth", ctypes.c_int), ("visual", ctypes.c_void_p),
                ("root", Window), ("window_class", ctypes.c_int), ("bit_gravity", ctypes.c_int),
                ("win_gravity", ctypes.c_int), ("backing_store", ctypes.c_int), ("backing_planes", ctypes.c_ulong),
                ("backing_pixel", ctypes.c_ulong), ("save_under", ctypes.c_int), ("colormap", ctypes.c_ulong),
                ("map_installed", ctypes.c_int), ("map_state", ctypes.c_int), ("all_event_masks", ctypes.c_long),
                ("your_event_mask", ctypes.c_long), ("do_not_propagate_mask", ctypes.c_long),
                ("override_redirect", ctypes.c_int), ("screen", ctypes.c_void_p)]


ErrorHandler = ctypes.CFUNCTYPE(ctypes.c_int, Display, ctypes.c_void_p)
_ignore_errors = ErrorHandler(lambda display, error: 0)


def _xlib():
    x = ctypes.CDLL("libX11.so.6")
    x.XOpenDisplay.restype = Display
    x.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x.XCloseDisplay.argtypes = [Display]
    x.XDefaultRootWindow.restype = Window
    x.XDefaultRootWindow.argtypes = [Display]
    x.XInternAtom.restype = ctypes.c_ulong
    x.XInternAtom.argtypes = [Display, ctypes.c_char_p, ctypes.c_int]
    x.XQueryTree.argtypes = [Display, Window, ctypes.POINTER(Window), ctypes.POINTER(Window),
                             ctypes.POINTER(ctypes.POINTER(Window)), ctypes.POINTER(ctypes.c_uint)]
    x.XGetWindowAttributes.argtypes = [Display, Window, ctypes.POINTER(XWindowAttributes)]
    x.XGetWindowProperty.argtypes = [Display, Window, ctypes.c_ulong, ctypes.c_long, ctypes.c_long, ctypes.c_int,
                                     ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_int),
                                     ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_ulong),
                                     ctypes.POINTER(ctypes.c_void_p)]
    x.XSetInputFocus.argtypes = [Display, Window, ctypes.c_int, ctypes.c_ulong]
    x.XSync.argtypes = [Display, ctypes.c_int]
    x.XFree.argtypes = [ctypes.c_void_p]
    x.XSetErrorHandler.argtypes = [ErrorHandler]
    # A window gone between the query and the focus must not end the caller,
    # as Xlib's own handler would.
    x.XSetErrorHandler(_ignore_errors)
    return x


def _process_of(x, display, window, pid_atom):
    kind, size, count, after = ctypes.c_ulong(), ctypes.c_int(), ctypes.c_ulong(), ctypes.c_ulong()
    data = ctypes.c_void_p()
    if x.XGetWindowProperty(display, window, pid_atom, 0, 1, 0, XA_CARDINAL, ctypes.byref(kind), ctypes.byref(size),
                            ctypes.byref(count), ctypes.byref(after), ctypes.byref(data)) != 0:
        return None
    pid = ctypes.cast(data, ctypes.POINTER(ctypes.c_ulong))[0] if count.value and data else None
    if data:
        x.XFree(data)
    return pid


def give_keyboard(pid):
    """Focuses the shown top-level window of process pid; False while it has none."""
    x = _xlib()
    display = x.XOpenDisplay(None)
    if not display:
        raise RuntimeError("cannot open the X display")
    try:
        root = x.XDefaultRootWindow(display)
        pid_atom = x.XInternAtom(display, b"_NET_WM_PID", 1)
        if not pid_atom:
            return False
        root_back, parent = Window(), Window()
        windows, count = ctypes.POINTER(Window)(), ctypes.c_uint()
        if not x.XQueryTree(display, root, ctypes.byref(root_back), ctypes.byref(parent), ctypes.byref(windows),
                            ctypes.byref(count)):
            return False
        try:
            for i in range(count.value):
                attributes = XWindowAttributes()
                if not x.XGetWindowAttributes(display, windows[i], ctypes.byref(attributes)):
                    continue
                if (attributes.map_state == IS_VIEWABLE and not attributes.override_redirect
                        and _process_of(x, display, windows[i], pid_atom) == pid):
                    x.XSetInputFocus(display, windows[i], REVERT_TO_PARENT, CURRENT_TIME)
                    x.XSync(display, 0)
                    return True
        finally:
            if windows:
                x.XFree(windows)
        return False
    finally:
        x.XCloseDisplay(display)
