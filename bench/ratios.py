#!/usr/bin/env python3
"""Runs the widget benchmarks once, interleaved and repeated, and prints each figure as a
ratio to its anchor, with the goal where there is one. Usage: bench/ratios.py [build folder]"""
import json
import os
import subprocess
import sys

BIN = os.path.join(sys.argv[1] if len(sys.argv) > 1 else "build", "bin")

# (what, numerator, denominator, goal text, goal met)
TIMES = [
    ("Page Down with its repaint / warm full paint", "BM_PanelMonthChange", "BM_PanelFullPaint",
     "<= 1.5", lambda r: r <= 1.5),
    ("QCalendarWidget / panel: create, first paint, destroy",
     "BM_CalendarWidgetCreateRenderDestroy", "BM_PanelCreatePaintDestroy", ">= 5",
     lambda r: r >= 5),
    ("QCalendarWidget::render / panel warm full paint", "BM_CalendarWidgetRender",
     "BM_PanelFullPaint", None, None),
    ("panel full paint / two-cell redraw", "BM_PanelFullPaint", "BM_FocusFrameTwoCells", None,
     None),
    ("QUiLoader / stored form read", "BM_UiLoaderRead", "BM_StoredFormRead", None, None),
]


def run(program, *args):
    path = os.path.join(BIN, program)
    if not os.path.exists(path):
        return []
    out = subprocess.run([path, "--benchmark_format=json", *args], check=True,
                         capture_output=True, text=True,
                         env=dict(os.environ, QT_QPA_PLATFORM="offscreen")).stdout
    return json.loads(out)["benchmarks"]


def main():
    repeated = ["--benchmark_repetitions=7", "--benchmark_enable_random_interleaving=true",
                "--benchmark_report_aggregates_only=true"]
    medians = {}
    for program in ("paint_bench", "form_bench"):
        for b in run(program, *repeated):
            if b.get("aggregate_name") == "median":
                medians[b["run_name"]] = b["real_time"]
    for what, top, bottom, goal, met in TIMES:
        if top not in medians or bottom not in medians:
            print(f"{what}: not measured (no {top if top not in medians else bottom})")
            continue
        ratio = medians[top] / medians[bottom]
        verdict = "" if goal is None else f"  goal {goal}: {'met' if met(ratio) else 'MISSED'}"
        print(f"{what}: {ratio:.2f} ({medians[top]:.0f} / {medians[bottom]:.0f} ns){verdict}")
    for b in run("memory_bench"):
        ratio = b["heap_ratio"]
        print(f"memory per calendar, {b['run_name'].split('/')[1]} on one window, panel / "
              f"QCalendarWidget: {ratio:.2f} ({b['panel_heap_kB']:.0f} / "
              f"{b['widget_heap_kB']:.0f} kB heap; resident {b['rss_ratio']:.2f})  goal <= 1: "
              f"{'met' if ratio <= 1 else 'MISSED'}")


if __name__ == "__main__":
    main()
