#!/usr/bin/env python3
"""Runs the benchmarks once, interleaved and repeated, and prints each figure as a ratio to its
anchor, with the goal where there is one; GTK 4's and wxWidgets' calendars join when their
benchmarks are built (under tests/common/xvfb-run.sh, which gives them a display).
Usage: bench/ratios.py [build folder]"""
import json
import os
import subprocess
import sys

BUILD = sys.argv[1] if len(sys.argv) > 1 else "build"
BIN = os.path.join(BUILD, "bin")
XVFB = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "common",
                    "xvfb-run.sh")

# (what, numerator, denominator, goal text, goal met)
TIMES = [
    ("Page Down with its repaint / warm full paint", "BM_PanelMonthChange", "BM_PanelFullPaint",
     "<= 1.3", lambda r: r <= 1.3),
    ("QCalendarWidget / panel: create, first paint, destroy",
     "BM_CalendarWidgetCreateRenderDestroy", "BM_PanelCreatePaintDestroy", ">= 5",
     lambda r: r >= 5),
    ("QCalendarWidget::render / panel warm full paint", "BM_CalendarWidgetRender",
     "BM_PanelFullPaint", None, None),
    ("panel full paint / two-cell redraw", "BM_PanelFullPaint", "BM_FocusFrameTwoCells", ">= 10",
     lambda r: r >= 10),
    ("CalendarPanel render with buttons / its panel's repaint", "BM_WidgetRender",
     "BM_WidgetPanelPaint", "<= 1.3", lambda r: r <= 1.3),
    ("CalendarPanel / bare QWidget with two QPushButtons: create, first paint, destroy",
     "BM_WidgetCreatePaintDestroy", "BM_BareWidgetTwoButtonsCreatePaintDestroy", "<= 4",
     lambda r: r <= 4),
    ("GtkCalendar / panel warm full paint", "BM_GtkCalendarRender", "BM_PanelFullPaint", None,
     None),
    ("GtkCalendar / panel: create, first paint, destroy", "BM_GtkCalendarCreateRenderDestroy",
     "BM_PanelCreatePaintDestroy", None, None),
    ("wxGenericCalendarCtrl / panel warm full paint", "BM_WxCalendarRender", "BM_PanelFullPaint",
     None, None),
    ("wxGenericCalendarCtrl / panel: create, first paint, destroy",
     "BM_WxCalendarCreateRenderDestroy", "BM_PanelCreatePaintDestroy", None, None),
    ("QUiLoader / stored form read", "BM_UiLoaderRead", "BM_StoredFormRead", None, None),
    ("every day decorated / plain month: full paint", "BM_DecoratedFullPaint/decorated:1",
     "BM_DecoratedFullPaint/decorated:0", "<= 1.3", lambda r: r <= 1.3),
    ("every day decorated without badges / plain month: full paint",
     "BM_DecoratedFullPaint/decorated:3", "BM_DecoratedFullPaint/decorated:0", None, None),
    ("decorated full paint / its two-cell redraw", "BM_DecoratedFullPaint/decorated:1",
     "BM_DecoratedTwoCells/decorated:1", None, None),
]


def run(program, *args, display=False):
    path = os.path.join(BIN, program)
    if not os.path.exists(path):
        return []
    command = ["bash", XVFB, path] if display else [path]
    done = subprocess.run([*command, "--benchmark_format=json", *args], capture_output=True,
                          text=True, env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
    if done.returncode != 0 or "{" not in done.stdout:  # no display for the others, say
        print(f"{program}: not run ({done.stdout.strip() or done.stderr.strip()})")
        return []
    return json.loads(done.stdout[done.stdout.index("{"):])["benchmarks"]


def main():
    repeated = ["--benchmark_repetitions=7", "--benchmark_enable_random_interleaving=true",
                "--benchmark_report_aggregates_only=true", "--benchmark_min_time=0.2"]
    # Only the figures compared here; the largest panel and the limits are left to a run of
    # their own.
    names = {name for _, *pair, _, _ in TIMES for name in pair} | {"BM_PanelFullPaintAgainstFloor"}
    wanted = "^(" + "|".join(sorted(names)) + ")(/|$)"
    medians, floor = {}, None
    for program, display in (("paint_bench", False), ("widget_bench", False),
                             ("form_bench", False), ("decoration_bench", False),
                             ("gtk_calendar_bench", True),
                             ("wx_calendar_bench", True)):
        for b in run(program, *repeated, f"--benchmark_filter={wanted}", display=display):
            if b.get("aggregate_name") != "median":
                continue
            medians[b["run_name"]] = b["real_time"]
            if b["run_name"].startswith("BM_PanelFullPaintAgainstFloor"):
                floor = b
    if floor:
        print(f"warm full paint / its floor: {floor['ratio']:.2f} ({floor['paint_ns']:.0f} / "
              f"{floor['floor_ns']:.0f} ns, {floor['texts']:.0f} texts)  goal <= 1.5: "
              f"{'met' if floor['ratio'] <= 1.5 else 'MISSED'}")
    for what, top, bottom, goal, met in TIMES:
        if top not in medians or bottom not in medians:
            print(f"{what}: not measured (no {top if top not in medians else bottom})")
            continue
        ratio = medians[top] / medians[bottom]
        verdict = "" if goal is None else f"  goal {goal}: {'met' if met(ratio) else 'MISSED'}"
        print(f"{what}: {ratio:.2f} ({medians[top]:.0f} / {medians[bottom]:.0f} ns){verdict}")
    for b in run("memory_bench"):
        print(f"memory per calendar, {b['run_name'].split('/')[1]} on one window: panel "
              f"{b['panel_heap_kB']:.0f} kB heap, QCalendarWidget {b['widget_heap_kB']:.0f} kB "
              f"(resident {b['panel_rss_kB']:.0f} / {b['widget_rss_kB']:.0f})  goal <= 40: "
              f"{'met' if b['panel_heap_kB'] <= 40 else 'MISSED'}")
    for program in ("gtk_calendar_bench", "wx_calendar_bench"):
        for b in run(program, "--benchmark_filter=Memory", display=True):
            print(f"memory per calendar, {b['run_name']}: {b['heap_kB']:.0f} kB heap")


if __name__ == "__main__":
    main()
