#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Prognoz pogody authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""Runs every benchmark against its baseline and prints the ratios against the targets.

Usage: bench/run_benchmarks.py BUILD_DIR [--rounds N]

BUILD_DIR is a build configured with -DPROGNOZ_BUILD_BENCH=ON (see the README). The windows
run in a private X server (Xvfb), as close to a desktop as a machine without one gets; the
forecast is also measured on Qt's offscreen platform, where no X server's scheduling gets in.
The program and its baseline always run alternately in the same session, so load from other
work on the machine falls on both; medians are reported. Start-up and a forecast are also counted
in instructions under callgrind, which do not depend on the machine's load. The exit status says
only whether the benchmarks ran, never whether a target was met.
"""

import argparse
import json
import os
import platform
import re
import shutil
import statistics
import subprocess
import sys
import tempfile

START_TARGET_INSTRUCTION_RATIO = 1.5
START_TARGET_EXTRA_MIB = 2.5
FORECAST_TARGET_INSTRUCTIONS = {"cold": 2.0e6, "warm": 1.0e6}
COUNTED_FORECASTS = 20

REPORT = re.compile(r"first-paint cpu_ms=([0-9.]+) peak_rss_kib=([0-9]+)")


def machine():
    model = "unknown CPU"
    with open("/proc/cpuinfo", encoding="utf-8") as cpuinfo:
        for line in cpuinfo:
            if line.startswith("model name"):
                model = line.split(":", 1)[1].strip()
                break
    with open("/proc/meminfo", encoding="utf-8") as meminfo:
        total_kib = int(meminfo.readline().split()[1])
    return f"{os.cpu_count()} cores, {model}, {total_kib / 1024 / 1024:.1f} GiB memory, {platform.platform()}"


class Xvfb:
    """A private X server on a free display, for the duration of a with-block."""

    def __enter__(self):
        read_end, write_end = os.pipe()
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
            pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as display_pipe:
            number = display_pipe.readline().strip()
        if not number:
            raise SystemExit("Xvfb did not start")
        self.display = ":" + number
        return self

    def environment(self):
        # The program in Russian, as laid out, whatever the shell's language: the figures stay
        # comparable from run to run and with those measured before it spoke other languages.
        env = dict(os.environ, DISPLAY=self.display, QT_QPA_PLATFORM="xcb", LC_ALL="C.UTF-8",
                   LANGUAGE="")
        env.pop("WAYLAND_DISPLAY", None)
        return env

    def __exit__(self, *exc):
        self.process.terminate()
        self.process.wait()


def first_paint(executable, env):
    """One start-up: CPU milliseconds and peak memory in KiB to the first paint."""
    result = subprocess.run([executable], env=env, capture_output=True, text=True, timeout=60)
    match = REPORT.search(result.stdout)
    if not match:
        raise SystemExit(f"{executable} reported nothing (exit {result.returncode}):\n{result.stderr}")
    return float(match.group(1)), int(match.group(2))


def start_up(build, rounds, env):
    program = os.path.join(build, "bench", "bench_startup_program")
    baseline = os.path.join(build, "bench", "bench_startup_baseline")
    # Once each first, so that both find the libraries and fonts in the file cache.
    first_paint(baseline, env)
    first_paint(program, env)
    cpu_ratios, extra_mib, program_runs, baseline_runs = [], [], [], []
    for i in range(rounds):
        order = (baseline, program) if i % 2 == 0 else (program, baseline)
        runs = {executable: first_paint(executable, env) for executable in order}
        program_runs.append(runs[program])
        baseline_runs.append(runs[baseline])
        cpu_ratios.append(runs[program][0] / runs[baseline][0])
        extra_mib.append((runs[program][1] - runs[baseline][1]) / 1024)
    return {
        "program_cpu_ms": statistics.median(r[0] for r in program_runs),
        "baseline_cpu_ms": statistics.median(r[0] for r in baseline_runs),
        "program_rss_mib": statistics.median(r[1] for r in program_runs) / 1024,
        "baseline_rss_mib": statistics.median(r[1] for r in baseline_runs) / 1024,
        "cpu_ratio": statistics.median(cpu_ratios),
        "extra_mib": statistics.median(extra_mib),
    }


def callgrind_dumps(command, env, *options):
    """Instructions counted by callgrind, by what ended each dump: "Client Request: NAME" for a
    dump the program asked for, "Program termination" for what was left at the end."""
    with tempfile.TemporaryDirectory() as folder:
        out = os.path.join(folder, "callgrind.out")
        result = subprocess.run(["valgrind", "--tool=callgrind", f"--callgrind-out-file={out}", *options, *command],
                                env=env, capture_output=True, text=True, timeout=900)
        if result.returncode != 0:
            raise SystemExit(f"{command[0]} under callgrind failed (exit {result.returncode}):\n{result.stderr}")
        counts = {}
        for name in sorted(os.listdir(folder)):
            trigger, count = None, None
            with open(os.path.join(folder, name), encoding="utf-8") as dump:
                for line in dump:
                    if line.startswith("desc: Trigger:"):
                        trigger = line.split(":", 2)[2].strip()
                    elif line.startswith(("summary:", "totals:")):
                        count = int(line.split()[1])
                        break
            if trigger is not None and count is not None:
                counts[trigger] = count
        return counts


def callgrind(command, env, *options):
    """Instructions counted by callgrind: the part before the first paint's report if the
    program dumps there, else all that was collected."""
    counts = callgrind_dumps(command, env, *options)
    # With --dump-before the dump made at that function holds everything up to it.
    for trigger, count in counts.items():
        if trigger.startswith("--dump-before="):
            return count
    if "Program termination" in counts:
        return counts["Program termination"]
    raise SystemExit(f"callgrind wrote no count for {command[0]}")


def start_up_instructions(build, env):
    report = "--dump-before=FirstPaintReport::ReportAndQuit()"
    return {which: callgrind([os.path.join(build, "bench", f"bench_startup_{which}")], env, report)
            for which in ("program", "baseline")}


def forecast_instructions(build, env):
    """Instructions for one forecast and for one label's text in the bare window on the offscreen
    platform: the first after start-up, and the mean of COUNTED_FORECASTS cold and of as many warm
    ones (see bench/forecast_bench.cpp for what cold and warm mean)."""
    executable = os.path.join(build, "bench", "bench_forecast")
    figures = {}
    for which, flag in (("program", "--instructions"), ("baseline", "--instructions-baseline")):
        counts = callgrind_dumps([executable, f"{flag}={COUNTED_FORECASTS}"], env, "--collect-atstart=no")
        try:
            figures[which] = {"first": counts["Client Request: first"],
                              "cold": counts["Client Request: cold"] / COUNTED_FORECASTS,
                              "warm": counts["Client Request: warm"] / COUNTED_FORECASTS}
        except KeyError as missing:
            raise SystemExit(f"bench_forecast {flag}: callgrind has no dump {missing}") from None
    return figures


def google_benchmark(executable, env, repetitions):
    """Median times in nanoseconds per benchmark name, the benchmarks interleaved at random."""
    result = subprocess.run(
        [executable, "--benchmark_format=json", f"--benchmark_repetitions={repetitions}",
         "--benchmark_enable_random_interleaving=true", "--benchmark_report_aggregates_only=true"],
        env=env, capture_output=True, text=True, timeout=1800)
    if result.returncode != 0:
        raise SystemExit(f"{executable} failed (exit {result.returncode}):\n{result.stderr}")
    medians = {}
    for entry in json.loads(result.stdout)["benchmarks"]:
        if entry.get("error_occurred"):
            raise SystemExit(f"{entry['name']}: {entry.get('error_message')}")
        if entry.get("aggregate_name") == "median":
            scale = {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}[entry["time_unit"]]
            name = entry["run_name"].removesuffix("/real_time")
            medians[name] = (entry["real_time"] * scale, entry["cpu_time"] * scale)
    return medians


def verdict(met):
    return "within target" if met else "OVER TARGET"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build", help="a build configured with -DPROGNOZ_BUILD_BENCH=ON")
    parser.add_argument("--rounds", type=int, default=21, help="start-ups of each, alternating (default 21)")
    parser.add_argument("--repetitions", type=int, default=10,
                        help="repetitions of each in-process benchmark (default 10)")
    args = parser.parse_args()
    if shutil.which("Xvfb") is None:
        raise SystemExit("Xvfb is not installed (Debian package xvfb)")
    if shutil.which("valgrind") is None:
        raise SystemExit("valgrind is not installed (Debian package valgrind)")
    build = os.path.abspath(args.build)

    print(f"Machine: {machine()}")
    with Xvfb() as x:
        env = x.environment()
        start = start_up(build, args.rounds, env)
        start_counted = start_up_instructions(build, env)
        forecast = google_benchmark(os.path.join(build, "bench", "bench_forecast"), env, args.repetitions)
    # The same without an X server: only this process's own work, free of the server's scheduling.
    offscreen = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    forecast_offscreen = google_benchmark(os.path.join(build, "bench", "bench_forecast"), offscreen,
                                          args.repetitions)
    forecast_counted = forecast_instructions(build, offscreen)
    engine = google_benchmark(os.path.join(build, "bench", "bench_engine"), os.environ, args.repetitions)

    instruction_ratio = start_counted["program"] / start_counted["baseline"]
    print("\nStart-up to the first paint under Xvfb:")
    print(f"  Instructions (callgrind): program {start_counted['program'] / 1e6:.1f} M, "
          f"bare Qt window {start_counted['baseline'] / 1e6:.1f} M, ratio {instruction_ratio:.2f} "
          f"(target at most {START_TARGET_INSTRUCTION_RATIO}) "
          f"{verdict(instruction_ratio <= START_TARGET_INSTRUCTION_RATIO)}")
    print(f"  CPU, median of {args.rounds} alternating runs: program {start['program_cpu_ms']:.1f} ms, "
          f"bare Qt window {start['baseline_cpu_ms']:.1f} ms, ratio {start['cpu_ratio']:.2f}")
    print(f"  Memory: program {start['program_rss_mib']:.1f} MiB, bare Qt window {start['baseline_rss_mib']:.1f} MiB, "
          f"{start['extra_mib']:+.1f} MiB (target at most +{START_TARGET_EXTRA_MIB:.1f} MiB) "
          f"{verdict(start['extra_mib'] <= START_TARGET_EXTRA_MIB)}")

    print("\nA forecast, change event to five lines painted (cold: new captions, warm: captions shown before):")
    print(f"  Instructions (callgrind, offscreen, mean of {COUNTED_FORECASTS} each):")
    for cache in ("cold", "warm"):
        program, baseline = forecast_counted["program"][cache], forecast_counted["baseline"][cache]
        target = FORECAST_TARGET_INSTRUCTIONS[cache]
        print(f"    {cache}: program {program / 1e6:.3f} M (target at most {target / 1e6:.1f} M) "
              f"{verdict(program <= target)}, one label's text in the bare window {baseline / 1e6:.3f} M, "
              f"ratio {program / baseline:.1f}")
    print(f"    the first after start-up (glyphs drawn for the first time too): program "
          f"{forecast_counted['program']['first'] / 1e6:.3f} M, one label's text in the bare window "
          f"{forecast_counted['baseline']['first'] / 1e6:.3f} M")
    print(f"  Time (median of {args.repetitions}):")
    for where, medians in (("under Xvfb", forecast), ("offscreen, no X server", forecast_offscreen)):
        for cache in ("cold", "warm"):
            pick = medians[f"Forecast_from_change_event_to_five_lines_painted/{cache}"]
            label = medians[f"Baseline_label_text_to_painted/{cache}"]
            print(f"    {where}, {cache}: program {pick[0] / 1e3:.1f} us, one label's text in the bare window "
                  f"{label[0] / 1e3:.1f} us, ratio {pick[0] / label[0]:.2f}")

    rules = engine["Engine_all_96_combinations"]
    table = engine["Baseline_table_all_96_combinations"]
    print(f"\nThe engine, rules and phrases for all 96 combinations (median of {args.repetitions}):")
    print(f"  engine {rules[1]:.0f} ns, reading the same answers from a table {table[1]:.0f} ns, "
          f"ratio {rules[1] / table[1]:.1f}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
