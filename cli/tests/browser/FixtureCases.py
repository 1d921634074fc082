#!/usr/bin/env python3
"""Holds BrowserCheck.py to its checks on a hand-written report and on copies
of it with one fault each: the report passes, and each fault fails with its
own message.

Usage: FixtureCases.py TERRAX_CLI WORK_DIR

The fixture's figures are those `terrax-cli ground` gives for the fixture
study (the example sheet's soil under the example design), so the fixture
also shows that the figures check reads ground's report as the report repeats it.
"""

import os
import re
import shutil
import subprocess
import sys

from GroundFigures import GroundFigures

HERE = os.path.dirname(os.path.abspath(__file__))
FIXTURES = os.path.join(HERE, "fixtures")
STEP_SECONDS = 120

_CSP = ("<meta http-equiv=\"Content-Security-Policy\" "
        "content=\"default-src 'none'; style-src 'unsafe-inline'\">\n")
_FOOTER = ('    @bottom-center { content: "Page " counter(page) " of " counter(pages); '
           'font-size: 9pt; }\n')
_IMAGE = '<img src="http://example.invalid/logo.png" alt="">'


def _AtEnd(html):
    """The edit that adds html at the end of the body."""
    return ("</body>", html + "</body>")


# (what the copy shows, [(text of the fixture, what replaces it)], more arguments,
# the failure expected, or None where every check must pass). A script or a
# request needs the fixture's CSP gone, else the CSP refuses it first.
CASES = [
    ("the fixture as it is", [], [], None),
    ("an image from the network", [(_CSP, ""), _AtEnd(_IMAGE)], [],
     "request for something outside the file: http://example.invalid/logo.png"),
    ("an image the page's CSP refuses", [_AtEnd(_IMAGE)], [],
     "browser error (security): Loading the image 'http://example.invalid/logo.png' violates"),
    ("a console error from a script",
     [(_CSP, ""), _AtEnd('<script>console.error("a fixture\'s error")</script>')], [],
     "console error: a fixture's error"),
    ("an exception in a script", [(_CSP, ""), _AtEnd("<script>null.fault</script>")], [],
     "exception: TypeError"),
    ("a picture of no size", [('<svg id="map"', '<svg id="map" style="height: 0"')], [],
     "picture of no size: svg#map"),
    ("a page size of its own", [("  @page {\n", "  @page { size: A4; }\n  @page {\n")], [],
     "Letter: page 1 is 595 x 842 pt, not 612 x 792 pt"),
    ("no page numbers", [(_FOOTER, "")], [], "A4: page 1 has no page number in its footer"),
    ("an empty page", [_AtEnd('<div style="break-before: page; height: 3cm"></div>')], [],
     "A4: page 4 is empty"),
    ("a heading the print hides",
     [("</style>", "  @media print { #soil h2 { display: none; } }\n</style>")], [],
     "A4: the heading 'Soil' is not a line of its own"),
    ("a section without a heading", [("<h2>Soil</h2>", "<h3>Soil</h3>")], [],
     "section soil has no heading (<h1> or <h2>)"),
    ("a section the report lacks", [], ["--section", "methods"],
     "no section heading holds 'methods'"),
    ("no verdict element", [('id="verdict"', 'id="summary"')], [], 'no element id="verdict"'),
    ("a verdict unlike ground's", [("(-1, -1) m, 1081 V", "(-1, -1) m, 1080 V")], [],
     "A4: the verdict sentence is not in the text"),
    ("a resistance unlike ground's", [("Resistance 1.324 ohm", "Resistance 1.3245 ohm")], [],
     "A4: the resistance, 1.324, is not in the text"),
    ("no Chromium", [], ["--chromium", "/nonexistent/chromium"],
     "Chromium not found (/nonexistent/chromium)"),
    ("a Chromium that stops at once", [], ["--chromium", "false"],
     "Chromium closed its pipe (exit status 1) while"),
]


def _Copy(edits, path):
    with open(os.path.join(FIXTURES, "report.html"), encoding="utf-8") as fixture:
        text = fixture.read()
    for old, new in edits:
        if text.count(old) != 1:
            raise SystemExit("FixtureCases: the fixture no longer holds one %r" % old)
        text = text.replace(old, new)
    with open(path, "w", encoding="utf-8") as copy:
        copy.write(text)


def main():
    cli, work = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    verdict, figures = GroundFigures(cli, os.path.join(FIXTURES, "study.json"), work, STEP_SECONDS)
    expected = ["--section", "soil", "--section", "safety", "--verdict", verdict]
    for name, figure in figures:
        expected += ["--figure", "%s=%s" % (name, figure)]
    failed = 0
    for what, edits, arguments, failure in CASES:
        stem = os.path.join(work, re.sub(r"[^a-z]+", "-", what.lower()).strip("-"))
        _Copy(edits, stem + ".html")
        check = [sys.executable, os.path.join(HERE, "BrowserCheck.py"), stem + ".html"]
        done = subprocess.run(check + ["--pdf-dir", stem] + expected + arguments,
                              capture_output=True, text=True, timeout=20 * STEP_SECONDS)
        output = done.stdout + done.stderr
        if failure is None:
            right = done.returncode == 0 and "every check passed" in output
        else:
            right = done.returncode == 1 and failure in output
        print("%s: %s" % ("ok" if right else "FAILED", what))
        if not right:
            failed += 1
            print("  expected %s, got exit %d:\n%s" % (
                "every check to pass" if failure is None else "the failure '%s'" % failure,
                done.returncode, output))
    print("FixtureCases: %d of %d cases as expected" % (len(CASES) - failed, len(CASES)))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
