#!/usr/bin/env python3
"""The manual pages: clean under `man --warnings` (groff -ww) and readable by man-db's
whatis parser; mervik(1) documents exactly the commands and options `mervik --help`
lists, the same exit statuses, and examples that use them.

man_pages_test.py MERVIK PAGE.1..."""
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from mervik_help import OPTION, read_help  # noqa: E402

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


def plain(roff):
    """A line of roff source as the reader sees its words."""
    text = re.sub(r"^\.[A-Za-z]+\s*", "", roff)
    text = re.sub(r"\\f(\[[A-Z]*\]|[A-Z])", "", text)
    text = text.replace("\\-", "-").replace("\\~", " ").replace("\\|", "").replace("\\&", "")
    return text.replace('"', "").strip()


def sections(source):
    """{section title: [source lines]} of a page."""
    result, current = {}, None
    for line in source.splitlines():
        if line.startswith(".SH "):
            current = plain(line[4:])
            result[current] = []
        elif current:
            result[current].append(line)
    return result


def tagged_paragraphs(lines):
    """The tags of the .TP paragraphs (the line after each .TP or .TQ)."""
    return [plain(lines[i + 1]) for i, line in enumerate(lines[:-1]) if line in (".TP", ".TQ")]


def render(page):
    env = dict(os.environ, LC_ALL="C.UTF-8", MANWIDTH="80", MAN_KEEP_FORMATTING="")
    run = subprocess.run(["man", "--warnings", "-E", "UTF-8", "-l", page], env=env, capture_output=True, text=True,
                         timeout=60)
    check(run.returncode == 0 and run.stdout.strip(), f"{page}: man ended with {run.returncode}")
    check(run.stderr == "", f"{page}: warnings from man --warnings:\n{run.stderr}")
    whatis = subprocess.run(["lexgrog", page], capture_output=True, text=True, timeout=60)
    check(whatis.returncode == 0 and " - " in whatis.stdout, f"{page}: no NAME line whatis can read: {whatis.stdout}")


def check_mervik_page(page, help):
    with open(page, encoding="utf-8") as f:
        parts = sections(f.read())
    for title in ("NAME", "SYNOPSIS", "DESCRIPTION", "COMMANDS", "OPTIONS", "EXIT STATUS", "EXAMPLES", "SEE ALSO"):
        check(title in parts, f"{page}: no section {title}")
    if failures:
        return

    # Each command a subsection headed by its usage, with a tagged paragraph per option.
    documented = {}
    lines = parts["COMMANDS"]
    starts = [i for i, line in enumerate(lines) if line.startswith(".SS ")] + [len(lines)]
    for start, end in zip(starts, starts[1:]):
        heading = plain(lines[start][4:])
        m = re.match(r"mervik((?: [a-z]+)+)", heading)
        check(m, f"{page}: subsection {heading!r} names no command")
        if not m:
            continue
        command = m.group(1).strip()
        synopsis = set(OPTION.findall(heading))
        described = {o for tag in tagged_paragraphs(lines[start + 1:end]) for o in OPTION.findall(tag)}
        check(synopsis == described, f"{page}: {command}: options in the heading {sorted(synopsis)}, "
                                     f"described {sorted(described)}")
        documented[command] = synopsis | described
    check(set(documented) == set(help.commands),
          f"{page}: documents the commands {sorted(documented)}, --help lists {sorted(help.commands)}")
    for command in set(documented) & set(help.commands):
        check(documented[command] == help.own_options(command),
              f"{page}: {command}: documents {sorted(documented[command])}, "
              f"--help lists {sorted(help.own_options(command))}")

    # The options every command takes, and the tool's own.
    general = {o for tag in tagged_paragraphs(parts["OPTIONS"]) for o in OPTION.findall(tag)}
    check(general == help.general, f"{page}: OPTIONS documents {sorted(general)}, --help {sorted(help.general)}")
    options_text = "\n".join(parts["OPTIONS"])
    check(help.languages, "mervik --help names no --lang values")
    for language in help.languages:
        check(f"\n.B {language}\n" in options_text, f"{page}: --lang {language} is not documented")

    # The exit statuses.
    statuses = set(re.findall(r"^\s+([0-9])\s+\S", help.text, re.M))
    described = {tag for tag in tagged_paragraphs(parts["EXIT STATUS"])}
    check(statuses and described == statuses, f"{page}: EXIT STATUS describes {sorted(described)}, "
                                              f"--help {sorted(statuses)}")

    # Every example runs a command --help lists, with options it takes.
    examples = [plain(line) for line in parts["EXAMPLES"] if plain(line).startswith("mervik ")]
    check(len(examples) >= len(help.commands) // 2, f"{page}: only {len(examples)} examples")
    for example in examples:
        words = example.split()[1:]
        command = next((c for c in sorted(help.commands, key=len, reverse=True)
                        if words[:len(c.split())] == c.split()), None)
        check(command, f"{page}: example {example!r} runs no command of --help")
        if command:
            unknown = set(OPTION.findall(example)) - help.commands[command] - help.general
            check(not unknown, f"{page}: example {example!r} uses {sorted(unknown)}, not options of {command}")


def main():
    mervik, pages = sys.argv[1], sys.argv[2:]
    help = read_help(mervik)
    check(pages, "no manual pages given")
    for page in pages:
        render(page)
        if os.path.basename(page) == "mervik.1":
            check_mervik_page(page, help)
    check(any(os.path.basename(p) == "mervik.1" for p in pages), "mervik.1 is not among the pages")
    for failure in failures:
        print("FAILED:", failure)
    print(f"{len(pages)} manual pages checked")
    return 1 if failures else 0


sys.exit(main())
