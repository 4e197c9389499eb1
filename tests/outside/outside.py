#!/usr/bin/python3
"""The outside stage: the built vendrix as a person meets it.

    /usr/bin/python3 outside.py CASE_FILE:FUNCTION

starts, when VENDRIX_OUTSIDE_DISPLAY names no display, a D-Bus session
(dbus-run-session) with an X server of a till's screen (Xvfb, 1024x768x24) on a
free display, the accessibility bus and a window manager (openbox); writes a
fresh sample hotel with the sample-hotel tool into a new data folder (on
PostgreSQL when VENDRIX_TEST_PG names a cluster: the folder's UserID.sys names a
database of its own there); starts vendrix on it on the xcb platform with Qt's
accessibility bridge on, whatever the caller's environment says; and runs the
case's function with a Stage. The case finds windows and controls in the
accessibility tree by role and name, presses and types through the tree or the
X server, and waits for each state it needs with a bound. A step that fails
saves a picture of the screen and the accessibility tree of the active window
under the build folder and names both in its message.

It runs on /usr/bin/python3, which sees Debian's pyatspi. The environment comes
from the CTest registration (tests/outside/CMakeLists.txt): VENDRIX_OUTSIDE_EXE,
VENDRIX_OUTSIDE_SAMPLE, VENDRIX_OUTSIDE_SQLITE_EXT and VENDRIX_OUTSIDE_ARTIFACTS.
VENDRIX_OUTSIDE_WAIT scales every bound (2 doubles them).
"""

import contextlib
import importlib.util
import os
import re
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time
import traceback
import uuid

SCREEN = "1024x768x24"
# A bound of a step on a busy machine; the start of the program (a new database,
# PostgreSQL's among them) gets more.
STEP_BOUND = 30.0
START_BOUND = 180.0


def bound(seconds):
    return seconds * float(os.environ.get("VENDRIX_OUTSIDE_WAIT", "1") or 1)


class StepFailed(Exception):
    """A step that did not reach its state; its message names the picture and tree."""


class Timeout(Exception):
    """A bounded wait that ran out; the step that waited turns it into StepFailed."""


def wait_until(what, probe, seconds=STEP_BOUND, pause=0.05):
    """Polls probe until it gives something true, at most the bound; returns it.

    The pause between polls grows to half a second: a probe walks the tree."""
    end = time.monotonic() + bound(seconds)
    last_error = None
    while True:
        try:
            value = probe()
            if value:
                return value
            last_error = None
        except Timeout:
            raise
        except Exception as error:  # a window closing under the probe
            last_error = error
        if time.monotonic() > end:
            detail = f" (last: {last_error!r})" if last_error else ""
            raise Timeout(f"waited {bound(seconds):.0f} s for {what}{detail}")
        time.sleep(pause)
        pause = min(pause * 1.5, 0.5)


def file_part(text):
    return re.sub(r"[^A-Za-z0-9-]", "_", text)


# ---------------------------------------------------------------------------
# The store: what the day left in the database, read as a person's own tools read it.


class Store:
    """The data folder's database, read with sqlite3 (with Vendrix's collation
    loaded) or psql."""

    def __init__(self, engine, sqlite_file=None, sqlite_ext=None, pg_conninfo=None):
        self.engine = engine
        self.sqlite_file = sqlite_file
        self.sqlite_ext = sqlite_ext
        self.pg_conninfo = pg_conninfo

    def rows(self, sql):
        """The rows of a statement, each a tuple of texts (None for NULL)."""
        if self.engine == "sqlite":
            db = sqlite3.connect(f"file:{self.sqlite_file}?mode=ro", uri=True, timeout=10)
            try:
                if self.sqlite_ext:
                    db.enable_load_extension(True)
                    db.load_extension(self.sqlite_ext)
                return [tuple(None if v is None else str(v) for v in row) for row in db.execute(sql)]
            finally:
                db.close()
        out = subprocess.run(
            ["psql", "-X", "-q", "-A", "-t", "-F", "\x1f", "-v", "ON_ERROR_STOP=1", "-P", "null=\x1e",
             self.pg_conninfo, "-c", sql],
            capture_output=True, text=True, timeout=60)
        if out.returncode != 0:
            raise RuntimeError(f"psql: {out.stderr.strip()}")
        return [tuple(None if v == "\x1e" else v for v in line.split("\x1f"))
                for line in out.stdout.splitlines() if line != ""]

    def value(self, sql):
        rows = self.rows(sql)
        return rows[0][0] if rows else None

    def execute(self, sql):
        """Runs a statement that changes the store (before the program starts:
        as an administrator sets the hotel up)."""
        if self.engine == "sqlite":
            db = sqlite3.connect(self.sqlite_file, timeout=10)
            try:
                if self.sqlite_ext:
                    db.enable_load_extension(True)
                    db.load_extension(self.sqlite_ext)
                db.execute(sql)
                db.commit()
            finally:
                db.close()
            return
        out = subprocess.run(["psql", "-X", "-q", "-v", "ON_ERROR_STOP=1", self.pg_conninfo, "-c", sql],
                             capture_output=True, text=True, timeout=60)
        if out.returncode != 0:
            raise RuntimeError(f"psql: {out.stderr.strip()}")


def money(text):
    """A stored or printed amount as hundredths (an int), so that sums are exact."""
    text = str(text).strip().replace("\u00a0", "").replace(" ", "")
    negative = text.startswith("-")
    text = text.lstrip("+-")
    if "," in text and "." in text:
        text = text.replace(",", "") if text.rfind(".") > text.rfind(",") else text.replace(".", "").replace(",", ".")
    else:
        text = text.replace(",", ".")
    whole, _, part = text.partition(".")
    cents = int(whole or "0") * 100 + int((part + "00")[:2] or "0")
    return -cents if negative else cents


def amount(cents):
    """Hundredths as the bill prints them: 123.45."""
    sign = "-" if cents < 0 else ""
    cents = abs(cents)
    return f"{sign}{cents // 100}.{cents % 100:02d}"


def before_start(prepare):
    """Declares what a case does to the data folder and the store after the
    sample hotel is written and before the program starts (its devices named in
    the settings, the hotel's set-up changed, a server of its own started with
    stage.start_process): prepare(stage) runs then, as a step of its own.

        @before_start(devices_set_up)
        def hotel_day(stage): ..."""
    def declare(case):
        case.before_start = prepare
        return case
    return declare


# ---------------------------------------------------------------------------
# The stage: display, buses, window manager, sample hotel and the program.


class Stage:
    """One case's run of the program; a case gets it and drives the program through it."""

    def __init__(self, case_name, artifacts):
        self.case_name = case_name
        self.engine = "postgres" if os.environ.get("VENDRIX_TEST_PG") else "sqlite"
        self.artifacts = os.path.join(artifacts, self.engine, file_part(case_name))
        self.processes = []  # (name, Popen), ended last first
        self.failures = 0
        self.pg_database = None
        self.program = None
        self.sample = {}
        self.steps = []
        self._step = None
        self._atspi = None

    # -- the display, the buses and the window manager ----------------------

    def start_display(self):
        # The session's own runtime folder, as a person's login has: the
        # program's private files (bills written as files among them) go there.
        # A short path: the program's local sockets live there (108 bytes at most).
        self.runtime = tempfile.mkdtemp(prefix="vendrix-outside-")
        os.environ["XDG_RUNTIME_DIR"] = self.runtime
        self.bills = os.path.join(self.runtime, "vendrix", "bills")
        given = os.environ.get("VENDRIX_OUTSIDE_DISPLAY")
        if given:
            os.environ["DISPLAY"] = given
        else:
            read_fd, write_fd = os.pipe()
            xvfb = subprocess.Popen(
                ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", SCREEN, "-nolisten", "tcp", "-noreset"],
                pass_fds=(write_fd,), stdout=self.log("xvfb"), stderr=subprocess.STDOUT)
            os.close(write_fd)
            self.processes.append(("Xvfb", xvfb))
            with os.fdopen(read_fd) as pipe:
                number = pipe.readline().strip()
            if not number:
                raise RuntimeError("Xvfb named no display")
            os.environ["DISPLAY"] = ":" + number
        os.environ.pop("WAYLAND_DISPLAY", None)
        # The accessibility bus, then the window manager: the program's bridge
        # asks the session bus for the accessibility bus as it starts.
        launcher = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                                    stdout=self.log("at-spi"), stderr=subprocess.STDOUT)
        self.processes.append(("at-spi-bus-launcher", launcher))
        if not given:
            ready = os.path.join(self.artifacts, "openbox.ready")
            with contextlib.suppress(FileNotFoundError):
                os.remove(ready)
            wm = subprocess.Popen(["openbox", "--sm-disable", "--startup", f"touch {ready}"],
                                  stdout=self.log("openbox"), stderr=subprocess.STDOUT)
            self.processes.append(("openbox", wm))
            wait_until("the window manager", lambda: os.path.exists(ready) or wm.poll() is not None)
            if wm.poll() is not None:
                raise RuntimeError(f"openbox ended with status {wm.returncode}")

    def log(self, name):
        return open(os.path.join(self.artifacts, name + ".log"), "w")

    # -- the sample hotel and the program ------------------------------------

    def write_sample(self):
        self.folder = os.path.join(self.artifacts, "data")
        shutil.rmtree(self.folder, ignore_errors=True)
        os.makedirs(self.folder, mode=0o700)
        pg = os.environ.get("VENDRIX_TEST_PG")
        if pg:
            settings = dict(part.split("=", 1) for part in pg.split() if "=" in part)
            self.pg_database = f"vo_{os.getpid()}_{uuid.uuid4().hex[:8]}"
            lines = ["[Database]", "Provider=postgres", f"ServerName={settings.get('host', '127.0.0.1')}",
                     f"Port={settings.get('port', '5432')}", f"DatabaseName={self.pg_database}",
                     f"UserName={settings.get('user', 'postgres')}"]
            if settings.get("password"):
                lines.append(f"PassWord={settings['password']}")
            path = os.path.join(self.folder, "UserID.sys")
            with open(os.open(path, os.O_WRONLY | os.O_CREAT, 0o600), "w") as f:
                f.write("\n".join(lines) + "\n")
            self.pg_admin = " ".join(f"{k}={v}" for k, v in settings.items() if k != "dbname")
            self.store = Store("postgres", pg_conninfo=f"{self.pg_admin} dbname={self.pg_database}")
        else:
            self.store = Store("sqlite", sqlite_file=os.path.join(self.folder, "vendrix.db"),
                               sqlite_ext=os.environ.get("VENDRIX_OUTSIDE_SQLITE_EXT"))
        env = dict(os.environ, ORVANTA_HOME=self.folder)
        out = subprocess.run([os.environ["VENDRIX_OUTSIDE_SAMPLE"], self.folder], env=env,
                             capture_output=True, text=True, timeout=bound(START_BOUND))
        with open(os.path.join(self.artifacts, "sample-hotel.out"), "w") as f:
            f.write(out.stdout + out.stderr)
        if out.returncode != 0:
            raise RuntimeError(f"the sample hotel was not written ({out.returncode}): {out.stderr.strip()}")
        text = out.stdout
        pin = re.search(r"Log in to (\S+) as (\w+) with the PIN (\d+)", text)
        self.sample = {"department": pin.group(1), "user": pin.group(2), "pin": pin.group(3), "text": text}
        for key, pattern in (("arriving", r"Reservation (\d+): Ingrid Berg"),
                             ("in_house", r"Reservation (\d+): Lars Hansen"),
                             ("in_house_folio", r"Lars Hansen.*room folio (\d+)"),
                             ("departing", r"Reservation (\d+): Emma Nilsen"),
                             ("departing_folio", r"Emma Nilsen.*room folio (\d+)")):
            found = re.search(pattern, text)
            if found:
                self.sample[key] = found.group(1)

    def start_program(self):
        env = dict(os.environ, ORVANTA_HOME=self.folder, QT_QPA_PLATFORM="xcb",
                   QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1", LANG="C.UTF-8",
                   LC_ALL="C.UTF-8")
        for name in ("QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE", "QT_SCALE_FACTOR", "VENDRIX_TEST_PLATFORM"):
            env.pop(name, None)
        self.program_log = os.path.join(self.artifacts, "vendrix.log")
        self.program = subprocess.Popen([os.environ["VENDRIX_OUTSIDE_EXE"]], env=env, cwd=self.folder,
                                        stdout=open(self.program_log, "w"), stderr=subprocess.STDOUT)
        self.processes.append(("vendrix", self.program))

    def start_process(self, name, argv, keep_input=False):
        """A process of the case's own (a simulator of a device, a server),
        ended with the stage, after the program; the first line of its output
        (its output goes to <name>.log among the case's files) once it is there.
        With keep_input its standard input is a pipe kept open until it ends,
        for a server that runs until its input closes."""
        path = os.path.join(self.artifacts, name + ".log")
        process = subprocess.Popen(argv, stdout=open(path, "w"), stderr=subprocess.STDOUT,
                                   stdin=subprocess.PIPE if keep_input else None)
        self.processes.append((name, process))

        def first_line():
            if process.poll() is not None:
                raise StepFailed(f"{name} ended with status {process.returncode}: {path}")
            with open(path, encoding="utf-8", errors="replace") as f:
                line = f.readline()
            return line.strip() if line.endswith("\n") else None
        return wait_until(f"the first line of {name}", first_line)

    def settings_file(self, lines):
        """Adds lines to the data folder's settings file UserID.sys. A folder
        without one runs on its embedded database: the file made for it (for its
        owner only) names that database, which a settings file must name."""
        path = os.path.join(self.folder, "UserID.sys")
        if not os.path.exists(path):
            lines = ["[Database]", "Provider=sqlite", "DatabaseName=vendrix.db", *lines]
        with open(os.open(path, os.O_WRONLY | os.O_CREAT | os.O_APPEND, 0o600), "a") as f:
            f.write("\n".join(lines) + "\n")

    def program_ended(self):
        return self.program is not None and self.program.poll() is not None

    def end(self):
        for name, process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        self.processes = []
        runtime = getattr(self, "runtime", None)
        if runtime:
            # The files the program wrote there (bills among them) stay with the case's.
            with contextlib.suppress(Exception):
                shutil.copytree(runtime, os.path.join(self.artifacts, "runtime"), ignore_dangling_symlinks=True,
                                ignore=shutil.ignore_patterns("*.session", "Vendrix"))
            shutil.rmtree(runtime, ignore_errors=True)
        if self.pg_database:
            subprocess.run(["psql", "-X", "-q", self.pg_admin + " dbname=postgres", "-c",
                            f"DROP DATABASE IF EXISTS {self.pg_database} WITH (FORCE)"],
                           capture_output=True, timeout=60)

    # -- the accessibility tree ----------------------------------------------

    @property
    def atspi(self):
        if self._atspi is None:
            import pyatspi  # after the buses are up: the import connects to them
            self._atspi = pyatspi
        return self._atspi

    def application(self):
        """The program's node in the tree (waits until it is there)."""
        def probe():
            if self.program_ended():
                raise StepFailed(f"vendrix ended with status {self.program.returncode}; its output: "
                                 f"{self.program_log}")
            desktop = self.atspi.Registry.getDesktop(0)
            for i in range(desktop.childCount):
                app = desktop.getChildAtIndex(i)
                if app is not None and app.name == "vendrix":
                    return app
            return None
        return wait_until("the program vendrix in the accessibility tree", probe, START_BOUND)

    def windows(self):
        return [w for w, _ in self.descendants(self.application(), deep=False)]

    @staticmethod
    def gone(error):
        """Whether an error of the bus says the node went while it was read (a
        window closing under the reader): such a node is no longer there."""
        text = str(error)
        return "No such object path" in text or "UnknownObject" in text or "ServiceUnknown" in text

    def showing(self, acc):
        try:
            states = acc.getState()
        except Exception as error:
            if self.gone(error):
                return False
            raise
        return states.contains(self.atspi.STATE_SHOWING)

    def window(self, name, role=None, seconds=STEP_BOUND):
        """The top-level window of that name (a caption, or a pattern) once it shows."""
        def probe():
            for w in self.windows():
                if matches(w.name, name) and (role is None or w.getRoleName() == role) and self.showing(w):
                    return w
            return None
        return wait_until(f"a window {name!r} showing", probe, seconds)

    def no_window(self, name, seconds=STEP_BOUND):
        """Waits until no window of that name shows."""
        wait_until(f"no window {name!r} showing",
                   lambda: not any(matches(w.name, name) and self.showing(w) for w in self.windows()), seconds)

    def active_window(self):
        for w in self.windows():
            if w.getState().contains(self.atspi.STATE_ACTIVE):
                return w
        return None

    def descendants(self, acc, depth=0, deep=True):
        """Every node below acc (its children only unless deep), parents first; a
        node that goes while it is read is left out."""
        try:
            count = acc.childCount
        except Exception as error:
            if self.gone(error):
                return
            raise
        for i in range(count):
            try:
                child = acc.getChildAtIndex(i)
            except Exception as error:
                if self.gone(error):
                    continue
                raise
            if child is None:
                continue
            yield child, depth + 1
            if deep:
                yield from self.descendants(child, depth + 1)

    def find_all(self, name=None, role=None, within=None, showing=True):
        """The controls below within (every window when None) of that role and
        name (a text, or a compiled pattern), showing ones unless asked."""
        found = []
        for top in ([within] if within is not None else self.windows()):
            for acc, _ in self.descendants(top):
                try:
                    if role is not None and acc.getRoleName() != role:
                        continue
                    if name is not None and not matches(acc.name, name):
                        continue
                except Exception as error:
                    if self.gone(error):
                        continue
                    raise
                if showing and not self.showing(acc):
                    continue
                found.append(acc)
        return found

    def find(self, name=None, role=None, within=None, seconds=STEP_BOUND, showing=True):
        """The one control of that role and name, waited for with a bound."""
        what = f"a {role or 'control'} {name!r}" + (f" in {within.name!r}" if within is not None else "")
        return wait_until(what, lambda: next(iter(self.find_all(name, role, within, showing)), None), seconds)

    # The controls a person reaches that a screen reader must be able to name.
    NAMED_ROLES = ("push button", "toggle button", "check box", "radio button", "table", "tree table",
                   "page tab", "text", "password text", "combo box", "spin button")

    def unnamed(self, window):
        """The showing controls of the window that a screen reader names by
        nothing (a table's cells and headers and a combo box's items are named by
        what they show), each as its role and its place under the window."""
        found = []

        def walk(acc, path):
            for i in range(acc.childCount):
                child = acc.getChildAtIndex(i)
                if child is None or not self.showing(child):
                    continue
                role = child.getRoleName()
                place = path + [role]
                if role in self.NAMED_ROLES and not (child.name or "").strip():
                    found.append("/".join(place))
                if role not in ("table", "tree table", "combo box"):
                    walk(child, place)
        walk(window, [window.name or window.getRoleName()])
        return found

    def labelled(self, label, within=None, seconds=STEP_BOUND):
        """The control that the label of that text names (its buddy), as a person
        finds a field by the caption beside it: a combo box is named by its
        current item, and tells its label by this relation."""
        def probe():
            for acc in self.find_all(label, "label", within, showing=False):
                for relation in acc.getRelationSet():
                    if relation.getRelationType() == self.atspi.RELATION_LABEL_FOR and relation.getNTargets():
                        return relation.getTarget(0)
            return None
        return wait_until(f"the control of the label {label!r}", probe, seconds)

    def enabled(self, acc):
        states = acc.getState()
        return states.contains(self.atspi.STATE_ENABLED) and states.contains(self.atspi.STATE_SENSITIVE)

    def wait_enabled(self, acc, seconds=STEP_BOUND):
        wait_until(f"{acc.getRoleName()} {acc.name!r} enabled", lambda: self.enabled(acc), seconds)
        return acc

    # -- acting ---------------------------------------------------------------

    def press(self, name, role="push button", within=None, seconds=STEP_BOUND):
        """Presses the control as a person does: the X server's pointer clicks
        its middle once it shows and is enabled. (Its accessible action is no
        substitute: a tool button's press answers only after the modal dialog it
        opens has closed, and a check box's action toggles it without the click
        the program answers.)"""
        acc = self.wait_enabled(self.find(name, role, within, seconds), seconds)
        # A button's press is a short animated click: a second press while the
        # first is still down would be lost.
        self.wait_released(acc, seconds)
        self.click(acc)
        self.wait_released(acc, seconds)
        return acc

    def act(self, name, role="push button", within=None, seconds=STEP_BOUND):
        """Runs the control's first accessible action (Press, Toggle), as an
        assistive tool does; for a control the pointer cannot reach."""
        acc = self.wait_enabled(self.find(name, role, within, seconds), seconds)
        self.wait_released(acc, seconds)
        acc.queryAction().doAction(0)
        self.wait_released(acc, seconds)
        return acc

    def wait_released(self, acc, seconds=5.0):
        """Waits until the button is up again; one that went with its window is up."""
        with contextlib.suppress(Exception):
            wait_until(f"{acc.name!r} released",
                       lambda: not self.showing(acc) or not acc.getState().contains(self.atspi.STATE_PRESSED),
                       seconds)

    def shows_text(self, window, pattern, seconds=STEP_BOUND):
        """Waits until a control of the window shows a text matching the pattern
        (in its name, its text or, for a number display, its description); the control."""
        rx = re.compile(pattern)

        def probe():
            for acc, _ in self.descendants(window):
                if not self.showing(acc):
                    continue
                texts = [acc.name or "", acc.description or ""]
                with contextlib.suppress(Exception):
                    t = acc.queryText()
                    texts.append(t.getText(0, t.characterCount))
                if any(rx.search(text) for text in texts):
                    return acc
            return None
        return wait_until(f"a text {pattern!r} in {window.name!r}", probe, seconds)

    def click(self, acc_or_name, role="push button", within=None, button=1, double=False):
        """Clicks the middle of a control with the X server's pointer (XTest)."""
        acc = acc_or_name if not isinstance(acc_or_name, (str, re.Pattern)) else \
            self.find(acc_or_name, role, within)
        extents = acc.queryComponent().getExtents(self.atspi.DESKTOP_COORDS)
        x, y = extents.x + extents.width // 2, extents.y + extents.height // 2
        width, height = (int(n) for n in SCREEN.split("x")[:2])
        if not (0 <= x < width and 0 <= y < height) and not os.environ.get("VENDRIX_OUTSIDE_DISPLAY"):
            raise StepFailed(f"{acc.getRoleName()} {acc.name!r} lies outside the screen, at {x},{y}")
        # A synchronous move waits for the pointer's motion, which never comes when
        # it is there already (the same button pressed again): it is moved then
        # only when it is elsewhere.
        if self.pointer() != (x, y):
            self.xdotool("mousemove", "--sync", str(x), str(y))
        self.xdotool("click", *(["--repeat", "2"] if double else []), str(button))
        return acc

    def pointer(self):
        """Where the X server's pointer is."""
        out = subprocess.run(["xdotool", "getmouselocation", "--shell"], check=True, timeout=30,
                             capture_output=True, text=True).stdout
        place = dict(line.split("=", 1) for line in out.split() if "=" in line)
        return int(place.get("X", -1)), int(place.get("Y", -1))

    def xdotool(self, *args):
        subprocess.run(["xdotool", *args], check=True, timeout=30, capture_output=True)

    def key(self, *keys):
        """Keys through the X server to the window that has the keyboard (xdotool names: Return, F8, alt+d)."""
        self.xdotool("key", "--delay", "30", *keys)

    def type(self, text, into=None):
        """Types text: into a text control through the tree, else key by key through the X server."""
        if into is not None:
            into.queryEditableText().setTextContents(text)
        else:
            self.xdotool("type", "--delay", "30", text)

    def text_of(self, acc):
        """What a label or text control shows."""
        try:
            t = acc.queryText()
            return t.getText(0, t.characterCount)
        except NotImplementedError:
            return acc.name

    def choose(self, combo, item):
        """Chooses an item of a combo box through its list."""
        entry = self.find(item, "list item", within=combo, showing=False)
        parent = entry.parent
        index = entry.getIndexInParent()
        parent.querySelection().selectChild(index)
        return entry

    # -- waiting for the store and the files ----------------------------------

    def wait_row(self, what, sql, check=lambda rows: bool(rows), seconds=STEP_BOUND):
        """Waits until the statement's rows satisfy check; returns them."""
        return wait_until(what, lambda: (lambda rows: rows if check(rows) else None)(self.store.rows(sql)),
                          seconds)

    def pdf_text(self, path):
        out = subprocess.run(["pdftotext", "-layout", path, "-"], capture_output=True, text=True, timeout=60)
        if out.returncode != 0:
            raise RuntimeError(f"pdftotext {path}: {out.stderr.strip()}")
        return out.stdout

    def wait_file(self, what, pattern, folder=None, newer_than=0.0, seconds=STEP_BOUND):
        """Waits for a file below folder (the data folder when None; the bills
        written as files are in stage.bills) whose name matches, written after
        newer_than and no longer growing; its path."""
        folder = folder or self.folder
        rx = re.compile(pattern)

        def probe():
            for root, _, names in os.walk(folder):
                for n in sorted(names):
                    path = os.path.join(root, n)
                    if rx.search(n) and os.path.getmtime(path) > newer_than:
                        size = os.path.getsize(path)
                        time.sleep(0.1)
                        if size > 0 and os.path.getsize(path) == size:
                            return path
            return None
        return wait_until(what, probe, seconds)

    # -- steps and what a failed one leaves -----------------------------------

    @contextlib.contextmanager
    def step(self, name):
        """A step of the road: whatever fails inside it is reported with a
        picture of the screen and the tree of the active window."""
        self._step = name
        started = time.monotonic()
        try:
            yield
        except Exception as error:
            if isinstance(error, StepFailed) and getattr(error, "reported", False):
                raise
            self.failures += 1
            picture, tree = self.leave_evidence(name)
            failure = StepFailed(f"step {name!r} failed: {error}\n  screenshot: {picture}\n  tree: {tree}"
                                 + ("" if isinstance(error, (Timeout, StepFailed, AssertionError))
                                    else "\n" + traceback.format_exc()))
            failure.reported = True
            raise failure from error
        finally:
            self.steps.append((name, time.monotonic() - started))
            self._step = None

    def leave_evidence(self, step):
        base = os.path.join(self.artifacts, f"failed-{len(self.steps) + 1:02d}-{file_part(step)}")
        picture = base + ".png"
        tree = base + ".tree.txt"
        try:
            subprocess.run(["import", "-window", "root", picture], check=True, timeout=60, capture_output=True)
        except Exception as error:
            picture = f"(no screenshot: {error})"
        try:
            with open(tree, "w") as f:
                f.write(self.tree_text())
        except Exception as error:
            tree = f"(no tree: {error})"
        return picture, tree

    def tree_text(self):
        """The tree of the active window (every window when none is active), one
        node a line: role, name, states that matter and the text it shows."""
        lines = []
        try:
            active = self.active_window()
            # The active window first, then every other one that shows.
            tops = ([active] if active is not None else []) + [
                w for w in self.windows() if w is not active and self.showing(w)]
            lines.append("windows: " + ", ".join(f"{w.getRoleName()} {w.name!r}"
                                                  + (" showing" if self.showing(w) else "")
                                                  + (" ACTIVE" if w is active else "") for w in self.windows()))
        except Exception as error:
            return f"(the tree could not be read: {error!r})\n"
        for top in tops:
            for acc, depth in [(top, 0), *self.descendants(top)]:
                try:
                    lines.append("  " * depth + describe(self.atspi, acc))
                except Exception as error:
                    lines.append("  " * depth + f"(gone: {error!r})")
        return "\n".join(lines) + "\n"


def matches(actual, wanted):
    if isinstance(wanted, re.Pattern):
        return bool(wanted.fullmatch(actual or ""))
    return (actual or "") == wanted


def describe(atspi, acc):
    states = acc.getState()
    marks = [word for state, word in ((atspi.STATE_SHOWING, "showing"), (atspi.STATE_ENABLED, "enabled"),
                                      (atspi.STATE_FOCUSED, "focused"), (atspi.STATE_ACTIVE, "active"),
                                      (atspi.STATE_CHECKED, "checked"), (atspi.STATE_SELECTED, "selected"))
             if states.contains(state)]
    text = ""
    with contextlib.suppress(Exception):
        t = acc.queryText()
        shown = t.getText(0, min(t.characterCount, 200))
        if shown and shown != acc.name:
            text = f" text={shown!r}"
    return f"{acc.getRoleName()} {acc.name!r} [{' '.join(marks)}]{text}"


# ---------------------------------------------------------------------------
# Running a case.


def load_case(spec):
    path, _, function = spec.partition(":")
    here = os.path.dirname(os.path.abspath(__file__))
    full = path if os.path.isabs(path) else os.path.join(here, path)
    module_spec = importlib.util.spec_from_file_location(os.path.splitext(os.path.basename(full))[0], full)
    module = importlib.util.module_from_spec(module_spec)
    sys.path.insert(0, here)
    module_spec.loader.exec_module(module)
    return getattr(module, function)


def run_inside(case_name, spec):
    case = load_case(spec)
    stage = Stage(case_name, os.environ["VENDRIX_OUTSIDE_ARTIFACTS"])
    shutil.rmtree(stage.artifacts, ignore_errors=True)
    os.makedirs(stage.artifacts)
    started = time.monotonic()
    status = 0
    try:
        with stage.step("the display, the buses and the window manager"):
            stage.start_display()
        with stage.step("the sample hotel"):
            stage.write_sample()
        prepare = getattr(case, "before_start", None)
        if prepare is not None:
            with stage.step("the case's set-up before the program starts"):
                prepare(stage)
        with stage.step("the program's start"):
            stage.start_program()
            stage.application()
        # What fails outside the case's own steps leaves its picture and tree too.
        with stage.step(case_name):
            case(stage)
        if stage.program_ended() and stage.program.returncode != 0:
            raise StepFailed(f"vendrix ended with status {stage.program.returncode}: {stage.program_log}")
    except StepFailed as failure:
        print(failure, file=sys.stderr)
        status = 1
    except Exception:
        traceback.print_exc()
        status = 1
    finally:
        crashed = stage.program_ended() and stage.program.returncode < 0
        stage.end()
        if crashed:
            print(f"vendrix ended on signal {-stage.program.returncode}: {stage.program_log}", file=sys.stderr)
            status = 1
    for name, seconds in stage.steps:
        print(f"  {seconds:6.1f} s  {name}")
    print(f"{case_name} on {stage.engine}: {'passed' if status == 0 else 'FAILED'} in "
          f"{time.monotonic() - started:.1f} s; its files are in {stage.artifacts}")
    return status


def main(argv):
    if len(argv) != 3:
        print("usage: outside.py CASE_NAME FILE.py:FUNCTION", file=sys.stderr)
        return 2
    case_name, spec = argv[1], argv[2]
    if os.environ.get("VENDRIX_OUTSIDE_SESSION") != "1" and not (
            os.environ.get("VENDRIX_OUTSIDE_DISPLAY") and os.environ.get("DBUS_SESSION_BUS_ADDRESS")):
        # A session bus of the case's own, ended with it.
        os.environ["VENDRIX_OUTSIDE_SESSION"] = "1"
        os.environ.pop("DBUS_SESSION_BUS_ADDRESS", None)
        os.environ.pop("AT_SPI_BUS_ADDRESS", None)
        os.execvp("dbus-run-session", ["dbus-run-session", "--", sys.executable, os.path.abspath(argv[0]),
                                       case_name, spec])
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    return run_inside(case_name, spec)


if __name__ == "__main__":
    # The cases import this file as outside: one module, so that its classes are theirs.
    sys.modules.setdefault("outside", sys.modules[__name__])
    sys.exit(main(sys.argv))
