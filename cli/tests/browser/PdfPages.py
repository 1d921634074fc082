"""A printed PDF read back with poppler-utils' pdftotext: its text, and each
page's size and words with where they lie."""

import html
import re
import shutil
import subprocess
import unicodedata

from DevToolsPipe import BrowserFailure

_PAGE = re.compile(r'<page width="([\d.]+)" height="([\d.]+)">(.*?)</page>', re.S)
_WORD = re.compile(
    r'<word xMin="[\d.]+" yMin="([\d.]+)" xMax="[\d.]+" yMax="([\d.]+)">(.*?)</word>', re.S)


def Normalized(text):
    """Text compared as a reader sees it: ligatures and other compatibility
    forms spelled out, every run of white space one blank."""
    return " ".join(unicodedata.normalize("NFKC", text).split())


class Page:
    def __init__(self, width_pt, height_pt, words):
        self.width_pt = width_pt
        self.height_pt = height_pt
        self.words = words  # (top, bottom, text) in points from the page's top

    def LowestLine(self):
        """The words whose line lies lowest on the page: where a footer is."""
        if not self.words:
            return []
        lowest_bottom = max(bottom for _, bottom, _ in self.words)
        return [w for w in self.words if w[1] > lowest_bottom - 2]


class PdfText:
    def __init__(self, path, step_seconds):
        self.path = path
        self.text = _Run(["-enc", "UTF-8", path, "-"], step_seconds)
        layout = _Run(["-enc", "UTF-8", "-bbox", path, "-"], step_seconds)
        self.pages = []
        for width, height, body in _PAGE.findall(layout):
            words = [(float(top), float(bottom), html.unescape(text))
                     for top, bottom, text in _WORD.findall(body)]
            self.pages.append(Page(float(width), float(height), words))

    def Lines(self):
        return [Normalized(line) for line in self.text.splitlines() if line.strip()]


def _Run(arguments, step_seconds):
    program = shutil.which("pdftotext")
    if program is None:
        raise BrowserFailure("pdftotext not found: install Debian's poppler-utils package "
                             "(scripts/setup does)")
    try:
        done = subprocess.run([program] + arguments, capture_output=True, timeout=step_seconds)
    except subprocess.TimeoutExpired:
        raise BrowserFailure("pdftotext did not finish %s within %g s" %
                             (arguments[-2], step_seconds))
    if done.returncode != 0:
        raise BrowserFailure("pdftotext failed on %s: %s" %
                             (arguments[-2], done.stderr.decode("utf-8", "replace").strip()))
    return done.stdout.decode("utf-8", "replace")
