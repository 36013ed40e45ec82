#!/usr/bin/env python3
"""The AppStream metadata of the desktop programs: valid by `appstreamcli validate`,
and true to what it describes: the desktop entry it launches, the MIME type and
program it provides, and the size of each screenshot, one of the user guide's pictures
(docs/pictures/).

appstream_test.py SOURCE_DIR BIN_DIR METAINFO_DIR"""
import glob
import os
import struct
import subprocess
import sys
import xml.etree.ElementTree as ET

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


def png_size(path):
    with open(path, "rb") as f:
        header = f.read(24)
    check(header[:8] == b"\x89PNG\r\n\x1a\n", f"{path} is no PNG file")
    return struct.unpack(">II", header[16:24])


def desktop_categories(path):
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.startswith("Categories="):
                return {c for c in line.strip().split("=", 1)[1].split(";") if c}
    return set()


def main():
    source, bin_dir, metainfo_dir = sys.argv[1:4]
    files = sorted(glob.glob(os.path.join(metainfo_dir, "*.metainfo.xml")))
    launched = set()
    mime = ET.parse(os.path.join(source, "resources", "mervik-eva-dts.xml")).getroot()
    mime_types = {t.get("type") for t in mime.iter("{http://www.freedesktop.org/standards/shared-mime-info}mime-type")}
    for path in files:
        run = subprocess.run(["appstreamcli", "validate", "--no-net", path], capture_output=True, text=True,
                             timeout=120)
        check(run.returncode == 0, f"{path}: appstreamcli validate ended with {run.returncode}:\n{run.stdout}"
                                   f"{run.stderr}")
        root = ET.parse(path).getroot()
        check(os.path.basename(path) == root.findtext("id") + ".metainfo.xml", f"{path}: not named after its id")

        launched.add(root.findtext("launchable[@type='desktop-id']"))
        desktop = os.path.join(source, "resources", root.findtext("launchable[@type='desktop-id']"))
        check(os.path.exists(desktop), f"{path}: launches {desktop}, which does not exist")
        if os.path.exists(desktop):
            categories = {c.text for c in root.iter("category")}
            check(categories and categories <= desktop_categories(desktop),
                  f"{path}: categories {categories} are not those of {desktop}")
        for media in root.iter("mediatype"):
            check(media.text in mime_types, f"{path}: provides {media.text}, not a type of mervik-eva-dts.xml")
        check(list(root.iter("mediatype")), f"{path}: provides no MIME type")
        for binary in root.iter("binary"):
            check(os.access(os.path.join(bin_dir, binary.text), os.X_OK), f"{path}: no program {binary.text}")

        images = list(root.iter("image"))
        check(images, f"{path}: no screenshot")
        for image in images:
            picture = os.path.join(source, "docs", "pictures", image.text.rsplit("/", 1)[-1])
            check(os.path.exists(picture), f"{path}: screenshot {picture} is missing")
            if os.path.exists(picture):
                size = png_size(picture)
                check(size == (int(image.get("width")), int(image.get("height"))),
                      f"{path}: {picture} is {size[0]}x{size[1]}, the metadata says "
                      f"{image.get('width')}x{image.get('height')}")
    # Every program of the menus has its metadata; the launcher, kept out of them, none.
    for desktop in glob.glob(os.path.join(source, "resources", "*.desktop")):
        with open(desktop, encoding="utf-8") as f:
            shown = "\nNoDisplay=true\n" not in f.read()
        name = os.path.basename(desktop)
        check(shown == (name in launched), f"{name}: {'no' if shown else 'a'} metainfo file launches it")
    for failure in failures:
        print("FAILED:", failure)
    print(f"{len(files)} metainfo files checked")
    return 1 if failures else 0


sys.exit(main())
