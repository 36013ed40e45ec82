#!/usr/bin/env python3
"""The Debian package, made by `cpack -G DEB` from this build folder and never
installed into the system:

  package_test.py build    BUILD_DIR OUT_DIR  makes it (one mervik_*.deb in OUT_DIR)
  package_test.py lintian  SOURCE_DIR OUT_DIR  lintian: no error, every warning named in packaging/README.md
  package_test.py contents SOURCE_DIR OUT_DIR  control fields, and the files dpkg -x unpacks
  package_test.py launcher SOURCE_DIR OUT_DIR  Mervik_DTS of the unpacked tree starts the right program there
"""
import ctypes
import glob
import gzip
import os
import re
import signal
import subprocess
import sys
import tempfile
import time

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
    return condition


def run(args, **kwargs):
    result = subprocess.run(args, capture_output=True, text=True, timeout=kwargs.pop("timeout", 600), **kwargs)
    check(result.returncode == 0, f"{' '.join(args)} ended with {result.returncode}:\n{result.stdout}{result.stderr}")
    return result


def package(out_dir):
    debs = glob.glob(os.path.join(out_dir, "mervik_*.deb"))
    if len(debs) != 1:
        raise SystemExit(f"FAILED: expected one mervik_*.deb in {out_dir}, found {debs}")
    return debs[0]


def unpacked(deb):
    """A throw-away root with the package's files, as dpkg -x puts them."""
    root = tempfile.TemporaryDirectory(prefix="mervik-root-")
    run(["dpkg", "-x", deb, root.name])
    return root


def build(build_dir, out_dir):
    for old in glob.glob(os.path.join(out_dir, "mervik_*.deb")):
        os.remove(old)
    result = run(["cpack", "-G", "DEB", "-B", out_dir, "--config", os.path.join(build_dir, "CPackConfig.cmake")],
                 cwd=build_dir)
    print(result.stdout)
    if not failures:
        print("made", package(out_dir))


def lintian(source, out_dir):
    deb = package(out_dir)
    result = subprocess.run(["lintian", "--fail-on", "error", "--display-info", deb], capture_output=True, text=True,
                            timeout=900)
    print(result.stdout, result.stderr)
    tags = re.findall(r"^([EWIXP]): mervik[^:]*: ([a-z0-9][a-z0-9+.-]*)", result.stdout, re.M)
    errors = sorted({tag for kind, tag in tags if kind == "E"})
    check(result.returncode == 0 and not errors, f"lintian ended with {result.returncode}, errors: {errors}")
    with open(os.path.join(source, "packaging", "README.md"), encoding="utf-8") as f:
        notes = f.read()
    for tag in sorted({tag for kind, tag in tags if kind == "W"}):
        check(f"`{tag}`" in notes, f"lintian warns {tag}, which packaging/README.md does not explain")


def file_list(root):
    files = []
    for folder, dirs, names in os.walk(root):
        for name in names:
            files.append("/" + os.path.relpath(os.path.join(folder, name), root))
    return sorted(files)


def contents(source, out_dir):
    deb = package(out_dir)
    fields = {}
    for field in ("Package", "Version", "Architecture", "Depends", "Recommends", "Section", "Maintainer"):
        fields[field] = run(["dpkg-deb", "--field", deb, field]).stdout.strip()
    check(fields["Package"] == "mervik", f"package name {fields['Package']}")
    check(os.path.basename(deb) == f"mervik_{fields['Version']}_{fields['Architecture']}.deb",
          f"{os.path.basename(deb)} is not named after its version and architecture")
    depends = {re.split(r"[ (]", d.strip())[0] for d in fields["Depends"].split(",")}
    # Found from the binaries, and the Qt translations named by hand.
    for needed in ("libc6", "libstdc++6", "libqt6core6", "libqt6widgets6", "libqt6charts6", "libexpat1",
                   "qt6-translations-l10n"):
        check(needed in depends, f"Depends lacks {needed}: {fields['Depends']}")
    triggers = subprocess.run(["dpkg-deb", "--info", deb, "triggers"], capture_output=True, text=True).stdout
    for folder in ("/usr/share/mime/packages", "/usr/share/applications"):
        check(f"activate-noawait {folder}" in triggers, f"the package does not trigger {folder}: {triggers!r}")

    root = unpacked(deb)
    with root:
        with open(os.path.join(source, "packaging", "package-files.txt"), encoding="utf-8") as f:
            expected = sorted(line.strip() for line in f if line.strip() and not line.startswith("#"))
        got = file_list(root.name)
        missing, extra = sorted(set(expected) - set(got)), sorted(set(got) - set(expected))
        check(not missing and not extra, f"package files differ from packaging/package-files.txt: "
                                         f"missing {missing}, not listed {extra}")
        for path in got:
            full = root.name + path
            if path.startswith("/usr/bin/"):
                check(os.access(full, os.X_OK), f"{path} is not executable")
                kind = run(["file", "-b", full]).stdout
                check("not stripped" not in kind, f"{path} is not stripped: {kind}")
            if path.endswith(".gz"):
                with open(full, "rb") as f:
                    header = f.read(10)
                # gzip -9n: no name, no time stamp (the package is the same when rebuilt).
                check(header[3] & 0x08 == 0 and header[4:8] == b"\0\0\0\0", f"{path} carries a name or time stamp")
        changelog = gzip.open(root.name + "/usr/share/doc/mervik/changelog.gz", "rt").readline()
        check(changelog.startswith(f"mervik ({fields['Version']})"),
              f"the changelog's top entry {changelog.strip()!r} is not version {fields['Version']}")


def launcher(source, out_dir):
    deb = package(out_dir)
    # Orphans of this process come back to it: the program the launcher starts and
    # leaves can be seen, and waited for, here.
    PR_SET_CHILD_SUBREAPER = 36
    check(ctypes.CDLL(None, use_errno=True).prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0) == 0, "prctl failed")
    with unpacked(deb) as root, tempfile.TemporaryDirectory() as home:
        os.makedirs(os.path.join(home, "Mervik"))
        with open(os.path.join(home, "Mervik", "Configurator.conf"), "w") as f:
            f.write("[General]\nHotCont1=milk\n")  # no first-start question
        for file, program in ((os.path.join(source, "tests/data/audit/every_record.DTS"), "Mervik_audit"),
                              (os.path.join(source, "examples/C0000001.DTS"), "Mervik_Configurator")):
            picture = os.path.join(home, program + ".png")
            env = dict(os.environ, QT_QPA_PLATFORM="offscreen", XDG_CONFIG_HOME=home, XDG_RUNTIME_DIR=home,
                       MERVIK_SCREENSHOT=picture, LC_ALL="C.UTF-8")
            launch = subprocess.run([root + "/usr/bin/Mervik_DTS", file], env=env, timeout=60)
            check(launch.returncode == 0, f"Mervik_DTS {file} ended with {launch.returncode}")
            started = [pid for pid in map(int, filter(str.isdigit, os.listdir("/proc")))
                       if parent_of(pid) == os.getpid()]
            if not check(len(started) == 1, f"Mervik_DTS {file} started {len(started)} programs"):
                continue
            pid = started[0]
            exe = os.readlink(f"/proc/{pid}/exe")
            with open(f"/proc/{pid}/cmdline", "rb") as f:
                argv = f.read().split(b"\0")[:-1]
            check(exe == os.path.realpath(root + "/usr/bin/" + program),
                  f"Mervik_DTS {os.path.basename(file)} started {exe}, not {program} of the unpacked tree")
            check(argv[1:] == [file.encode()], f"{program} got the arguments {argv[1:]}")
            status = wait(pid, 120)
            check(status == 0, f"{program} ended with {status} (MERVIK_SCREENSHOT: 0 when its window was pictured)")
            check(os.path.exists(picture), f"{program} left no picture of its window")


def parent_of(pid):
    try:
        with open(f"/proc/{pid}/stat") as f:
            return int(f.read().rsplit(")", 1)[1].split()[1])
    except (OSError, IndexError, ValueError):
        return None


def wait(pid, seconds):
    """The exit status of a child, or None after ending it when it runs too long."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        done, status = os.waitpid(pid, os.WNOHANG)
        if done:
            return os.waitstatus_to_exitcode(status)
        time.sleep(0.1)
    os.kill(pid, signal.SIGKILL)
    os.waitpid(pid, 0)
    return None


def main():
    step, first, out_dir = sys.argv[1:4]
    {"build": build, "lintian": lintian, "contents": contents, "launcher": launcher}[step](first, out_dir)
    for failure in failures:
        print("FAILED:", failure)
    return 1 if failures else 0


sys.exit(main())
