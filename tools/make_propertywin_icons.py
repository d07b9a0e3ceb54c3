#!/usr/bin/env python3
"""Draws the node icons and branch pictures of the property window's element tree as
32 x 32 RGBA PNG files into rc/propertyWin/. Shapes are tested at 4 x 4 samples per
pixel for soft edges. Needs no imaging library."""
import math
import os
import struct
import zlib

SIZE = 32
SUB = 4
RED = (220, 30, 30)
BLUE = (0, 110, 230)
GREY = (110, 110, 110)


def png_bytes(pixels):
    rows = b''.join(b'\x00' + bytes(v for px in row for v in px) for row in pixels)

    def chunk(tag, data):
        return (struct.pack('>I', len(data)) + tag + data
                + struct.pack('>I', zlib.crc32(tag + data) & 0xffffffff))
    header = struct.pack('>IIBBBBB', SIZE, SIZE, 8, 6, 0, 0, 0)
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header)
            + chunk(b'IDAT', zlib.compress(rows, 9)) + chunk(b'IEND', b''))


def render(layers):
    """layers: list of (colour, inside(x, y) -> bool), later layers on top."""
    pixels = []
    for y in range(SIZE):
        row = []
        for x in range(SIZE):
            r = g = b = a = 0.0
            for colour, inside in layers:
                hits = 0
                for sy in range(SUB):
                    for sx in range(SUB):
                        if inside(x + (sx + 0.5) / SUB, y + (sy + 0.5) / SUB):
                            hits += 1
                cov = hits / (SUB * SUB)
                if cov == 0:
                    continue
                # Source over.
                na = cov + a * (1 - cov)
                r = (colour[0] * cov + r * a * (1 - cov)) / na
                g = (colour[1] * cov + g * a * (1 - cov)) / na
                b = (colour[2] * cov + b * a * (1 - cov)) / na
                a = na
            row.append((int(r + 0.5), int(g + 0.5), int(b + 0.5), int(a * 255 + 0.5)))
        pixels.append(row)
    return png_bytes(pixels)


def seg_dist(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - ax - t * dx, py - ay - t * dy)


def line(ax, ay, bx, by, w):
    return lambda x, y: seg_dist(x, y, ax, ay, bx, by) <= w / 2


def polyline(points, w, closed=False):
    segs = list(zip(points, points[1:] + (points[:1] if closed else [])))
    return lambda x, y: any(seg_dist(x, y, a[0], a[1], b[0], b[1]) <= w / 2 for a, b in segs)


def ring(cx, cy, r, w):
    return lambda x, y: abs(math.hypot(x - cx, y - cy) - r) <= w / 2


def disc(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) <= r


def rect_outline(x0, y0, x1, y1, w):
    return polyline([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], w, closed=True)


def inside_polygon(points):
    def test(x, y):
        inside = False
        n = len(points)
        for i in range(n):
            ax, ay = points[i]
            bx, by = points[(i + 1) % n]
            if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
                inside = not inside
        return inside
    return test


def star_points(cx, cy, ro, ri):
    pts = []
    for i in range(10):
        r = ro if i % 2 == 0 else ri
        a = -math.pi / 2 + i * math.pi / 5
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def union(*tests):
    return lambda x, y: any(t(x, y) for t in tests)


# 3 x 5 digit cells for the text run numbers.
DIGITS = {
    '1': ['.#.', '##.', '.#.', '.#.', '###'],
    '2': ['##.', '..#', '.#.', '#..', '###'],
    '3': ['##.', '..#', '.#.', '..#', '##.'],
    '4': ['#.#', '#.#', '###', '..#', '..#'],
}


def digit(ch, x0, y0, cell):
    rows = DIGITS[ch]

    def test(x, y):
        c = int((x - x0) // cell)
        r = int((y - y0) // cell)
        return 0 <= r < 5 and 0 <= c < 3 and rows[r][c] == '#'
    return test


def letter_t(x0, y0, x1, y1, w):
    cx = (x0 + x1) / 2
    return union(line(x0, y0, x1, y0, w), line(cx, y0, cx, y1, w))


ICONS = {
    'nameSeal.png': [(RED, rect_outline(5, 5, 27, 27, 2.5)),
                     (RED, line(12, 10, 12, 22, 3)), (RED, line(20, 10, 20, 22, 3))],
    'TrianglSeal.png': [(RED, polyline([(16, 4), (28, 26), (4, 26)], 2.5, closed=True)),
                        (RED, disc(16, 18, 3))],
    'lengSeal.png': [(RED, polyline([(16, 3), (29, 16), (16, 29), (3, 16)], 2.5, closed=True)),
                     (RED, disc(16, 16, 3))],
    'FangSeal.png': [(RED, rect_outline(4, 4, 28, 28, 2.5)), (RED, rect_outline(9, 9, 23, 23, 1.2))],
    'yuanSeal.png': [(RED, ring(16, 16, 12.5, 2.5)),
                     (RED, inside_polygon(star_points(16, 16, 7, 2.8)))],
    'shuiPingXian.png': [(RED, line(4, 16, 28, 16, 3))],
    'chuixian.png': [(RED, line(16, 4, 16, 28, 3))],
    'xiexian.png': [(RED, line(5, 27, 27, 5, 3))],
    'arc.png': [(RED, lambda x, y: abs(math.hypot(x - 16, y - 20) - 12) <= 1.5 and y <= 20)],
    'WenZi.png': [(RED, letter_t(7, 7, 25, 26, 3.5))],
    'image.png': [(RED, inside_polygon(star_points(16, 17, 13, 5.2)))],
    'table.png': [(BLUE, rect_outline(4, 6, 28, 26, 2)), (BLUE, line(4, 12.7, 28, 12.7, 1.2)),
                  (BLUE, line(4, 19.3, 28, 19.3, 1.2)), (BLUE, line(12, 6, 12, 26, 1.2)),
                  (BLUE, line(20, 6, 20, 26, 1.2))],
    'kuang.png': [(BLUE, rect_outline(5, 5, 27, 27, 3))],
    'zhuanlun.png': [(BLUE, ring(16, 16, 12, 1.8)), (BLUE, ring(16, 16, 7, 1.8)),
                     (BLUE, union(*[line(16 + 7 * math.cos(a), 16 + 7 * math.sin(a),
                                         16 + 12 * math.cos(a), 16 + 12 * math.sin(a), 1.5)
                                    for a in [i * math.pi / 4 for i in range(8)]]))],
    'wenxian.png': [(BLUE, lambda x, y, k=k: abs(y - (9 + 7 * k) - 2.5 * math.sin(x / 3.0)) <= 1.0
                     and 4 <= x <= 28) for k in range(3)],
    'bianma.png': [(GREY, union(*[line(x, 7, x, 25, w) for x, w in
                                  [(6, 1.5), (9, 2.5), (12.5, 1), (15, 2), (18.5, 3), (22, 1),
                                   (24.5, 2), (27, 1.2)]]))],
}
for n in '1234':
    ICONS['T%s.png' % n] = [(BLUE, letter_t(4, 7, 18, 26, 3.5)),
                            (RED, digit(n, 20, 14, 2.6))]

# Branch pictures of the tree, stretched over each branch cell.
ICONS.update({
    'vline.png': [(GREY, line(16, -1, 16, 33, 1.5))],
    'more.png': [(GREY, line(16, -1, 16, 33, 1.5)), (GREY, line(16, 16, 33, 16, 1.5))],
    'end.png': [(GREY, line(16, -1, 16, 16, 1.5)), (GREY, line(16, 16, 33, 16, 1.5))],
    'close.png': [(GREY, rect_outline(8, 8, 24, 24, 1.5)), (GREY, line(11.5, 16, 20.5, 16, 2)),
                  (GREY, line(16, 11.5, 16, 20.5, 2))],
    'open.png': [(GREY, rect_outline(8, 8, 24, 24, 1.5)), (GREY, line(11.5, 16, 20.5, 16, 2))],
})

if __name__ == '__main__':
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'rc', 'propertyWin')
    os.makedirs(out, exist_ok=True)
    for name, layers in sorted(ICONS.items()):
        with open(os.path.join(out, name), 'wb') as f:
            f.write(render(layers))
