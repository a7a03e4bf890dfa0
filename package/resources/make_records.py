#!/usr/bin/env python3
"""Writes the package's PACKAGEINFO.bin and PACKAGEOPTIONS.bin (layouts in vcl/PackageInfo.h).

Run it from this folder after changing the values below, and commit the two files.
"""
import struct

PACKAGE_KIND = 1
DESIGN_ONLY, RUN_ONLY, NEVER_BUILD = 1, 2, 4
MAIN_UNIT, PACKAGE_UNIT = 1, 2

REQUIRES = ["vcl30"]
CONTAINS = [("datepanels", MAIN_UNIT | PACKAGE_UNIT), ("Calpnl", 0), ("SysInit", 0)]

SWITCHES_ON = "ACDGHIJLNOPVXZ"
IMAGE_BASE = 4194304
ALIASES = "Messages=Windows;SysUtils=System"


def code(name):
    """Low byte of the 32-bit FNV-1a hash of the name in upper case."""
    h = 2166136261
    for b in name.upper().encode():
        h = ((h ^ b) * 16777619) & 0xFFFFFFFF
    return h & 0xFF


def name(text):
    return bytes([len(text)]) + text.encode()


info = b"VPKI" + bytes([1, PACKAGE_KIND, DESIGN_ONLY, len(REQUIRES)])
info += b"".join(bytes([code(p)]) + name(p) for p in REQUIRES)
info += bytes([len(CONTAINS)])
info += b"".join(bytes([code(u), flags]) + name(u) for u, flags in CONTAINS)

options = bytes([48]) + bytes(1 if chr(ord("A") + i) in SWITCHES_ON else 0 for i in range(26))
options += struct.pack("<I", IMAGE_BASE) + name(ALIASES)

with open("PACKAGEINFO.bin", "wb") as f:
    f.write(info)
with open("PACKAGEOPTIONS.bin", "wb") as f:
    f.write(options)
