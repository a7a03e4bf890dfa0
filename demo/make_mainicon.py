#!/usr/bin/env python3
"""Writes MainIcon.ico: the demo's 32 x 32 icon in 16 colours, a calendar leaf."""
import struct
import sys

# The standard 16-colour palette as (red, green, blue).
PALETTE = [(0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128),
           (0, 128, 128), (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0),
           (255, 255, 0), (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255)]
BLACK, GREY, SILVER, RED, BLUE, WHITE = 0, 8, 7, 9, 12, 15
CLEAR = None
SIZE = 32


def leaf():
    px = [[CLEAR] * SIZE for _ in range(SIZE)]

    def fill(x0, y0, x1, y1, colour):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                px[y][x] = colour

    fill(4, 5, 29, 30, GREY)     # shadow
    fill(2, 3, 27, 28, BLACK)    # outline
    fill(3, 4, 26, 10, RED)      # month band
    fill(3, 11, 26, 27, WHITE)   # page
    for x in (8, 20):            # binder rings
        fill(x, 1, x + 2, 5, SILVER)
        fill(x + 1, 2, x + 1, 4, BLACK)
    # Four weeks of seven days as 2 x 2 dots; Sundays red, one day selected in blue.
    for row in range(4):
        for col in range(7):
            x, y = 5 + col * 3, 13 + row * 4
            colour = RED if col == 6 else GREY
            if (row, col) == (2, 3):
                fill(x - 1, y - 1, x + 2, y + 2, BLUE)
            else:
                fill(x, y, x + 1, y + 1, colour)
    return px


def ico(px):
    xor = b""
    mask = b""
    for row in reversed(px):  # bottom row first
        line = bytearray()
        for x in range(0, SIZE, 2):
            hi, lo = (row[x] or 0), (row[x + 1] or 0)
            line.append(hi << 4 | lo)
        xor += bytes(line)
        bits = 0
        for x in range(SIZE):
            bits = bits << 1 | (1 if row[x] is CLEAR else 0)
        mask += struct.pack(">I", bits)
    palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in PALETTE)
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE * 2, 1, 4, 0, len(xor) + len(mask),
                         0, 0, 16, 0)
    image = header + palette + xor + mask
    directory = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", SIZE, SIZE, 16, 0, 1, 4, len(image), 6 + 16)
    return directory + entry + image


if __name__ == "__main__":
    out = sys.argv[1] if len(sys.argv) > 1 else "MainIcon.ico"
    with open(out, "wb") as f:
        f.write(ico(leaf()))
