"""What `mervik --help` lists, in English: the commands and the options of each."""
import os
import re
import subprocess

OPTION = re.compile(r"--[a-z][a-z-]*")
# "  mervik config show [--lang ru|en|de|fr] [--json] FILE": the command's words are the
# lower-case words after "mervik", its options those its usage form names.
COMMAND_LINE = re.compile(r"^\s*mervik((?: [a-z]+)+)(?: (.*))?$")


class Help:
    def __init__(self, text):
        self.text = text
        self.commands = {}  # "config show" -> {"--lang", "--json", ...}
        for line in text.splitlines():
            m = COMMAND_LINE.match(line)
            if m:
                self.commands[m.group(1).strip()] = set(OPTION.findall(m.group(2) or ""))
        if not self.commands:
            raise AssertionError("mervik --help lists no commands:\n" + text)
        every = set.intersection(*self.commands.values())
        specific = set.union(*self.commands.values()) - every
        # Options of the tool itself (--help, --version) and those every command takes.
        self.general = set(OPTION.findall(text)) - specific
        m = re.search(r"--lang ([a-z]{2}(?:\|[a-z]{2})+)", text)
        self.languages = m.group(1).split("|") if m else []

    def own_options(self, command):
        """The options of one command besides those every command takes."""
        return self.commands[command] - self.general


def read_help(mervik):
    env = dict(os.environ, LC_ALL="C.UTF-8", LANG="C.UTF-8")
    run = subprocess.run([mervik, "--help", "--lang", "en"], env=env, capture_output=True, text=True, timeout=60)
    if run.returncode != 0:
        raise AssertionError(f"mervik --help --lang en ended with {run.returncode}:\n{run.stderr}")
    return Help(run.stdout)
