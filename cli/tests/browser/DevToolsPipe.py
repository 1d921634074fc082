"""Headless Chromium driven through the DevTools protocol over --remote-debugging-pipe.

Chromium reads commands on its descriptor 3 and writes answers and events on
its descriptor 4, each a JSON message ended by a NUL byte, so neither a
websocket nor any package beyond Python's standard library is needed.
"""

import fcntl
import json
import os
import select
import shutil
import signal
import subprocess
import tempfile
import time


class BrowserFailure(Exception):
    """A failure worth one clear line: the browser missing, dead or too slow."""


# Flags for a busy CI machine running as root: no sandbox (it refuses root),
# no GPU, no first-run pages, no background traffic, and every host name
# unresolvable and every connection sent to a closed local port, so that
# nothing reaches the network.
_FLAGS = [
    "--headless=new",
    "--no-sandbox",
    "--disable-gpu",
    "--no-first-run",
    "--no-default-browser-check",
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-sync",
    "--disable-extensions",
    "--disable-dev-shm-usage",
    "--host-resolver-rules=MAP * ~NOTFOUND",
    "--proxy-server=127.0.0.1:9",
    "--proxy-bypass-list=<-loopback>",
    "--remote-debugging-pipe",
]


def FindChromium(asked):
    """The Chromium to run: the one asked for, else `chromium` on the PATH."""
    found = shutil.which(asked or "chromium")
    if found is None:
        raise BrowserFailure(
            "Chromium not found (%s): install Debian's chromium package "
            "(scripts/setup does)" % (asked or "no chromium on the PATH"))
    return found


def _HighCopy(fd):
    """fd moved to 10 or above (closed on exec), so that placing the pipe ends
    on 3 and 4 in the child cannot overwrite one with the other."""
    high = fcntl.fcntl(fd, fcntl.F_DUPFD_CLOEXEC, 10)
    os.close(fd)
    return high


class Chromium:
    """One headless Chromium, its private profile and its protocol pipe.

    Every wait is bounded by step_seconds; on leaving a `with` block the
    browser's whole process group is killed and its profile removed.
    """

    def __init__(self, executable, step_seconds):
        self.step_seconds = step_seconds
        self.events = []
        self._next_id = 0
        self._buffer = b""
        self._profile = tempfile.mkdtemp(prefix="terrax-chromium-")
        self._log_path = os.path.join(self._profile, "chromium-stderr.txt")
        command_read, self._command_write = map(_HighCopy, os.pipe())
        self._answer_read, answer_write = map(_HighCopy, os.pipe())

        def PlaceOnThreeAndFour():
            os.dup2(command_read, 3)
            os.dup2(answer_write, 4)

        try:
            with open(self._log_path, "wb") as log:
                # Descriptors 3 and 4 are the only ones made inheritable, so
                # close_fds would only close them: it is left off.
                self._process = subprocess.Popen(
                    [executable] + _FLAGS + ["--user-data-dir=" + self._profile, "about:blank"],
                    stdin=subprocess.DEVNULL, stdout=log, stderr=log,
                    preexec_fn=PlaceOnThreeAndFour, close_fds=False, start_new_session=True)
        except OSError as error:
            for fd in (command_read, answer_write, self._command_write, self._answer_read):
                os.close(fd)
            shutil.rmtree(self._profile, ignore_errors=True)
            raise BrowserFailure("Chromium (%s) could not be started: %s" % (executable, error))
        os.close(command_read)
        os.close(answer_write)

    def __enter__(self):
        return self

    def __exit__(self, *exception):
        self.Close()

    def Close(self):
        if self._process.poll() is None:
            try:
                os.killpg(self._process.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
        self._process.wait()
        for fd in (self._command_write, self._answer_read):
            try:
                os.close(fd)
            except OSError:
                pass
        shutil.rmtree(self._profile, ignore_errors=True)

    def LogTail(self, lines=20):
        """The last lines Chromium wrote on its standard error, for a failure message."""
        try:
            with open(self._log_path, "rb") as log:
                text = log.read().decode("utf-8", "replace")
        except OSError:
            return "(no log)"
        return "\n".join(text.splitlines()[-lines:]) or "(nothing)"

    def Call(self, method, params=None, session=None, what=None):
        """Sends one command and returns its result; a protocol error is a failure."""
        self._next_id += 1
        message = {"id": self._next_id, "method": method, "params": params or {}}
        if session:
            message["sessionId"] = session
        self._Send(message)
        answer = self._ReadUntil(lambda m: m.get("id") == message["id"],
                                 what or "answering " + method)
        if "error" in answer:
            raise BrowserFailure("%s refused: %s" % (method, answer["error"].get("message")))
        return answer.get("result", {})

    def WaitForEvent(self, method, what):
        """Waits for the first event of this name not yet waited for."""
        for index, event in enumerate(self.events):
            if event.get("method") == method and not event.get("_waited"):
                event["_waited"] = True
                return event
        event = self._ReadUntil(lambda m: m.get("method") == method, what)
        event["_waited"] = True
        return event

    def _Send(self, message):
        data = json.dumps(message).encode("utf-8") + b"\0"
        while data:
            try:
                written = os.write(self._command_write, data)
            except BrokenPipeError:
                raise self._Gone("sending " + message["method"])
            data = data[written:]

    def _Gone(self, what):
        try:
            status = self._process.wait(timeout=self.step_seconds)
        except subprocess.TimeoutExpired:
            status = "none yet"
        return BrowserFailure("Chromium closed its pipe (exit status %s) while %s; "
                              "its last words:\n%s" % (status, what, self.LogTail()))

    def _ReadUntil(self, wanted, what):
        deadline = time.monotonic() + self.step_seconds
        while True:
            while b"\0" in self._buffer:
                raw, self._buffer = self._buffer.split(b"\0", 1)
                message = json.loads(raw)
                if "method" in message:
                    self.events.append(message)
                if wanted(message):
                    return message
            left = deadline - time.monotonic()
            if left <= 0:
                raise BrowserFailure("Chromium did not finish %s within %g s" %
                                     (what, self.step_seconds))
            ready, _, _ = select.select([self._answer_read], [], [], left)
            if ready:
                chunk = os.read(self._answer_read, 1 << 20)
                if not chunk:
                    raise self._Gone(what)
                self._buffer += chunk
