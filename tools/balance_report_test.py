#!/usr/bin/env python3
"""Checks tools/balance-report: a small report (2 levels, 2 seeds) against the milestone lines of
the same runs, and its difficulty-curve flags on made-up figures.

    balance_report_test.py BUILT_POPFALL
"""

import html.parser
import importlib.machinery
import importlib.util
import json
import re
import statistics
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

TOOLS = Path(__file__).resolve().parent
BINARY = None


def load_report_module():
    loader = importlib.machinery.SourceFileLoader("balance_report", str(TOOLS / "balance-report"))
    spec = importlib.util.spec_from_loader("balance_report", loader)
    module = importlib.util.module_from_spec(spec)
    loader.exec_module(module)
    return module


class TableCells(html.parser.HTMLParser):
    """The data-median of every cell of the levels table, row by row."""

    def __init__(self):
        super().__init__()
        self.rows, self.in_table = [], False

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        if tag == "table" and attrs.get("id") == "levels":
            self.in_table = True
        elif self.in_table and tag == "tr":
            self.rows.append([])
        elif self.in_table and tag == "td":
            self.rows[-1].append(attrs.get("data-median"))

    def handle_endtag(self, tag):
        if tag == "table":
            self.in_table = False


PEOPLES_LINE = re.compile(r"level (\d+) completed rounds=(\d+) coins=(\d+) t=([\d.]+)s")


class SmallReport(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.temp = tempfile.TemporaryDirectory()
        cls.out = Path(cls.temp.name) / "report"
        cls.result = subprocess.run([sys.executable, str(TOOLS / "balance-report"), "--levels", "2", "--seeds", "2",
                                     "--out", str(cls.out), "--binary", BINARY], capture_output=True, text=True)
        cls.page = (cls.out / "index.html").read_text() if cls.result.returncode == 0 else ""

    @classmethod
    def tearDownClass(cls):
        cls.temp.cleanup()

    def lines_of(self, seed):
        text = (self.out / "runs" / f"seed-{seed}.txt").read_text()
        people = [PEOPLES_LINE.match(l) for l in text.splitlines() if l.startswith("level ")]
        tools = [json.loads(l[len("milestone "):]) for l in text.splitlines() if l.startswith("milestone ")]
        return people, tools

    def test_runs_and_writes_one_page_with_its_plots(self):
        self.assertEqual(self.result.returncode, 0, self.result.stderr)
        self.assertIn("4/4 levels", self.result.stderr)  # the progress bar at its end
        self.assertEqual(self.page.count("<svg"), 5)
        self.assertNotIn("<script src", self.page)
        self.assertNotIn("http", self.page.replace('xmlns="http://www.w3.org/2000/svg"', ""))

    def test_both_milestone_lines_agree(self):
        for seed in (1, 2):
            people, tools = self.lines_of(seed)
            self.assertEqual([int(p.group(1)) for p in people], [1, 2])
            for p, t in zip(people, tools):
                self.assertEqual((int(p.group(1)), int(p.group(2)), int(p.group(3))),
                                 (t["level"], t["rounds"], t["coins"]))
                self.assertAlmostEqual(float(p.group(4)), t["level_seconds"], delta=0.051)
                self.assertEqual(len(t["rounds_detail"]), t["rounds"])
                self.assertGreaterEqual(t["max_dart_level"], 1)

    def test_figures_are_the_medians_and_spreads_of_the_runs_lines(self):
        figures = json.loads(re.search(r'<script type="application/json" id="figures">(.*?)</script>',
                                       self.page, re.S).group(1).replace("<\\/", "</"))
        runs = {seed: self.lines_of(seed)[1] for seed in (1, 2)}
        table = TableCells()
        table.feed(self.page)
        keys = ["rounds", "level_seconds", "darts_bought", "merges", "max_dart_level"]
        for level in (1, 2):
            entry = figures["levels"][level - 1]
            self.assertEqual(entry["completed_by"], 2)
            for key in keys:
                values = [r[key] for records in runs.values() for r in records if r["level"] == level]
                expected = {"median": statistics.median(values), "min": min(values), "max": max(values)}
                self.assertEqual(entry[key], expected, f"level {level} {key}")
                cell = table.rows[level][2 + keys.index(key)]
                # The table prints the median as %g: the mean of two tenths is not always a tenth.
                self.assertEqual(cell, f"{expected['median']:g}", f"table: level {level} {key}")
        for seed, records in runs.items():
            coins = figures["coins_over_time"][str(seed)]
            self.assertEqual(coins[-1], [records[-1]["game_seconds"], records[-1]["coins"]])
            self.assertEqual([p[0] for p in coins], sorted(p[0] for p in coins), "time runs forwards")

    def test_the_runs_are_the_games_own_output(self):
        kept = (self.out / "runs" / "seed-2.txt").read_text()
        with tempfile.TemporaryDirectory() as data:
            again = subprocess.run([BINARY, "--headless", "--autoplay", "--levels", "2", "--seed", "2",
                                    "--data-dir", data], capture_output=True, text=True)
        self.assertEqual(again.stdout, kept)


class CurveFlags(unittest.TestCase):
    def test_drops_limits_and_unwon_levels_are_flagged(self):
        report = load_report_module()

        class Args:
            seeds, drop_margin, max_rounds = 2, 1.0, 12.0

        def level(rounds, won=2):
            return {"completed_by": won, "rounds": {"median": rounds, "min": rounds, "max": rounds} if won else None}

        cases = [
            ([level(3), level(4), level(6)], ["", "", ""]),           # a steady climb
            ([level(3), level(2), level(3)], ["", "", ""]),           # a drop within the margin
            ([level(5), level(3.5), level(4)], ["", "3.5 rounds after 5", ""]),
            ([level(10), level(13)], ["", "13 rounds, above 12"]),
            ([level(3), level(4, won=1), level(0, won=0), level(5)],
             ["", "won by 1 of 2 seeds", "won by 0 of 2 seeds", ""]),  # an unwon level keeps the last figures
        ]
        for levels, expected in cases:
            report.flag_levels(Args, levels)
            for entry, flag in zip(levels, expected):
                self.assertTrue(entry["flag"].startswith(flag) and (flag or not entry["flag"]),
                                f"{entry['flag']!r} for {flag!r} in {levels}")


if __name__ == "__main__":
    BINARY = sys.argv.pop(1)
    unittest.main()
