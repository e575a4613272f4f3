#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs a command on a desktop of its own: a new X server (Xvfb, on the first
free display), a private D-Bus session bus, which starts the accessibility
bus when asked, and scratch home, configuration, data and runtime folders,
so that nothing of the machine's display, session or settings reaches it.
Every process the command leaves, the buses' daemons included, is ended and
reaped before this returns; the exit status is the command's.

Usage: private-desktop.py COMMAND [ARG...]
"""

import ctypes
import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

# Generous: the machines that run the tests may be busy.
START_TIMEOUT = 20.0
COMMAND_TIMEOUT = 240.0
END_TIMEOUT = 10.0

PR_SET_CHILD_SUBREAPER = 36

# What could tie the command to the machine's own session.
MACHINE_SESSION = ("DISPLAY", "WAYLAND_DISPLAY", "XAUTHORITY", "DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS",
                   "SESSION_MANAGER", "XDG_SESSION_ID", "XDG_SESSION_TYPE", "XDG_CURRENT_DESKTOP",
                   "QT_QPA_PLATFORM", "QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE")


def scratch_environment(scratch):
    env = {k: v for k, v in os.environ.items() if k not in MACHINE_SESSION}
    for name, folder in (("HOME", "home"), ("XDG_CONFIG_HOME", "config"), ("XDG_DATA_HOME", "data"),
                         ("XDG_CACHE_HOME", "cache"), ("XDG_STATE_HOME", "state"), ("XDG_RUNTIME_DIR", "runtime")):
        path = os.path.join(scratch, folder)
        os.mkdir(path, 0o700)
        env[name] = path
    return env


def start_x_server(log):
    """Xvfb on the first free display; returns the process and the display."""
    reader, writer = os.pipe()
    try:
        server = subprocess.Popen(["Xvfb", "-displayfd", str(writer), "-screen", "0", "1280x800x24", "-nolisten", "tcp"],
                                  pass_fds=(writer,), stdin=subprocess.DEVNULL, stdout=log, stderr=log)
    except FileNotFoundError:
        sys.exit("private-desktop: Xvfb is missing (Debian package xvfb)")
    os.close(writer)
    # Xvfb writes the display's number once it accepts connections.
    number = b""
    deadline = time.monotonic() + START_TIMEOUT
    while not number.endswith(b"\n"):
        left = deadline - time.monotonic()
        if left <= 0 or not select.select([reader], [], [], left)[0]:
            break
        chunk = os.read(reader, 16)
        if not chunk:
            break
        number += chunk
    os.close(reader)
    if not number.endswith(b"\n"):
        server.kill()
        server.wait()
        log.flush()
        with open(log.name) as said:
            sys.exit(f"private-desktop: Xvfb did not start: {said.read().strip()}")
    return server, ":" + number.decode().strip()


def children():
    """The processes whose parent is this one, zombies included."""
    me = os.getpid()
    found = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat") as stat:
                fields = stat.read().rsplit(")", 1)[1].split()
        except OSError:
            continue
        if int(fields[1]) == me:
            found.append(int(entry))
    return found


def reap_all(keep=()):
    """Ends every process left below this one but those kept. As the
    subreaper, this process inherits the daemons the session started, once
    their parents are gone."""
    deadline = time.monotonic() + END_TIMEOUT
    sent = {}
    while True:
        while True:
            try:
                pid, _ = os.waitpid(-1, os.WNOHANG)
            except ChildProcessError:
                return
            if pid == 0:
                break
        left = [pid for pid in children() if pid not in keep]
        if not left:
            return
        late = time.monotonic() > deadline
        for pid in left:
            signal_number = signal.SIGKILL if late else signal.SIGTERM
            if sent.get(pid) != signal_number:
                try:
                    os.kill(pid, signal_number)
                except ProcessLookupError:
                    pass
                sent[pid] = signal_number
        time.sleep(0.05)


def main(command):
    # Stopped from outside, the folder and the processes still go.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(128 + signal.SIGTERM))
    # The session's daemons outlive their parents; they come back here.
    libc = ctypes.CDLL(None, use_errno=True)
    if libc.prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0) != 0:
        sys.exit("private-desktop: cannot collect the session's processes (prctl)")
    scratch = tempfile.mkdtemp(prefix="quendo-desktop.")
    status = 1
    try:
        env = scratch_environment(scratch)
        with open(os.path.join(scratch, "xvfb.log"), "w") as log:
            server, display = start_x_server(log)
            env["DISPLAY"] = display
            try:
                session = subprocess.Popen(["dbus-run-session", "--", *command], env=env, stdin=subprocess.DEVNULL)
            except FileNotFoundError:
                sys.exit("private-desktop: dbus-run-session is missing (Debian package dbus-daemon)")
            try:
                status = session.wait(timeout=COMMAND_TIMEOUT)
            except subprocess.TimeoutExpired:
                print(f"private-desktop: {command[0]} still running after {COMMAND_TIMEOUT:.0f} s", file=sys.stderr)
                session.kill()
                session.wait()
            # The session's daemons first, while the display they use is there.
            reap_all(keep=(server.pid,))
            server.terminate()
            server.wait()
    finally:
        reap_all()
        shutil.rmtree(scratch, ignore_errors=True)
    return status


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__.strip().splitlines()[-1])
    sys.exit(main(sys.argv[1:]))
