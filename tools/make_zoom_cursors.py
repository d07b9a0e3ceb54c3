#!/usr/bin/env python3
"""Draws the two zoom cursors of the document view (a magnifier with a plus or a minus
sign) as 32 x 32 RGBA PNG files into rc/cursor/. Needs no imaging library."""
import math
import os
import struct
import zlib

SIZE = 32


def png_bytes(pixels):
    rows = b''.join(b'\x00' + bytes(v for px in row for v in px) for row in pixels)
    def chunk(tag, data):
        return (struct.pack('>I', len(data)) + tag + data
                + struct.pack('>I', zlib.crc32(tag + data) & 0xffffffff))
    header = struct.pack('>IIBBBBB', SIZE, SIZE, 8, 6, 0, 0, 0)
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header)
            + chunk(b'IDAT', zlib.compress(rows, 9)) + chunk(b'IEND', b''))


def magnifier(plus):
    cx, cy, r = 12.5, 12.5, 9.0
    pixels = []
    for y in range(SIZE):
        row = []
        for x in range(SIZE):
            px, py = x + 0.5, y + 0.5
            d = math.hypot(px - cx, py - cy)
            colour = (0, 0, 0, 0)
            if d < r - 1.5:
                colour = (255, 255, 255, 220)      # lens
            if abs(d - r) <= 1.5:
                colour = (0, 0, 0, 255)            # rim
            # Handle from the lower right of the rim outwards.
            t = ((px - cx) + (py - cy)) / math.sqrt(2)
            n = abs((px - cx) - (py - cy)) / math.sqrt(2)
            if r + 1 <= t <= r + 11 and n <= 2.2:
                colour = (60, 60, 60, 255)
            # The sign inside the lens.
            horizontal = abs(py - cy) <= 1.2 and abs(px - cx) <= 5
            vertical = abs(px - cx) <= 1.2 and abs(py - cy) <= 5
            if horizontal or (plus and vertical):
                colour = (0, 0, 0, 255)
            row.append(colour)
        pixels.append(row)
    return png_bytes(pixels)


if __name__ == '__main__':
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'rc', 'cursor')
    os.makedirs(out, exist_ok=True)
    with open(os.path.join(out, 'zoomcurso.png'), 'wb') as f:
        f.write(magnifier(True))
    with open(os.path.join(out, 'ZooInCursor.png'), 'wb') as f:
        f.write(magnifier(False))
