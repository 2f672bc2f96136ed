#!/usr/bin/env python3
"""Writes a zip of a folder's files that is the same, byte for byte, on
every machine that builds the same files:

    write_zip.py ZIP TOP FOLDER

Each file under FOLDER goes into ZIP under TOP/, in the order of their
names, with one time for all: SOURCE_DATE_EPOCH when it is set (a release
sets it to the last commit's), else the newest file's, so that neither the
build's clock nor the zone it runs in reaches the zip. Modes are 644, or
755 for a program, whatever the umask was. No folder entries, no extra
fields, no owner.
"""
import os
import sys
import time
import zipfile

# The earliest time a zip can hold.
ZIP_EPOCH = 315532800  # 1980-01-01 00:00:00 UTC


def files_of(folder):
    found = []
    for d, dirs, names in os.walk(folder):
        found += [os.path.relpath(os.path.join(d, n), folder).replace(os.sep, "/") for n in names]
    return sorted(found)


def the_time(folder, names):
    epoch = os.environ.get("SOURCE_DATE_EPOCH")
    if epoch:
        seconds = int(epoch)
    else:
        seconds = max((int(os.stat(os.path.join(folder, n)).st_mtime) for n in names), default=0)
    return time.gmtime(max(seconds, ZIP_EPOCH))[:6]


def main(zip_path, top, folder):
    names = files_of(folder)
    when = the_time(folder, names)
    partial = zip_path + ".part"
    with zipfile.ZipFile(partial, "w") as z:
        for name in names:
            path = os.path.join(folder, name)
            entry = zipfile.ZipInfo(f"{top}/{name}", date_time=when)
            entry.create_system = 3  # Unix, so that the modes below are read
            mode = 0o755 if os.stat(path).st_mode & 0o100 else 0o644
            entry.external_attr = (0o100000 | mode) << 16
            entry.compress_type = zipfile.ZIP_DEFLATED
            with open(path, "rb") as f:
                z.writestr(entry, f.read(), compresslevel=9)
    os.replace(partial, zip_path)


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__.strip().splitlines()[3].strip())
    main(*sys.argv[1:])
