#!/usr/bin/env python3
"""Draws the fourteen built-in ink textures ("指纹", fingerprint ridges) as 256 x 256
24-bit BMP files 101.bmp to 114.bmp into rc/Simulation/. Dark pixels take ink, light
ones leave the paper bare. Needs no imaging library."""
import math
import os
import random
import struct

SIZE = 256


def bmp_bytes(grey):
    row_bytes = SIZE * 3
    pad = (4 - row_bytes % 4) % 4
    data = bytearray()
    for y in range(SIZE - 1, -1, -1):  # bottom-up rows
        for x in range(SIZE):
            v = grey[y][x]
            data += bytes((v, v, v))
        data += b'\x00' * pad
    header = struct.pack('<2sIHHI', b'BM', 54 + len(data), 0, 0, 54)
    info = struct.pack('<IiiHHIIiiII', 40, SIZE, SIZE, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    return header + info + bytes(data)


def texture(number):
    rnd = random.Random(number)
    cx = SIZE * rnd.uniform(0.3, 0.7)
    cy = SIZE * rnd.uniform(0.3, 0.7)
    period = rnd.uniform(4.0, 6.0)
    stretch = rnd.uniform(0.7, 1.3)
    swirl = rnd.uniform(-0.08, 0.08)
    wobble = [(rnd.uniform(0.02, 0.09), rnd.uniform(0, 2 * math.pi), rnd.randint(2, 5)) for _ in range(3)]
    grey = []
    for y in range(SIZE):
        row = []
        for x in range(SIZE):
            dx = (x - cx) * stretch
            dy = y - cy
            r = math.hypot(dx, dy)
            a = math.atan2(dy, dx) + swirl * r / 10
            for amp, phase, k in wobble:
                r += amp * period * 4 * math.sin(k * a + phase)
            ridge = 0.5 + 0.5 * math.cos(2 * math.pi * r / period)
            # Worn spots where the ridge breaks.
            if rnd.random() < 0.03:
                ridge = 1.0
            row.append(40 if ridge < 0.8 else 235)
        grey.append(row)
    return bmp_bytes(grey)


if __name__ == '__main__':
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'rc', 'Simulation')
    os.makedirs(out, exist_ok=True)
    for number in range(101, 115):
        with open(os.path.join(out, '%d.bmp' % number), 'wb') as f:
            f.write(texture(number))
