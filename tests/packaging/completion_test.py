#!/usr/bin/env python3
"""Bash completion of mervik, as installed (`cmake --install --component mervik`) and
loaded by bash-completion on demand: the commands, options and --lang values that
`mervik --help` lists, and file names of the kind each argument takes.

completion_test.py MERVIK CMAKE BUILD_DIR"""
import os
import shlex
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from mervik_help import read_help  # noqa: E402

BASH_COMPLETION = "/usr/share/bash-completion/bash_completion"
failures = []


def words_of(line):
    """The words bash makes of a command line: split at blanks, and at "=" (one of
    COMP_WORDBREAKS) into the word before, "=" and the word after."""
    words = []
    for word in line.split(" "):
        if "=" in word:
            before, after = word.split("=", 1)
            words += [before, "=", after]
        else:
            words.append(word)
    return words


def complete(line, data_dir, cwd):
    """COMPREPLY for a command line, the cursor at its end."""
    words = words_of(line)
    script = f"""
        set -u
        XDG_DATA_DIRS={shlex.quote(data_dir)}
        source {BASH_COMPLETION}
        __load_completion mervik || {{ echo "no completion found for mervik" >&2; exit 3; }}
        spec=$(complete -p mervik)
        function=${{spec##*-F }}; function=${{function%% *}}
        COMP_WORDS=({" ".join(shlex.quote(w) for w in words)})
        COMP_CWORD=$((${{#COMP_WORDS[@]}} - 1))
        COMP_LINE={shlex.quote(line)}
        COMP_POINT=${{#COMP_LINE}}
        COMPREPLY=()
        "$function" mervik "${{COMP_WORDS[COMP_CWORD]}}" "${{COMP_WORDS[COMP_CWORD-1]}}"
        printf '%s\\n' "${{COMPREPLY[@]}}"
    """
    run = subprocess.run(["bash", "--norc", "--noprofile", "-c", script], cwd=cwd, capture_output=True, text=True,
                         timeout=60, env=dict(os.environ, HOME=cwd, BASH_COMPLETION_USER_DIR=cwd))
    if run.returncode != 0:
        failures.append(f"{line!r}: bash ended with {run.returncode}: {run.stderr}")
    return {line for line in run.stdout.splitlines() if line}


def expect(line, expected, data_dir, cwd):
    got = complete(line, data_dir, cwd)
    if got != set(expected):
        failures.append(f"{line!r}: completed {sorted(got)}, expected {sorted(expected)}")


def main():
    mervik, cmake, build = sys.argv[1:4]
    help = read_help(mervik)
    with tempfile.TemporaryDirectory() as prefix, tempfile.TemporaryDirectory() as cwd:
        install = subprocess.run([cmake, "--install", build, "--component", "mervik", "--prefix", prefix],
                                 capture_output=True, text=True)
        if install.returncode != 0:
            print("FAILED: cmake --install:", install.stdout, install.stderr)
            return 1
        data = os.path.join(prefix, "share")
        for name in ("a.DTS", "b.dts", "c.txt", "d.xml", "e.csv", "f.XML"):
            open(os.path.join(cwd, name), "w").close()
        os.mkdir(os.path.join(cwd, "sub"))
        dts, xml, csv, everything = {"a.DTS", "b.dts", "sub"}, {"d.xml", "f.XML", "sub"}, {"e.csv", "sub"}, \
            {"a.DTS", "b.dts", "c.txt", "d.xml", "e.csv", "f.XML", "sub"}

        # What --help lists.
        groups = {}
        for command in help.commands:
            first, *rest = command.split()
            groups.setdefault(first, set()).update(rest)
        expect("mervik ", groups, data, cwd)
        expect("mervik --", help.general, data, cwd)
        for group, subcommands in groups.items():
            if subcommands:
                expect(f"mervik {group} ", subcommands, data, cwd)
        for command, options in help.commands.items():
            expect(f"mervik {command} --", options | {"--help"}, data, cwd)
        expect("mervik check --lang ", help.languages, data, cwd)
        expect("mervik check --lang=", help.languages, data, cwd)
        expect("mervik --lang d", [lang for lang in help.languages if lang.startswith("d")], data, cwd)

        # File names of the kind each argument takes.
        cases = [
            ("check ", dts),
            ("check a.DTS --strict ", dts),
            ("--lang de config show ", dts),
            ("config new --empty ", dts),
            ("config merge a.DTS b.dts ", dts),
            ("config rewrite a.DTS b.dts ", set()),
            ("config diff --json a.DTS ", dts),
            ("audit export a.DTS ", xml),
            ("audit sales --csv ", csv),
            ("audit sales --csv e.csv ", dts),
            ("audit sales --csv=", csv),
            ("audit show a.DTS ", everything),
            ("check -- ", dts),
            ("frobnicate ", set()),  # not a command: nothing offered
        ]
        for line, expected in cases:
            expect("mervik " + line, expected, data, cwd)

    for failure in failures:
        print("FAILED:", failure)
    print(f"{len(help.commands)} commands checked")
    return 1 if failures else 0


sys.exit(main())
