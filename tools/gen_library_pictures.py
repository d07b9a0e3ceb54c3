#!/usr/bin/env python3
"""Draws the built-in pictures of the application shell into rc/:
rc/toolpane/*.png  - the 22 x 22 icons of the drawing-item tool bar (RGBA PNG);
rc/icon/2000-2047.gif and 3000-3047.gif - the emblem library, thumbnails and the large
    pictures that go into a seal (8-bit palette BMP data under ".gif" names, as stored).
Run from the repository root: python3 tools/gen_library_pictures.py"""
import math, os, random, struct, zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..')

def png(path, w, h, rgba):
    raw = b''.join(b'\0' + bytes(rgba[y * w * 4:(y + 1) * w * 4]) for y in range(h))
    def chunk(t, d):
        return struct.pack('>I', len(d)) + t + d + struct.pack('>I', zlib.crc32(t + d) & 0xffffffff)
    data = b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, 8, 6, 0, 0, 0)) \
        + chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b'')
    open(path, 'wb').write(data)

def bmp8(path, w, h, pix, palette):
    stride = (w + 3) & ~3
    rows = b''.join(bytes(pix[y * w:(y + 1) * w]) + b'\0' * (stride - w) for y in reversed(range(h)))
    pal = b''.join(bytes((b, g, r, 0)) for (r, g, b) in palette) + b'\0' * 4 * (256 - len(palette))
    off = 14 + 40 + 1024
    head = b'BM' + struct.pack('<IHHI', off + len(rows), 0, 0, off)
    info = struct.pack('<IiiHHIIiiII', 40, w, h, 1, 8, 0, len(rows), 2835, 2835, 256, 0)
    open(path, 'wb').write(head + info + pal + rows)

# ---- shapes: functions (x, y) in [-1, 1]^2 -> inside?
def star_inside(n, ro, ri, rot=-math.pi / 2):
    def f(x, y):
        rho = math.hypot(x, y)
        if rho > ro:
            return False
        if rho < ri * math.cos(math.pi / n):
            return True
        a = (math.atan2(y, x) - rot) % (2 * math.pi)
        seg = 2 * math.pi / n
        k = int(a // seg)
        t = a - k * seg
        # inside the triangle outer(0) - inner(seg/2) - outer(seg) around the centre
        if t > seg / 2:
            t = seg - t
        ox, oy = ro, 0.0
        ix, iy = ri * math.cos(seg / 2), ri * math.sin(seg / 2)
        px, py = rho * math.cos(t), rho * math.sin(t)
        return (ix - ox) * (py - oy) - (iy - oy) * (px - ox) >= 0
    return f

def polygon_inside(n, r, rot=-math.pi / 2):
    return star_inside(n, r, r * math.cos(math.pi / n), rot)

def ring(r0, r1):
    return lambda x, y: r0 <= math.hypot(x, y) <= r1

def disc(r, cx=0.0, cy=0.0):
    return lambda x, y: math.hypot(x - cx, y - cy) <= r

def flower(petals, r):
    def f(x, y):
        rho = math.hypot(x, y)
        a = math.atan2(y, x)
        return rho <= r * (0.55 + 0.45 * abs(math.cos(petals * a / 2)))
    return f

def cross(wd):
    return lambda x, y: (abs(x) <= wd and abs(y) <= 0.85) or (abs(y) <= wd and abs(x) <= 0.85)

def square(r, rot=0.0):
    c, s = math.cos(rot), math.sin(rot)
    return lambda x, y: abs(c * x + s * y) <= r and abs(-s * x + c * y) <= r

def union(*fs):
    return lambda x, y: any(f(x, y) for f in fs)

def minus(a, b):
    return lambda x, y: a(x, y) and not b(x, y)

def emblem_designs():
    d = []
    for n in (5, 6, 7, 8, 9, 10, 12, 16):
        d.append(star_inside(n, 0.95, 0.38))
    for n in (5, 6, 8, 12):
        d.append(union(ring(0.82, 0.95), star_inside(n, 0.7, 0.28)))
    for n in (3, 4, 5, 6, 8):
        d.append(polygon_inside(n, 0.92))
    for n in (3, 4, 5, 6):
        d.append(minus(polygon_inside(n, 0.92), polygon_inside(n, 0.7)))
    for p in (4, 5, 6, 8, 10, 12):
        d.append(flower(p, 0.95))
    for p in (5, 6, 8):
        d.append(minus(flower(p, 0.95), disc(0.22)))
    d.append(cross(0.22))
    d.append(union(ring(0.8, 0.95), cross(0.16)))
    d.append(square(0.66, math.pi / 4))
    d.append(minus(square(0.66, math.pi / 4), square(0.42, math.pi / 4)))
    d.append(union(ring(0.82, 0.95), ring(0.45, 0.6), disc(0.18)))
    d.append(union(disc(0.3), *[disc(0.18, 0.65 * math.cos(k * math.pi / 3), 0.65 * math.sin(k * math.pi / 3)) for k in range(6)]))
    d.append(union(disc(0.25), *[disc(0.14, 0.7 * math.cos(k * math.pi / 4), 0.7 * math.sin(k * math.pi / 4)) for k in range(8)]))
    d.append(minus(disc(0.95), star_inside(5, 0.8, 0.32)))
    d.append(minus(disc(0.95), cross(0.2)))
    d.append(union(square(0.4), ring(0.75, 0.95)))
    d.append(union(star_inside(4, 0.95, 0.2), star_inside(4, 0.6, 0.15, -math.pi / 4)))
    d.append(star_inside(6, 0.95, 0.5))
    d.append(minus(star_inside(8, 0.95, 0.6), disc(0.3)))
    d.append(union(ring(0.86, 0.95), ring(0.66, 0.74), star_inside(5, 0.55, 0.22)))
    d.append(lambda x, y: abs(x) + abs(y) <= 0.95 and not (abs(x) + abs(y) <= 0.6) or math.hypot(x, y) <= 0.25)
    d.append(lambda x, y: math.hypot(x, y) <= 0.95 and (int((math.atan2(y, x) + math.pi) / (math.pi / 6)) % 2 == 0))
    d.append(lambda x, y: math.hypot(x, y) <= 0.95 and abs(y) <= 0.95 * 0.5 and not math.hypot(x, y) <= 0.2)
    d.append(star_inside(5, 0.95, 0.5, math.pi / 2))
    return d[:48]

def render(fn, size, ss):
    pix = []
    for y in range(size):
        for x in range(size):
            hits = 0
            for sy in range(ss):
                for sx in range(ss):
                    u = ((x + (sx + 0.5) / ss) / size) * 2 - 1
                    v = ((y + (sy + 0.5) / ss) / size) * 2 - 1
                    hits += 1 if fn(u, v) else 0
            pix.append(255 - (255 * hits) // (ss * ss))
    return pix

def emblems():
    out = os.path.join(ROOT, 'rc', 'icon')
    os.makedirs(out, exist_ok=True)
    grey = [(i, i, i) for i in range(256)]
    designs = emblem_designs()
    assert len(designs) == 48, len(designs)
    for r, fn in enumerate(designs):
        bmp8(os.path.join(out, '%d.gif' % (2000 + r)), 48, 48, render(fn, 48, 2), grey)
        bmp8(os.path.join(out, '%d.gif' % (3000 + r)), 160, 160, render(fn, 160, 1), grey)

# ---- tool icons on 22 x 22, drawn with a few primitives
class Canvas:
    def __init__(self, n=22):
        self.n = n
        self.a = [0.0] * (n * n)
    def plot(self, fn, ss=4):
        n = self.n
        for y in range(n):
            for x in range(n):
                h = 0
                for sy in range(ss):
                    for sx in range(ss):
                        h += fn(x + (sx + 0.5) / ss, y + (sy + 0.5) / ss)
                self.a[y * n + x] = max(self.a[y * n + x], h / (ss * ss))
    def rgba(self, colour):
        out = []
        for v in self.a:
            out += [colour[0], colour[1], colour[2], int(255 * min(1.0, v))]
        return out

def seg(x0, y0, x1, y1, w):
    def f(x, y):
        dx, dy = x1 - x0, y1 - y0
        t = max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / (dx * dx + dy * dy)))
        return 1 if math.hypot(x - x0 - t * dx, y - y0 - t * dy) <= w / 2 else 0
    return f

def outline(fn_in, fn_out):
    return lambda x, y: 1 if fn_out(x, y) and not fn_in(x, y) else 0

def poly_outline(pts, w):
    fs = [seg(*pts[i], *pts[(i + 1) % len(pts)], w) for i in range(len(pts))]
    return lambda x, y: 1 if any(f(x, y) for f in fs) else 0

def tool_icons():
    out = os.path.join(ROOT, 'rc', 'toolpane')
    os.makedirs(out, exist_ok=True)
    ink = (200, 20, 20)
    def star_pts(n, ro, ri, cx=11, cy=11.5):
        p = []
        for k in range(2 * n):
            r = ro if k % 2 == 0 else ri
            a = -math.pi / 2 + k * math.pi / n
            p.append((cx + r * math.cos(a), cy + r * math.sin(a)))
        return p
    def ellipse(rx, ry, w):
        return lambda x, y: 1 if abs(math.hypot((x - 11) / rx, (y - 11) / ry) - 1) * min(rx, ry) <= w / 2 else 0
    def letters(cx, cy, s):
        # a small "文"-like glyph: a dot, a bar and two crossing strokes
        return [seg(cx, cy - s, cx, cy - s * 0.7, 1.6), seg(cx - s, cy - s * 0.45, cx + s, cy - s * 0.45, 1.6),
                seg(cx - s * 0.7, cy - s * 0.2, cx + s * 0.8, cy + s, 1.6), seg(cx + s * 0.7, cy - s * 0.2, cx - s * 0.8, cy + s, 1.6)]
    icons = {
        'shuipingxianA': [seg(3, 11, 19, 11, 2)],
        'chuizhixianA': [seg(11, 3, 11, 19, 2)],
        'xiexianAct': [seg(4, 18, 18, 4, 2)],
        'huxianAct': [lambda x, y: 1 if abs(math.hypot(x - 11, y - 18) - 9) <= 1 and y <= 16 else 0],
        'yuanXAct': [ellipse(8, 6, 1.6)],
        'juXAct': [poly_outline([(3, 5), (19, 5), (19, 17), (3, 17)], 1.6)],
        'yuanJXAct': [lambda x, y: 1 if abs(max(0, math.hypot(max(abs(x - 11) - 5, 0), max(abs(y - 11) - 3, 0))) - 3) <= 0.8 else 0],
        'qieJXAct': [poly_outline([(7, 5), (15, 5), (19, 9), (19, 13), (15, 17), (7, 17), (3, 13), (3, 9)], 1.6)],
        'sanJXAct': [poly_outline([(11, 3), (19, 18), (3, 18)], 1.6)],
        'lengXXAct': [poly_outline([(11, 2), (19, 11), (11, 20), (3, 11)], 1.6)],
        'shuiPWenZiAct': letters(6, 11, 4) + letters(16, 11, 4),
        'huanPaiWZAct': [lambda x, y: 1 if abs(math.hypot(x - 11, y - 11) - 8) <= 0.9 else 0] + letters(11, 11, 3.5),
        'renYiWZAct': [seg(3, 19, 19, 3, 1)] + letters(8, 9, 3.5) + letters(15, 15, 3.5),
        'wuStarAct': [poly_outline(star_pts(5, 9, 3.6), 1.4)],
        'tableAct': [poly_outline([(3, 4), (19, 4), (19, 18), (3, 18)], 1.4), seg(3, 9, 19, 9, 1.2), seg(3, 13.5, 19, 13.5, 1.2), seg(11, 4, 11, 18, 1.2)],
        'importImgAct': [poly_outline([(3, 4), (19, 4), (19, 18), (3, 18)], 1.4),
                         lambda x, y: 1 if y >= 11 + abs(x - 9) * 0.9 - 0 and y <= 17 and 4 <= x <= 18 and y >= 17 - (6 - abs(x - 9) * 0.9) else 0,
                         lambda x, y: 1 if math.hypot(x - 15, y - 8) <= 1.8 else 0],
    }
    for name, parts in icons.items():
        c = Canvas()
        for p in parts:
            c.plot(p)
        png(os.path.join(out, name + '.png'), 22, 22, c.rgba(ink))

if __name__ == '__main__':
    tool_icons()
    emblems()
