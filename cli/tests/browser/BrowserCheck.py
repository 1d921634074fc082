#!/usr/bin/env python3
"""Checks a self-contained HTML report in headless Chromium and in the PDF it prints.

Usage: BrowserCheck.py REPORT.html --pdf-dir DIR [--section WORD]... [--verdict TEXT]
                       [--figure NAME=TEXT]... [--chromium PATH] [--step-seconds S]

In the browser: no console error, no exception, no error the browser logs, no
request for anything but the file itself (data: URLs aside), every <svg> and
<img> drawn at a size that is not zero, a heading (<h1> or <h2>: the cover's
may be its title) in each <section id> not within another, one for each
--section WORD, and the element id="verdict" holding the --verdict sentence.
Printed on A4 and on Letter (the page's own @page size honoured, as a
reader's browser does), each PDF, read back with pdftotext, has pages of that
paper, every section heading as a line of its own, no page without text above
its footer, the page's number in the footer of every page, and the --verdict
sentence and each --figure as it is written. Exits 0 when every check
passes, else 1 with one line per failure.
"""

import argparse
import base64
import os
import pathlib
import re
import sys

from DevToolsPipe import BrowserFailure, Chromium, FindChromium
from PdfPages import Normalized, PdfText

# Paper sizes in inches, as the protocol takes them.
PAPERS = [("A4", 210 / 25.4, 297 / 25.4), ("Letter", 8.5, 11.0)]
POINTS_PER_INCH = 72
# A footer's words lie in this lowest share of the page.
FOOTER_SHARE = 0.1

# What the page shows once its fonts are ready: its pictures' drawn sizes, the
# headings of its sections (those not within another, whose own parts may be
# headed otherwise) as drawn, text-transform applied, and the verdict's text.
_PAGE_FACTS = """(async () => {
  await document.fonts.ready;
  const pictures = [...document.querySelectorAll('svg, img')].map((element, index) => {
    const box = element.getBoundingClientRect();
    const tag = element.tagName.toLowerCase();
    return {name: element.id ? tag + '#' + element.id : tag + ' (picture ' + (index + 1) + ')',
            width: box.width, height: box.height,
            broken: tag === 'img' && !(element.complete && element.naturalWidth > 0)};
  });
  const sections = document.querySelectorAll('section[id]:not(section section)');
  const headings = [...sections].map(section => {
    const heading = section.querySelector(':scope > h1, :scope > h2');
    return {section: section.id, text: heading ? heading.innerText : null};
  });
  const verdict = document.getElementById('verdict');
  return {pictures, headings, verdict: verdict ? verdict.innerText : null};
})()"""


def CheckReport(html_path, pdf_dir, sections=(), verdict=None, figures=(), chromium=None,
                step_seconds=120):
    """The failures found, one line each; an empty list when all checks pass."""
    executable = FindChromium(chromium)
    os.makedirs(pdf_dir, exist_ok=True)
    url = pathlib.Path(html_path).resolve().as_uri()
    with Chromium(executable, step_seconds) as browser:
        facts, pdfs = _LoadAndPrint(browser, url, pdf_dir)
        failures = _BrowserFailures(browser.events, url)
    failures += _PageFailures(facts, sections, verdict)
    headings = [h["text"] for h in facts["headings"] if h["text"]]
    for paper, pdf_path, width_in, height_in in pdfs:
        pdf = PdfText(pdf_path, step_seconds)
        failures += ["%s: %s" % (paper, failure) for failure in
                     _PdfFailures(pdf, width_in, height_in, headings, verdict, figures)]
    return failures


def _LoadAndPrint(browser, url, pdf_dir):
    target = browser.Call("Target.createTarget", {"url": "about:blank"})["targetId"]
    attached = browser.Call("Target.attachToTarget", {"targetId": target, "flatten": True})
    session = attached["sessionId"]
    for domain in ("Page", "Runtime", "Log", "Network"):
        browser.Call(domain + ".enable", session=session)
    navigation = browser.Call("Page.navigate", {"url": url}, session, "opening " + url)
    if navigation.get("errorText"):
        raise BrowserFailure("Chromium could not open %s: %s" % (url, navigation["errorText"]))
    browser.WaitForEvent("Page.loadEventFired", "loading " + url)
    evaluation = browser.Call("Runtime.evaluate", {"expression": _PAGE_FACTS, "awaitPromise": True,
                                                   "returnByValue": True}, session,
                              "measuring the pictures")
    if "exceptionDetails" in evaluation:
        raise BrowserFailure("measuring the page failed: %s" %
                             evaluation["exceptionDetails"].get("text"))
    facts = evaluation["result"]["value"]
    pdfs = []
    stem = pathlib.Path(url).stem
    for paper, width_in, height_in in PAPERS:
        paper_options = {"paperWidth": width_in, "paperHeight": height_in,
                         "preferCSSPageSize": True, "printBackground": True}
        printed = browser.Call("Page.printToPDF", paper_options, session, "printing on " + paper)
        pdf_path = os.path.join(pdf_dir, "%s-%s.pdf" % (stem, paper.lower()))
        with open(pdf_path, "wb") as pdf:
            pdf.write(base64.b64decode(printed["data"]))
        pdfs.append((paper, pdf_path, width_in, height_in))
    return facts, pdfs


def _BrowserFailures(events, url):
    failures = []
    own = url.split("#")[0]
    for event in events:
        method, params = event.get("method"), event.get("params", {})
        if method == "Runtime.consoleAPICalled" and params.get("type") in ("error", "assert"):
            failures.append("console %s: %s" % (params["type"], " ".join(
                str(a.get("value", a.get("description", ""))) for a in params.get("args", []))))
        elif method == "Runtime.exceptionThrown":
            details = params.get("exceptionDetails", {})
            failures.append("exception: %s" % details.get("exception", {}).get(
                "description", details.get("text", "")))
        elif method == "Log.entryAdded" and params.get("entry", {}).get("level") == "error":
            entry = params["entry"]
            failures.append("browser error (%s): %s %s" % (entry.get("source"), entry.get("text"),
                                                           entry.get("url", "")))
        elif method == "Network.requestWillBeSent":
            requested = params.get("request", {}).get("url", "")
            if requested.split("#")[0] != own and not requested.startswith("data:"):
                failures.append("request for something outside the file: %s" % requested)
    return failures


def _PageFailures(facts, sections, verdict):
    failures = []
    for picture in facts["pictures"]:
        if picture["broken"]:
            failures.append("picture not drawn: %s" % picture["name"])
        elif picture["width"] <= 0 or picture["height"] <= 0:
            failures.append("picture of no size: %s is %.1f x %.1f px" %
                            (picture["name"], picture["width"], picture["height"]))
    headings = facts["headings"]
    if not headings:
        failures.append("no <section id=...> in the page")
    failures += ["section %s has no heading (<h1> or <h2>)" % h["section"]
                 for h in headings if not h["text"]]
    for word in sections:
        if not any(h["text"] and word.lower() in h["text"].lower() for h in headings):
            failures.append("no section heading holds '%s' (headings: %s)" %
                            (word, "; ".join(str(h["text"]) for h in headings)))
    if verdict is not None:
        if facts["verdict"] is None:
            failures.append("no element id=\"verdict\" in the page")
        elif Normalized(verdict) not in Normalized(facts["verdict"]):
            failures.append("the verdict element says '%s', not '%s'" %
                            (Normalized(facts["verdict"]), verdict))
    return failures


def _PdfFailures(pdf, width_in, height_in, headings, verdict, figures):
    failures = []
    if not pdf.pages:
        return ["%s has no pages" % pdf.path]
    width_pt, height_pt = width_in * POINTS_PER_INCH, height_in * POINTS_PER_INCH
    for number, page in enumerate(pdf.pages, 1):
        if abs(page.width_pt - width_pt) > 1.5 or abs(page.height_pt - height_pt) > 1.5:
            failures.append("page %d is %.0f x %.0f pt, not %.0f x %.0f pt: does the page set its "
                            "own size (@page size)?" %
                            (number, page.width_pt, page.height_pt, width_pt, height_pt))
        footer = page.LowestLine()
        if len(footer) == len(page.words):
            failures.append("page %d is empty: it holds no text above its lowest line" % number)
        footer_text = " ".join(word for _, _, word in footer)
        footer_top = min((top for top, _, _ in footer), default=0)
        in_margin = footer_top >= page.height_pt * (1 - FOOTER_SHARE)
        if not in_margin or not re.search(r"(?<![\d.,])%d(?![\d]|[.,]\d)" % number, footer_text):
            failures.append("page %d has no page number in its footer (its lowest line: '%s')" %
                            (number, footer_text))
    lines = [line.lower() for line in pdf.Lines()]
    for heading in headings:
        wanted = Normalized(heading).lower()
        if not any(re.fullmatch(r"(\d+(\.\d+)*\.? )?" + re.escape(wanted), line) for line in lines):
            failures.append("the heading '%s' is not a line of its own" % Normalized(heading))
    text = Normalized(pdf.text)
    if verdict is not None and Normalized(verdict) not in text:
        failures.append("the verdict sentence is not in the text: '%s'" % verdict)
    for name, figure in figures:
        if not re.search(r"(?<![\w.])" + re.escape(figure) + r"(?!\w|\.\d)", text):
            failures.append("the %s, %s, is not in the text" % (name, figure))
    return failures


def _Figure(argument):
    name, separator, figure = argument.partition("=")
    if not separator or not name or not figure:
        raise argparse.ArgumentTypeError("a figure is NAME=TEXT, not '%s'" % argument)
    return name, figure


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("html")
    parser.add_argument("--pdf-dir", required=True, help="where the printed PDFs are written")
    parser.add_argument("--section", action="append", default=[], metavar="WORD")
    parser.add_argument("--verdict", metavar="TEXT")
    parser.add_argument("--figure", action="append", default=[], type=_Figure, metavar="NAME=TEXT")
    parser.add_argument("--chromium", metavar="PATH")
    parser.add_argument("--step-seconds", type=float, default=120)
    options = parser.parse_args()
    try:
        failures = CheckReport(options.html, options.pdf_dir, options.section, options.verdict,
                               options.figure, options.chromium, options.step_seconds)
    except BrowserFailure as failure:
        failures = [str(failure)]
    for failure in failures:
        print("BrowserCheck: %s: %s" % (options.html, failure))
    if not failures:
        print("BrowserCheck: %s: every check passed" % options.html)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
