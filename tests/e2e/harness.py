"""A private desktop on which the real tonalmatic program is used as a person uses it.

Each desktop has its own X server (Xvfb), a small window manager (openbox, so that windows get the
keyboard focus and a close box as on any desktop), a D-Bus session with the accessibility bus of
at-spi2-core, fresh HOME and XDG folders and, when a test asks, its own CUPS server. The program is
driven only by keyboard and mouse (xdotool) and read back only through window titles and the
accessibility tree (pyatspi), the way a screen reader reads it. Whatever the desktop starts ends
with it, also when a test fails.

Debian's pyatspi imports only under /usr/bin/python3.
"""

import contextlib
import os
import pathlib
import random
import select
import shutil
import signal
import subprocess
import tempfile
import time

# ctest counts a test that ends with this status as skipped.
SKIP = 77

# Set in the environment of everything a desktop starts, so that the processes they start in
# turn (the accessibility registry, print filters) are found and ended too.
MARKER = "TONALMATIC_E2E_DESKTOP"

STEP_TIMEOUT = 15.0


class Skip(Exception):
    """The test cannot run here (a tool is missing); it is reported as skipped."""


def wait_for(probe, what, timeout=STEP_TIMEOUT, interval=0.1):
    """Polls `probe` until it returns something true, and returns that; fails after `timeout`."""
    deadline = time.monotonic() + timeout
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError(f"timed out after {timeout:.0f} s waiting for {what}")
        time.sleep(interval)


def require_tools(*names):
    missing = [name for name in names if not shutil.which(name) and not os.path.exists(name)]
    if missing:
        raise Skip("missing " + ", ".join(missing) + " (scripts/setup installs them)")


def read_line(fd, timeout, what):
    """The first line written to pipe `fd` by a starting server, within `timeout` seconds."""
    deadline = time.monotonic() + timeout
    data = b""
    while not data.endswith(b"\n"):
        left = deadline - time.monotonic()
        if left <= 0 or not select.select([fd], [], [], left)[0]:
            raise AssertionError(f"{what} did not start within {timeout:.0f} s")
        chunk = os.read(fd, 256)
        if not chunk:
            raise AssertionError(f"{what} ended while starting")
        data += chunk
    os.close(fd)
    return data.decode().strip()


def marked_processes(marker_value):
    """Process ids of everything started with this desktop's marker in its environment."""
    wanted = f"{MARKER}={marker_value}".encode()
    found = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit() or int(entry) == os.getpid():
            continue
        try:
            with open(f"/proc/{entry}/environ", "rb") as environ:
                if wanted in environ.read().split(b"\0"):
                    found.append(int(entry))
        except OSError:
            pass
    return found


class Program:
    """One running copy of the program."""

    def __init__(self, desktop, process):
        self.desktop = desktop
        self.process = process
        self.pid = process.pid

    def exit_status(self, timeout=STEP_TIMEOUT):
        """Waits for the program to end and gives its exit status."""
        try:
            return self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            raise AssertionError(f"the program (pid {self.pid}) did not end within {timeout:.0f} s")

    def running(self):
        return self.process.poll() is None


class Desktop:
    """Use as `with Desktop(program, artefacts) as desktop:`."""

    def __init__(self, program, artefacts, window_manager=True):
        self.program_path = os.path.abspath(program)
        self.window_manager = window_manager
        self.artefacts = pathlib.Path(artefacts)
        self.processes = []
        self.programs = []
        self.shots = 0
        self.cups_server = None

    # Starting and ending -------------------------------------------------------------------

    def __enter__(self):
        require_tools("Xvfb", "xdotool", "openbox", "dbus-daemon", "dbus-send", "xprop", "import",
                      "/usr/libexec/at-spi-bus-launcher")
        try:
            import pyatspi  # noqa: F401  (only to learn whether it is there)
        except ImportError as error:
            raise Skip(f"pyatspi cannot be imported ({error}); run under /usr/bin/python3")
        if self.artefacts.exists():
            shutil.rmtree(self.artefacts)
        self.artefacts.mkdir(parents=True)
        self.root = pathlib.Path(tempfile.mkdtemp(prefix="tonalmatic-e2e-"))
        try:
            self._make_home()
            self._start_display()
            self._start_session_bus()
            if self.window_manager:
                self._start_window_manager()
        except BaseException:
            self.close()
            raise
        return self

    def __exit__(self, *failure):
        self.close()
        return False

    def close(self):
        if getattr(self, "xvfb", None) is not None and self.xvfb.poll() is not None:
            note = f"Xvfb on {self.display} had ended (status {self.xvfb.returncode}) before the end\n"
            with open(self.artefacts / "xvfb.log", "a") as log:
                log.write(note)
            print(note, end="")
        for program in self.programs:
            self._end(program.process)
        for process in reversed(self.processes):
            self._end(process)
        # What the servers started in turn (the registry, print filters) ends as well.
        for pid in marked_processes(str(self.root)):
            with contextlib.suppress(ProcessLookupError):
                os.kill(pid, signal.SIGKILL)
        shutil.rmtree(self.root, ignore_errors=True)

    @staticmethod
    def _end(process):
        if process.poll() is not None:
            return
        with contextlib.suppress(ProcessLookupError):
            os.killpg(process.pid, signal.SIGTERM)
        try:
            process.wait(5)
        except subprocess.TimeoutExpired:
            with contextlib.suppress(ProcessLookupError):
                os.killpg(process.pid, signal.SIGKILL)
            process.wait(5)

    def _make_home(self):
        os.chmod(self.root, 0o755)  # print filters run as another user and read below it
        folders = {"HOME": "home", "XDG_CONFIG_HOME": "home/.config",
                   "XDG_DATA_HOME": "home/.local/share", "XDG_CACHE_HOME": "home/.cache",
                   "XDG_STATE_HOME": "home/.local/state", "XDG_RUNTIME_DIR": "runtime",
                   "TMPDIR": "tmp"}
        self.env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "LANG": "C.UTF-8",
                    "LC_ALL": "C.UTF-8", MARKER: str(self.root)}
        # A sanitized build of the program reports as the test run asks.
        for variable in ("ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"):
            if variable in os.environ:
                self.env[variable] = os.environ[variable]
        for variable, folder in folders.items():
            path = self.root / folder
            path.mkdir(parents=True, exist_ok=True)
            self.env[variable] = str(path)
        os.chmod(self.root / "runtime", 0o700)
        self.home = self.root / "home"

    def spawn(self, name, command, extra_env=None, pass_fds=()):
        """Starts a helper in its own process group, its output kept among the artefacts."""
        log = open(self.artefacts / f"{name}.log", "ab")
        env = dict(self.env, **(extra_env or {}))
        process = subprocess.Popen(command, env=env, stdin=subprocess.DEVNULL, stdout=log,
                                   stderr=subprocess.STDOUT, pass_fds=pass_fds,
                                   start_new_session=True)
        log.close()
        self.processes.append(process)
        return process

    def _start_display(self):
        # A display number of its own, far from the low ones that tools and other test suites
        # take; Xvfb names it once it takes connections. Without -noreset the server resets
        # whenever its last client leaves and refuses connections meanwhile.
        for _attempt in range(5):
            number = random.randrange(200, 30000)
            read_end, write_end = os.pipe()
            server = self.spawn("xvfb", ["Xvfb", f":{number}", "-displayfd", str(write_end),
                                         "-nolisten", "tcp", "-noreset",
                                         "-screen", "0", "1280x1024x24"],
                                pass_fds=(write_end,))
            os.close(write_end)
            try:
                self.display = ":" + read_line(read_end, STEP_TIMEOUT, "Xvfb")
                break
            except AssertionError:
                if server.poll() is None:
                    raise
                self.processes.remove(server)  # the number was taken: try another
        else:
            raise AssertionError("Xvfb found no free display")
        self.env["DISPLAY"] = self.display
        self.xvfb = server
        wait_for(lambda: self.run(["xprop", "-root", "-len", "0"], check=False,
                                  quiet=True) is not None,
                 f"the display {self.display} to take connections")

    def _start_session_bus(self):
        read_end, write_end = os.pipe()
        self.spawn("dbus", ["dbus-daemon", "--session", "--nofork", "--nopidfile",
                            f"--address=unix:path={self.root / 'session-bus'}",
                            f"--print-address={write_end}"], pass_fds=(write_end,))
        os.close(write_end)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = read_line(read_end, STEP_TIMEOUT, "dbus-daemon")
        self.spawn("at-spi-bus", ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
        wait_for(lambda: self._bus_has_owner("org.a11y.Bus"), "the accessibility bus")
        # This process reads the accessibility tree of this desktop only.
        for variable in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR"):
            os.environ[variable] = self.env[variable]

    def _bus_has_owner(self, name):
        reply = self.run(["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
                          "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner",
                          f"string:{name}"], check=False)
        return "boolean true" in reply

    def _start_window_manager(self):
        self.spawn("openbox", ["openbox", "--sm-disable"])
        wait_for(lambda: "window id" in self.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"],
                                                 check=False), "the window manager")

    def run(self, command, check=True, extra_env=None, timeout=STEP_TIMEOUT, quiet=False):
        """Runs a short command on this desktop and gives its output; with `quiet`, None when
        the command failed."""
        result = subprocess.run(command, env=dict(self.env, **(extra_env or {})),
                                capture_output=True, text=True, timeout=timeout)
        if check and result.returncode != 0 and not quiet:
            raise AssertionError(f"{command[0]} failed: {result.stderr.strip()}")
        if quiet and result.returncode != 0:
            return None
        return result.stdout

    # The program ---------------------------------------------------------------------------

    def start_program(self, extra_env=None):
        env = {"QT_QPA_PLATFORM": "xcb", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
               "QT_ACCESSIBILITY": "1"}
        if self.cups_server:
            env["CUPS_SERVER"] = self.cups_server
        env.update(extra_env or {})
        number = len(self.programs) + 1
        log = open(self.artefacts / f"tonalmatic-{number}.log", "ab")
        # Started from the fresh home, as from a desktop launcher: its dialogs open there.
        process = subprocess.Popen([self.program_path], env=dict(self.env, **env), cwd=self.home,
                                   stdin=subprocess.DEVNULL, stdout=log, stderr=subprocess.STDOUT,
                                   start_new_session=True)
        log.close()
        program = Program(self, process)
        self.programs.append(program)
        return program

    # Seeing --------------------------------------------------------------------------------

    def screenshot(self, step):
        """Keeps a picture of the whole screen among the artefacts, numbered in step order."""
        self.shots += 1
        path = self.artefacts / f"{self.shots:02d}-{step}.png"
        self.run(["import", "-window", "root", str(path)])
        return path

    def visible_titles(self, program):
        """The titles of the program's windows on screen, as the window manager sees them."""
        ids = self.run(["xdotool", "search", "--all", "--onlyvisible", "--pid", str(program.pid),
                        "--name", ""], check=False).split()
        titles = []
        for window in ids:
            title = self.run(["xdotool", "getwindowname", window], check=False).strip()
            # Qt keeps a few unmapped helper windows; only titled ones are windows a person sees.
            if title:
                titles.append(title)
        return sorted(titles)

    # Keyboard and mouse --------------------------------------------------------------------

    def keys(self, *keys):
        for key in keys:
            self.run(["xdotool", "key", "--clearmodifiers", key])

    def keys_in_one_go(self, *keys):
        """Presses the keys one after the other in a single call, for long runs of them."""
        self.run(["xdotool", "key", "--clearmodifiers", *keys])

    def type(self, text):
        self.run(["xdotool", "type", "--delay", "40", text])

    def click_at(self, x, y):
        # `mousemove --sync` waits for the pointer to move, forever when it is there already, as
        # it is for the same button in the same window of a later run.
        if self.pointer() == (int(x), int(y)):
            self.run(["xdotool", "click", "1"])
        else:
            self.run(["xdotool", "mousemove", "--sync", str(int(x)), str(int(y)), "click", "1"])

    def pointer(self):
        """Where the mouse pointer is, (x, y)."""
        # xdotool also asks which window lies under the pointer, and fails with BadWindow when
        # that window is closing just then: asking again a moment later finds the one below it.
        for _ in range(20):
            answer = self.run(["xdotool", "getmouselocation"], quiet=True)
            if answer:
                place = dict(pair.split(":") for pair in answer.split())
                return int(place["x"]), int(place["y"])
            time.sleep(0.05)
        raise AssertionError("xdotool could not tell where the pointer is")

    def close_box(self, program):
        """Clicks the close box in the title bar the window manager drew around the program's
        one window on screen."""
        ids = self.run(["xdotool", "search", "--all", "--onlyvisible", "--pid", str(program.pid),
                        "--name", "."]).split()
        assert len(ids) == 1, f"expected one window on screen, found {len(ids)}"
        window = ids[0]
        # xwininfo, not xdotool: under a reparenting window manager xdotool counts the frame twice.
        info = self.run(["xwininfo", "-id", window])
        values = dict(line.strip().split(":", 1) for line in info.splitlines() if ":" in line)
        x = int(values["Absolute upper-left X"])
        y = int(values["Absolute upper-left Y"])
        width = int(values["Width"])
        extents = self.run(["xprop", "-id", window, "_NET_FRAME_EXTENTS"])
        _left, right, top, _bottom = (int(v) for v in extents.split("=")[1].split(","))
        # The close box is the last button at the right end of the title bar.
        self.click_at(x + width + right - top // 2 - 2, y - top // 2)

    # Printing ------------------------------------------------------------------------------

    def start_print_server(self, with_pdf_queue):
        """A CUPS server of this desktop's own, the program's only print server."""
        require_tools("cupsd", "lpadmin", "lpstat", "pdftotext")
        server = PrintServer(self)
        server.start(with_pdf_queue)
        self.cups_server = server.socket
        return server


class PrintServer:
    """cupsd with its own configuration, spool and socket under the desktop's folder.

    The queue is a real CUPS queue and the default printer: the generic PDF printer driver of
    cups-filters, whose device is a file. Jobs run through CUPS's own filters, and the PDF lands
    in this folder. (The cups-pdf backend would do the same, but it reads its settings only from
    /etc/cups and writes into the home folder of the job's user, outside any test's reach.)
    """

    QUEUE = "tonalmatic-pdf"
    DRIVER = "/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd"

    def __init__(self, desktop):
        self.desktop = desktop
        self.folder = desktop.root / "cups"
        self.socket = str(self.folder / "cups.sock")
        self.pdf = self.folder / "out" / "printed.pdf"

    def start(self, with_pdf_queue):
        folder = self.folder
        for sub, mode in (("", 0o755), ("spool", 0o710), ("tmp", 0o1777), ("cache", 0o770),
                          ("state", 0o755), ("log", 0o755), ("out", 0o777), ("ppd", 0o755)):
            (folder / sub).mkdir(parents=True, exist_ok=True)
            (folder / sub).chmod(mode)
        (folder / "cups-files.conf").write_text(
            f"ServerRoot {folder}\nRequestRoot {folder}/spool\nTempDir {folder}/tmp\n"
            f"CacheDir {folder}/cache\nStateDir {folder}/state\n"
            f"ErrorLog {folder}/log/error_log\nAccessLog {folder}/log/access_log\n"
            f"PageLog {folder}/log/page_log\nPrintcap {folder}/printcap\n"
            "FileDevice Yes\nSandboxing Relaxed\n")
        # Local socket only, and anyone on it may administer: the server lives for one test.
        (folder / "cupsd.conf").write_text(
            f"Listen {self.socket}\nBrowsing No\nLogLevel info\nDefaultAuthType None\n"
            "WebInterface No\n"
            "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
            "<Policy default>\n  <Limit All>\n    Order allow,deny\n    Allow all\n  </Limit>\n"
            "</Policy>\n")
        self.desktop.spawn("cupsd", ["cupsd", "-f", "-c", str(folder / "cupsd.conf"),
                                     "-s", str(folder / "cups-files.conf")])
        wait_for(lambda: os.path.exists(self.socket) and self.lpstat("-r").startswith(
            "scheduler is running"), "cupsd")
        if with_pdf_queue:
            self.admin(["lpadmin", "-p", self.QUEUE, "-E", "-v", f"file://{self.pdf}",
                        "-P", self.DRIVER])
            self.admin(["lpadmin", "-d", self.QUEUE])
            wait_for(lambda: self.QUEUE in self.lpstat("-d"), "the PDF queue as default printer")

    def refuse_jobs(self):
        """The queue stays, but takes no new job, as `cupsreject` leaves it."""
        self.admin(["cupsreject", "-r", "closed for the test", self.QUEUE])
        wait_for(lambda: "not accepting" in self.lpstat("-a", self.QUEUE),
                 "the queue to refuse jobs")

    def jobs(self):
        """Every job the queue was given, waiting or finished."""
        return self.lpstat("-W", "all", "-o", self.QUEUE).strip().splitlines()

    def refusals(self):
        """The lines of the server's log that tell of a job refused."""
        log = self.folder / "log" / "error_log"
        text = log.read_text(errors="replace") if log.exists() else ""
        return [line for line in text.splitlines() if "not-accepting-jobs" in line
                or "not accepting jobs" in line]

    def lpstat(self, *options):
        return self.desktop.run(["lpstat", *options], check=False,
                                extra_env={"CUPS_SERVER": self.socket})

    def admin(self, command):
        self.desktop.run(command, extra_env={"CUPS_SERVER": self.socket})

    def printed_pdf(self, timeout=30):
        """The PDF of the one print job, once CUPS has finished it."""
        wait_for(lambda: self.lpstat("-W", "completed", "-o", self.QUEUE).strip(),
                 "the print job to complete", timeout)
        wait_for(lambda: not self.lpstat("-o", self.QUEUE).strip(), "no job left waiting", timeout)
        wait_for(lambda: self.pdf.exists() and self.pdf.stat().st_size > 0, "the PDF", timeout)
        jobs = self.lpstat("-W", "completed", "-o", self.QUEUE).strip().splitlines()
        assert len(jobs) == 1, f"expected one print job, CUPS has {jobs}"
        return self.pdf
