"""Prints the folder, relative to the prefix given, where this Python finds installed modules.

Debian's Python looks in lib/python3/dist-packages under /usr and in lib/python3.X/dist-packages
under /usr/local (its deb_system and posix_local layouts); any other prefix gets the standard
layout, found there through PYTHONPATH.
"""
import os
import sys
import sysconfig

prefix = os.path.normpath(sys.argv[1])
path = sysconfig.get_path("platlib", "posix_prefix", vars={"base": prefix, "platbase": prefix})
for scheme in ("deb_system", "posix_local"):
    if scheme in sysconfig.get_scheme_names():
        own = sysconfig.get_path("platlib", scheme)
        if os.path.commonpath([own, prefix]) == prefix:
            path = own
            break
print(os.path.relpath(path, prefix))
