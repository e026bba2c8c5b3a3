#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALVORIN
"""The real program under a real screen reader.

Starts, each on its own and all in a fresh directory: a session bus, an X server with a
window manager, the accessibility bus, the speech server with its silent module, Orca,
and the program under a Danish setting. Then types on the keyboard as a blind user does
and reads back what Orca said from its debug log: a conversion, a wrong entry, Tab into the
list straight after its report and back, a second conversion typed ahead, Tab into the list
again (now of two lines) and Down, and RYD. The objects that say they have the focus are read
through the accessibility bus as well. Every wait is bounded; every process started is ended.

Usage: screen_reader_test.py PROGRAM
"""

import ctypes
import os
import re
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
import tty

WAIT = 30.0  # seconds, the longest any one step may take


class Failure(Exception):
    pass


class DebugLog:
    """Orca's debug output, read as it is written.

    Orca writes it through a buffer that a file fills 8 KB at a time but a terminal line by
    line, so it is handed a terminal of its own, read here.
    """

    def __init__(self):
        self.master, self.slave = os.openpty()
        tty.setraw(self.slave)
        self.path = os.ttyname(self.slave)
        self.chunks = []
        self.lock = threading.Lock()
        self.stopping = False
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()

    def _read(self):
        while not self.stopping:
            ready, _, _ = select.select([self.master], [], [], 0.1)
            if not ready:
                continue
            try:
                chunk = os.read(self.master, 65536)
            except OSError:
                return
            if not chunk:
                return
            with self.lock:
                self.chunks.append(chunk)

    def text(self):
        with self.lock:
            return b"".join(self.chunks).decode("utf-8", errors="replace")

    def size(self):
        with self.lock:
            return sum(len(chunk) for chunk in self.chunks)

    def text_from(self, offset):
        """What was written from the byte offset on (a size() taken before)."""
        with self.lock:
            return b"".join(self.chunks)[offset:].decode("utf-8", errors="replace")

    def close(self):
        self.stopping = True
        self.reader.join(timeout=5)
        os.close(self.slave)
        os.close(self.master)


class Session:
    def __init__(self, program):
        self.program = os.path.abspath(program)
        self.dir = tempfile.mkdtemp(prefix="kalvorin2-orca-")
        self.processes = []  # (name, Popen), in the order started
        self.env = dict(os.environ)
        for key in ("DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS",
                    "AT_SPI_BUS_ADDRESS", "QT_QPA_PLATFORM", "SPEECHD_ADDRESS"):
            self.env.pop(key, None)
        home = os.path.join(self.dir, "home")
        runtime = os.path.join(self.dir, "run")
        os.makedirs(home)
        os.makedirs(runtime, mode=0o700)
        self.env.update({
            "HOME": home,
            "XDG_RUNTIME_DIR": runtime,
            "XDG_CONFIG_HOME": os.path.join(home, ".config"),
            "XDG_DATA_HOME": os.path.join(home, ".local", "share"),
            "XDG_CACHE_HOME": os.path.join(home, ".cache"),
            "GSETTINGS_BACKEND": "memory",
            "NO_AT_BRIDGE": "0",
            # The screen reader's own words in English, as the checks read them.
            "LANG": "C.UTF-8",
            "LC_ALL": "C.UTF-8",
            "LANGUAGE": "",
        })
        self.log = DebugLog()
        self.said_before = 0
        self.logged_before = 0

    # --- processes ---------------------------------------------------------------------

    def start(self, name, command, env=None, **options):
        process = subprocess.Popen(command, env=env or self.env, cwd=self.dir,
                                   start_new_session=True, **options)
        self.processes.append((name, process))
        return process

    def stop_all(self):
        # Last started first. Each is asked to end, so that it ends its own helpers; what
        # is left of its process group then is killed.
        for _name, process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait(timeout=5)
            try:
                os.killpg(process.pid, signal.SIGKILL)
            except (ProcessLookupError, PermissionError):
                pass
        self.processes.clear()
        # Helpers whose parent ended first have come to this process: ended and reaped.
        for pid in orphans():
            try:
                os.kill(pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
        deadline = time.monotonic() + 5
        while time.monotonic() < deadline:
            try:
                pid, _ = os.waitpid(-1, os.WNOHANG)
            except ChildProcessError:
                break
            if pid == 0:
                time.sleep(0.05)

    def wait_for(self, what, test, timeout=WAIT):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            result = test()
            if result:
                return result
            for name, process in self.processes:
                if process.poll() is not None and name != "dbus-daemon":
                    raise Failure(f"{name} ended with status {process.returncode} while "
                                  f"waiting for {what}")
            time.sleep(0.05)
        raise Failure(f"no {what} within {timeout:.0f} s")

    def run(self, command, **options):
        return subprocess.run(command, env=self.env, cwd=self.dir, timeout=WAIT,
                              stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True,
                              **options)

    # --- the desktop -------------------------------------------------------------------

    def start_desktop(self):
        bus = self.start("dbus-daemon", ["dbus-daemon", "--session", "--nofork",
                                         "--print-address=1"],
                         stdout=subprocess.PIPE, text=True)
        address = bus.stdout.readline().strip()
        if not address:
            raise Failure("the session bus gave no address")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address

        read, write = os.pipe()
        self.start("Xvfb", ["Xvfb", "-displayfd", str(write), "-screen", "0", "1024x768x24",
                            "-nolisten", "tcp", "-noreset"], pass_fds=(write,),
                   stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as display:
            number = display.readline().strip()
        if not number:
            raise Failure("the X server gave no display")
        self.env["DISPLAY"] = ":" + number

        self.start("openbox", ["openbox"], stderr=subprocess.DEVNULL)
        # The work area is the last thing openbox sets as it starts: a window mapped
        # before it can be left unmapped for good.
        self.wait_for("window manager", lambda: "=" in self.run(
            ["xprop", "-root", "_NET_WORKAREA"]).stdout)

        launcher = shutil.which("at-spi-bus-launcher") or "/usr/libexec/at-spi-bus-launcher"
        self.start("at-spi-bus-launcher", [launcher, "--launch-immediately"],
                   stderr=subprocess.DEVNULL)
        self.wait_for("accessibility bus", lambda: "true" in self.run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
             "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner",
             "string:org.a11y.Bus"]).stdout)

        # Speech to the silent module, its sound to ALSA's null device: what is said is
        # read from Orca's log.
        config = os.path.join(self.dir, "speechd")
        os.makedirs(config)
        with open(os.path.join(config, "speechd.conf"), "w", encoding="utf-8") as conf:
            conf.write('AddModule "dummy" "sd_dummy" ""\nDefaultModule dummy\n'
                       'AudioOutputMethod "alsa"\n')
        with open(os.path.join(self.env["HOME"], ".asoundrc"), "w", encoding="utf-8") as alsa:
            alsa.write("pcm.!default { type null }\n")
        self.start("speech-dispatcher", ["speech-dispatcher", "-s", "-t", "0", "-C", config],
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        socket = os.path.join(self.env["XDG_RUNTIME_DIR"], "speech-dispatcher", "speechd.sock")
        self.wait_for("speech server", lambda: os.path.exists(socket))

        # Orca looks for other Orcas of this user with pgrep: it refuses to start beside one,
        # and --replace kills them, the developer's own screen reader or another run of
        # this test among them. This one has a bus and a display of its own, so it is told
        # that it is alone.
        tools = os.path.join(self.dir, "bin")
        os.makedirs(tools)
        with open(os.path.join(tools, "pgrep"), "w", encoding="utf-8") as pgrep:
            pgrep.write("#!/bin/sh\nexit 1\n")
        os.chmod(os.path.join(tools, "pgrep"), 0o755)
        env = dict(self.env)
        env["PATH"] = tools + os.pathsep + env.get("PATH", os.defpath)
        # No braille display: its library's search for one can stall the first dialog.
        self.start("orca", ["orca", "--disable", "braille", "--debug-file=" + self.log.path],
                   env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.wait_for("Orca's first words", lambda: self.said())

    def start_program(self):
        env = dict(self.env)
        env.update({"LANG": "da_DK.UTF-8", "LC_ALL": "da_DK.UTF-8"})
        self.start("kalvorin2", [self.program], env=env, stderr=subprocess.DEVNULL)

    # --- what Orca said ----------------------------------------------------------------

    def said(self):
        """Everything Orca has said so far, one utterance an entry."""
        text = self.log.text()
        # A text of several lines goes on under the time stamp's width of blanks.
        return [m.group(1).replace("\n" + " " * 18, "\n")
                for m in re.finditer(r"SPEECH OUTPUT: '(.*?)'", text, re.S)]

    def mark(self):
        self.said_before = len(self.said())
        self.logged_before = self.log.size()

    def said_since_mark(self):
        return self.said()[self.said_before:]

    def expect(self, what, pattern):
        """Waits until Orca has said something matching pattern since the mark."""
        regex = re.compile(pattern)

        def heard():
            return [s for s in self.said_since_mark() if regex.search(s)]

        try:
            return self.wait_for(what, heard)
        except Failure as failure:
            raise Failure(f"{failure}; Orca said: {self.said_since_mark()}") from None

    def quiet(self, still=0.3, longest=5.0):
        """Waits, a few seconds at most, until Orca has written nothing for a moment.

        A listener lets the speech end before the next key, and Orca, busy with what it
        says, takes up that key all the later; so this waits as well.
        """
        deadline = time.monotonic() + longest
        size, since = self.log.size(), time.monotonic()
        while time.monotonic() < deadline:
            time.sleep(0.05)
            now = self.log.size()
            if now != size:
                size, since = now, time.monotonic()
            elif time.monotonic() - since >= still:
                return

    def expect_field(self, what):
        """Waits until Orca is on the dialog's field, having said the dialog.

        Orca takes up a key some time after the program has; when the dialog the key opens
        already has the focus by then, Orca says the dialog and moves to its field without
        saying the field's name (its log says so). Either way Orca must end on the field.
        """
        moved = re.compile(r"Changing locus of focus from \[dialog: '[^']*'\] to "
                           r"\[text: 'Decimaltal: '\]\. Notify: False")

        def there():
            said = self.said_since_mark()
            if any("Decimaltal:" in s for s in said):
                return True
            return any(s.endswith("dialog") for s in said) and \
                moved.search(self.log.text_from(self.logged_before))

        try:
            self.wait_for(what, there)
        except Failure as failure:
            raise Failure(f"{failure}; Orca said: {self.said_since_mark()}") from None

    def key(self, *keys):
        self.quiet()
        self.run(["xdotool", "key", "--delay", "30", *keys], check=True)

    def type(self, text):
        self.run(["xdotool", "type", "--delay", "30", text], check=True)

    # --- the accessibility bus ---------------------------------------------------------

    def focused_objects(self):
        """(role, name) of each object of the program that says it has the focus."""
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = self.env["DBUS_SESSION_BUS_ADDRESS"]
        os.environ["DISPLAY"] = self.env["DISPLAY"]
        import pyatspi  # after the bus is known: it connects on import

        desktop = pyatspi.Registry.getDesktop(0)
        programs = [a for a in desktop if a is not None and a.name == "kalvorin2"]
        if len(programs) != 1:
            raise Failure(f"{len(programs)} programs named kalvorin2 on the bus")
        focused = []
        # Roles by their number, which stays, where the bridge's word for one changes
        # between releases (a "push button" is a "button" in Debian 13's).
        push_button = getattr(pyatspi, "ROLE_PUSH_BUTTON", None) or pyatspi.ROLE_BUTTON
        words = {int(push_button): "push button", int(pyatspi.ROLE_LIST_ITEM): "list item"}

        def walk(node, depth):
            if node is None or depth > 12:
                return
            if node.getState().contains(pyatspi.STATE_FOCUSED):
                role = node.getRole()
                focused.append((words.get(int(role), node.getRoleName()), node.name))
            for child in node:
                walk(child, depth + 1)

        walk(programs[0], 0)
        return focused


def orphans():
    """The processes whose parent is this one, started by it or handed to it."""
    pids = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat", encoding="ascii", errors="replace") as stat:
                fields = stat.read().rsplit(")", 1)[1].split()
        except OSError:
            continue
        if int(fields[1]) == os.getpid():
            pids.append(int(entry))
    return pids


def check(condition, message):
    if not condition:
        raise Failure(message)


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    # The helpers that the accessibility bus and the speech server start come to this
    # process if their parent ends first, to be reaped here rather than left behind.
    PR_SET_CHILD_SUBREAPER = 36
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0)
    session = Session(sys.argv[1])
    try:
        session.start_desktop()
        session.mark()
        session.start_program()
        session.expect("the window", r"KALVORIN 2")
        session.expect("the first button", r"^Tidspunkt\b")

        # A conversion: its result spoken once, the focus left on the button.
        line = " Tid 2,0441 er 2,078056"
        session.mark()
        session.key("space")
        session.expect_field("the dialog's field")
        session.type("2,0441")
        session.mark()
        session.key("Return")
        session.expect("the new line", re.escape(line))
        conversion = session.said_since_mark()
        # After what Orca says of the window coming back, which would cut it off.
        frame = max((i for i, said in enumerate(conversion) if "KALVORIN 2" in said), default=-1)
        check(frame >= 0 and conversion.index(next(s for s in conversion if line in s)) > frame,
              f"the line not said after the window: {conversion}")
        check(session.focused_objects() == [("push button", "Tidspunkt")],
              f"after the conversion the focus is on {session.focused_objects()}")

        # A wrong entry: the report, then back on the button.
        session.mark()
        session.key("space")
        session.expect_field("the dialog again")
        session.type("x")
        session.key("Return")
        session.expect("the report", r"Det indtastede er ikke et tal")
        session.expect("its button", r"^OK\b")
        error = session.said_since_mark()
        session.mark()
        session.key("Return")
        session.expect("the button after the report", r"^Tidspunkt\b")
        conversion_and_error = conversion + error + session.said_since_mark()
        check(sum(line in s for s in conversion_and_error) == 1,
              f"the line not said exactly once: {conversion_and_error}")

        # Tab into the list straight after the report, then back to the button. Orca counts
        # the list's lines here, before the second line is added: the next Tab must count
        # them again.
        session.mark()
        session.key("Tab")
        session.expect("the list after the report", r"Tidspunkter i decimaltal")
        session.expect("its one line", r"(?i)\b1 item\b")
        session.expect("the line after the report", re.escape(line))
        after_report = session.said_since_mark()
        check(session.focused_objects() == [("list item", line)],
              f"in the list after the report the focus is on {session.focused_objects()}")
        session.mark()
        session.key("shift+Tab")
        session.expect("the button again", r"^Tidspunkt\b")

        # A second line, typed in one go before the dialog is up.
        second = " Tid 1,3 er 1,5"
        session.mark()
        session.key("space")
        session.type("1,3")
        session.key("Return")
        session.expect("the second line", re.escape(second))

        # Tab into the list: how many lines, and the current one; Down reads the next.
        session.mark()
        session.key("Tab")
        session.expect("the list", r"Tidspunkter i decimaltal")
        session.expect("how many lines", r"(?i)\b2 items")
        session.expect("the current line", re.escape(line))
        tab = session.said_since_mark()
        check(session.focused_objects() == [("list item", line)],
              f"in the list the focus is on {session.focused_objects()}")
        session.mark()
        session.key("Down")
        session.expect("the next line", re.escape(second))
        down = session.said_since_mark()
        check(session.focused_objects() == [("list item", second)],
              f"after Down the focus is on {session.focused_objects()}")

        # On to the RYD of that list: the list's line no longer has the focus.
        # Each by its name; the words for its role are the screen reader's own.
        for control, name in (("List2", r"^Decimaltal som tidspunkter\b"),
                              ("Command2", r"^Decimaltal\b(?! som)"), ("Command3", r"^SLUT\b"),
                              ("Command4", r"^RYD tidspunkter i decimaltal\b")):
            session.mark()
            session.key("Tab")
            session.expect(control, name)
        focused = session.focused_objects()
        check(focused == [("push button", "RYD tidspunkter i decimaltal")],
              f"on RYD the focus is on {focused}")

        session.mark()
        session.key("space")
        session.expect("the emptied list", r"Listen er tom")
        cleared = session.said_since_mark()
        check(session.focused_objects() == [("push button", "RYD tidspunkter i decimaltal")],
              f"after RYD the focus is on {session.focused_objects()}")

        for name, said in (("conversion", conversion), ("error", error),
                           ("Tab after the report", after_report), ("Tab", tab),
                           ("Down", down), ("RYD", cleared)):
            print(f"{name}: {said}")
        return 0
    except (Failure, subprocess.SubprocessError, OSError) as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        return 1
    finally:
        session.stop_all()
        if os.environ.get("KALVORIN_KEEP_ORCA_LOG"):
            with open(os.environ["KALVORIN_KEEP_ORCA_LOG"], "w", encoding="utf-8") as kept:
                kept.write(session.log.text())
        session.log.close()
        shutil.rmtree(session.dir, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
