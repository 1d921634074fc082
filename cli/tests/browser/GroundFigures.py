"""The figures a study report must repeat, as `terrax-cli ground` words them.

The study's soil sheet is fitted by `invert --json` with that sheet's options,
and its design analysed by `ground` on that soil (or on the design's own soil
where the study names none); the verdict sentence, the resistance, the GPR
and the largest touch voltage are taken from ground's text report, so that
the report is held to ground's numbers rounded as ground rounds them.
"""

import json
import os
import re
import subprocess

from DevToolsPipe import BrowserFailure

# A sheet's key in the study and the invert option it stands for.
_SHEET_OPTIONS = {"unit": "--unit", "layers": "--layers", "array": "--array"}


def GroundFigures(cli, study_path, work_dir, step_seconds):
    """The verdict sentence, and [(name, figure)] for the resistance, the GPR and the
    largest touch voltage."""
    with open(study_path, encoding="utf-8") as study_file:
        study = json.load(study_file)
    base = os.path.dirname(os.path.abspath(study_path))
    ground = [cli, "ground", os.path.join(base, study["design"])]
    soil = study.get("soil")
    if soil is not None:
        sheet = next((s for s in study["sheets"] if s["path"] == soil["sheet"]), None)
        if sheet is None:
            raise BrowserFailure("%s: the soil's sheet %s is not among its sheets" %
                                 (study_path, soil["sheet"]))
        soil_path = os.path.join(work_dir, "study-soil.json")
        with open(soil_path, "wb") as soil_file:
            soil_file.write(_Run(_InvertCommand(cli, base, sheet), step_seconds))
        ground += ["--soil", soil_path]
        if "station" in soil:
            ground += ["--station", soil["station"]]
    report = _Run(ground, step_seconds).decode("utf-8")
    verdict = _Found(r"^Verdict: (.*)$", report, "the verdict")
    resistance, gpr = _Found(r"^\s*resistance (\S+) ohm, GPR (\S+) V", report, "the resistance")
    touch = _Found(r"^\s*largest touch voltage (\S+) V", report, "the largest touch voltage")
    return verdict, [("resistance", resistance), ("GPR", gpr), ("largest touch voltage", touch)]


def _InvertCommand(cli, base, sheet):
    command = [cli, "invert", os.path.join(base, sheet["path"]), "--json"]
    for key, value in sheet.items():
        if key in _SHEET_OPTIONS:
            command += [_SHEET_OPTIONS[key], str(value)]
        elif key == "exclude":
            command += ["--exclude", ",".join(str(line) for line in value)]
        elif key == "fix":
            for held in value:
                command += ["--fix", held]
        elif key != "path":
            raise BrowserFailure("the figures check does not know a sheet's key '%s'" % key)
    if "layers" not in sheet:
        command += ["--layers", "auto"]
    return command


def _Run(command, step_seconds):
    try:
        done = subprocess.run(command, capture_output=True, timeout=step_seconds)
    except subprocess.TimeoutExpired:
        raise BrowserFailure("%s did not finish within %g s" % (" ".join(command), step_seconds))
    if done.returncode != 0:
        raise BrowserFailure("%s failed (exit %d): %s" % (" ".join(command), done.returncode,
                                                         done.stderr.decode("utf-8", "replace")))
    return done.stdout


def _Found(pattern, report, what):
    match = re.search(pattern, report, re.M)
    if match is None:
        raise BrowserFailure("ground's report holds no line with %s:\n%s" % (what, report))
    return match.group(1) if match.re.groups == 1 else match.groups()
