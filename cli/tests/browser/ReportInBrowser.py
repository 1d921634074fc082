#!/usr/bin/env python3
"""Writes a study's report with `terrax-cli report` and checks it in headless
Chromium and in the PDF it prints (BrowserCheck.py): its sections on the soil,
the design, safety and the methods, and the verdict sentence, resistance, GPR
and largest touch voltage exactly as `terrax-cli ground` words them for the
study's design and soil.

Usage: ReportInBrowser.py TERRAX_CLI STUDY.json WORK_DIR
"""

import os
import shutil
import subprocess
import sys

from BrowserCheck import CheckReport
from DevToolsPipe import BrowserFailure
from GroundFigures import GroundFigures

STEP_SECONDS = 120
# Words the report's section headings must hold, one section each.
SECTIONS = ["soil", "design", "safety", "method"]


def _Failures(cli, study, work):
    report = os.path.join(work, "report.html")
    command = [cli, "report", study, "--out", report]
    try:
        done = subprocess.run(command, capture_output=True, text=True, timeout=10 * STEP_SECONDS)
    except subprocess.TimeoutExpired:
        return ["%s did not finish within %g s" % (" ".join(command), 10 * STEP_SECONDS)]
    if done.returncode != 0:
        return ["%s failed (exit %d): %s" % (" ".join(command), done.returncode, done.stderr)]
    verdict, figures = GroundFigures(cli, study, work, STEP_SECONDS)
    return CheckReport(report, os.path.join(work, "pdf"), SECTIONS, verdict, figures,
                       step_seconds=STEP_SECONDS)


def main():
    cli, study, work = (os.path.abspath(argument) for argument in sys.argv[1:4])
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    try:
        failures = _Failures(cli, study, work)
    except BrowserFailure as failure:
        failures = [str(failure)]
    for failure in failures:
        print("ReportInBrowser: %s: %s" % (study, failure))
    if not failures:
        print("ReportInBrowser: %s: the report passes every check (PDFs in %s)" %
              (study, os.path.join(work, "pdf")))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
