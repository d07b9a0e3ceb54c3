#!/usr/bin/env python3
"""Draws the pictures of the application shell: the menu and standard tool-bar icons
(rc/menuimg/, rc/toolpane/), the status-bar pictures (rc/statusBar/) and the backdrop of
the document area (rc/mainImg/). Plain shapes, antialiased by supersampling; needs no
imaging library."""
import math
import os
import struct
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'rc')


class Canvas:
    def __init__(self, w, h, samples=4):
        self.w, self.h, self.s = w, h, samples
        self.px = [[(0, 0, 0, 0)] * w for _ in range(h)]

    def fill(self, inside, colour, box=None):
        """Blends colour over every pixel by the share of its subsamples inside the shape."""
        x0, y0, x1, y1 = box if box else (0, 0, self.w, self.h)
        x0, y0 = max(0, int(x0) - 1), max(0, int(y0) - 1)
        x1, y1 = min(self.w, int(x1) + 2), min(self.h, int(y1) + 2)
        n = self.s
        r, g, b, a = colour if len(colour) == 4 else colour + (255,)
        for y in range(y0, y1):
            row = self.px[y]
            for x in range(x0, x1):
                hit = 0
                for j in range(n):
                    for i in range(n):
                        if inside(x + (i + 0.5) / n, y + (j + 0.5) / n):
                            hit += 1
                if not hit:
                    continue
                alpha = a / 255.0 * hit / (n * n)
                pr, pg, pb, pa = row[x]
                pa_f = pa / 255.0
                out_a = alpha + pa_f * (1 - alpha)
                if out_a <= 0:
                    continue
                mix = lambda c, pc: int(round((c * alpha + pc * pa_f * (1 - alpha)) / out_a))
                row[x] = (mix(r, pr), mix(g, pg), mix(b, pb), int(round(out_a * 255)))

    def rect(self, x0, y0, x1, y1, colour):
        self.fill(lambda x, y: x0 <= x <= x1 and y0 <= y <= y1, colour, (x0, y0, x1, y1))

    def frame(self, x0, y0, x1, y1, colour, w=1.0):
        def inside(x, y):
            return (x0 <= x <= x1 and y0 <= y <= y1
                    and not (x0 + w < x < x1 - w and y0 + w < y < y1 - w))
        self.fill(inside, colour, (x0, y0, x1, y1))

    def box(self, x0, y0, x1, y1, face, edge, w=1.0):
        self.rect(x0, y0, x1, y1, face)
        self.frame(x0, y0, x1, y1, edge, w)

    def disk(self, cx, cy, r, colour):
        self.fill(lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r, colour,
                  (cx - r, cy - r, cx + r, cy + r))

    def ring(self, cx, cy, r, w, colour, start=None, end=None):
        """A circle line of width w; with start and end (degrees, counter-clockwise from
        east, y up) only that arc."""
        def inside(x, y):
            d = math.hypot(x - cx, y - cy)
            if abs(d - r) > w / 2:
                return False
            if start is None:
                return True
            ang = math.degrees(math.atan2(cy - y, x - cx)) % 360
            return (ang - start) % 360 <= (end - start) % 360
        self.fill(inside, colour, (cx - r - w, cy - r - w, cx + r + w, cy + r + w))

    def line(self, x0, y0, x1, y1, w, colour):
        dx, dy = x1 - x0, y1 - y0
        length2 = dx * dx + dy * dy or 1e-9
        def inside(x, y):
            t = max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / length2))
            return math.hypot(x - (x0 + t * dx), y - (y0 + t * dy)) <= w / 2
        self.fill(inside, colour, (min(x0, x1) - w, min(y0, y1) - w,
                                   max(x0, x1) + w, max(y0, y1) + w))

    def polygon(self, pts, colour):
        def inside(x, y):
            c = False
            for (ax, ay), (bx, by) in zip(pts, pts[1:] + pts[:1]):
                if (ay > y) != (by > y) and x < (bx - ax) * (y - ay) / (by - ay) + ax:
                    c = not c
            return c
        xs, ys = [p[0] for p in pts], [p[1] for p in pts]
        self.fill(inside, colour, (min(xs), min(ys), max(xs), max(ys)))

    def png(self):
        rows = b''.join(b'\x00' + bytes(v for p in row for v in p) for row in self.px)
        def chunk(tag, data):
            return (struct.pack('>I', len(data)) + tag + data
                    + struct.pack('>I', zlib.crc32(tag + data) & 0xffffffff))
        header = struct.pack('>IIBBBBB', self.w, self.h, 8, 6, 0, 0, 0)
        return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header)
                + chunk(b'IDAT', zlib.compress(rows, 9)) + chunk(b'IEND', b''))


INK = (60, 60, 70)
PAPER = (255, 255, 255)
BLUE = (40, 100, 200)
RED = (200, 30, 30)
GREEN = (30, 150, 60)
YELLOW = (240, 190, 60)
GREY = (150, 150, 160)


def star(c, cx, cy, r, colour):
    pts = []
    for k in range(10):
        rad = r if k % 2 == 0 else r * 0.4
        a = math.radians(90 + k * 36)
        pts.append((cx + rad * math.cos(a), cy - rad * math.sin(a)))
    c.polygon(pts, colour)


def page(c, x0, y0, x1, y1):
    fold = (x1 - x0) * 0.35
    c.polygon([(x0, y0), (x1 - fold, y0), (x1, y0 + fold), (x1, y1), (x0, y1)], INK)
    c.polygon([(x0 + 1, y0 + 1), (x1 - fold - 0.4, y0 + 1), (x1 - 1, y0 + fold + 0.4),
               (x1 - 1, y1 - 1), (x0 + 1, y1 - 1)], PAPER)
    c.polygon([(x1 - fold, y0), (x1 - fold, y0 + fold), (x1, y0 + fold)], GREY)


def magnifier(c, cx, cy, r, sign):
    c.disk(cx, cy, r, (235, 245, 255))
    c.ring(cx, cy, r, 2, INK)
    c.line(cx + r * 0.7, cy + r * 0.7, cx + r * 1.8, cy + r * 1.8, 3, INK)
    if sign:
        c.line(cx - r * 0.5, cy, cx + r * 0.5, cy, 1.6, INK)
    if sign == '+':
        c.line(cx, cy - r * 0.5, cx, cy + r * 0.5, 1.6, INK)


def arrow_head(c, tip, direction, size, colour):
    dx, dy = direction
    n = math.hypot(dx, dy)
    dx, dy = dx / n, dy / n
    bx, by = tip[0] - dx * size, tip[1] - dy * size
    c.polygon([tip, (bx - dy * size * 0.7, by + dx * size * 0.7),
               (bx + dy * size * 0.7, by - dx * size * 0.7)], colour)


def align_icon(c, side):
    bar = (90, 140, 220)
    if side in ('left', 'right'):
        x = 3.5 if side == 'left' else 20.5
        c.line(x, 2, x, 22, 1.6, INK)
        if side == 'left':
            c.box(5, 5, 17, 10, bar, INK)
            c.box(5, 14, 12, 19, bar, INK)
        else:
            c.box(7, 5, 19, 10, bar, INK)
            c.box(12, 14, 19, 19, bar, INK)
    else:
        y = 3.5 if side == 'top' else 20.5
        c.line(2, y, 22, y, 1.6, INK)
        if side == 'top':
            c.box(5, 5, 10, 17, bar, INK)
            c.box(14, 5, 19, 12, bar, INK)
        else:
            c.box(5, 7, 10, 19, bar, INK)
            c.box(14, 12, 19, 19, bar, INK)


def menu_icons():
    icons = {}
    def icon(name):
        def wrap(f):
            c = Canvas(24, 24)
            f(c)
            icons[name] = c
            return f
        return wrap

    @icon('new.png')
    def _(c):
        page(c, 4, 2, 19, 22)
        star(c, 17, 17, 5, YELLOW)

    @icon('open.png')
    def _(c):
        c.polygon([(2, 5), (9, 5), (11, 7), (20, 7), (20, 19), (2, 19)], (200, 150, 40))
        c.polygon([(5, 10), (23, 10), (20, 19), (2, 19)], YELLOW)
        c.line(2, 19, 20, 19, 1, (150, 100, 20))

    @icon('save.png')
    def _(c):
        c.box(3, 3, 21, 21, BLUE, (20, 50, 120))
        c.rect(7, 4, 17, 10, PAPER)
        c.rect(13, 5, 15, 9, BLUE)
        c.rect(6, 14, 18, 21, (220, 220, 230))

    @icon('yulan.png')
    def _(c):
        page(c, 2, 2, 16, 21)
        magnifier(c, 14, 13, 5, None)

    @icon('print.png')
    def _(c):
        c.box(6, 2, 18, 10, PAPER, INK)
        c.box(2, 9, 22, 18, (170, 170, 180), INK)
        c.box(6, 15, 18, 22, PAPER, INK)
        c.disk(19, 12, 1.2, GREEN)

    @icon('undo.png')
    def _(c):
        c.ring(12, 13, 7, 3, BLUE, 300, 150)
        arrow_head(c, (2.5, 11), (-0.3, 1), 5, BLUE)

    @icon('redo.png')
    def _(c):
        c.ring(12, 13, 7, 3, BLUE, 30, 240)
        arrow_head(c, (21.5, 11), (0.3, 1), 5, BLUE)

    @icon('cut.png')
    def _(c):
        c.line(8, 3, 15, 15, 2, GREY)
        c.line(16, 3, 9, 15, 2, GREY)
        c.ring(7, 18, 3.2, 2, RED)
        c.ring(17, 18, 3.2, 2, RED)

    @icon('copy.png')
    def _(c):
        c.box(3, 2, 14, 16, PAPER, INK)
        c.box(9, 7, 21, 22, PAPER, INK)
        for y in (11, 14, 17):
            c.line(12, y, 18, y, 1, GREY)

    @icon('paste.png')
    def _(c):
        c.box(3, 4, 18, 22, (190, 140, 80), (120, 80, 30))
        c.box(8, 2, 13, 6, (200, 200, 200), INK)
        c.box(10, 9, 21, 22, PAPER, INK)
        for y in (13, 16, 19):
            c.line(12, y, 19, y, 1, GREY)

    @icon('delete.png')
    def _(c):
        c.line(5, 5, 19, 19, 3.5, RED)
        c.line(19, 5, 5, 19, 3.5, RED)

    @icon('center.png')
    def _(c):
        c.line(12, 2, 12, 22, 1.4, INK)
        c.box(4, 5, 20, 10, (90, 140, 220), INK)
        c.box(7, 14, 17, 19, (90, 140, 220), INK)

    for side in ('left', 'right', 'top', 'bottom'):
        c = Canvas(24, 24)
        align_icon(c, side)
        icons[side + '.png'] = c

    @icon('xijie.png')
    def _(c):
        c.box(3, 2, 21, 22, PAPER, INK)
        c.rect(4, 3, 20, 6, BLUE)
        for y in (9, 13, 17):
            c.rect(6, y, 9, y + 2, GREY)
            c.line(11, y + 1, 18, y + 1, 1.2, INK)

    @icon('word.png')
    def _(c):
        c.box(2, 2, 22, 22, BLUE, (20, 50, 120))
        pts = [(5, 7), (8.5, 18), (12, 10), (15.5, 18), (19, 7)]
        for a, b in zip(pts, pts[1:]):
            c.line(a[0], a[1], b[0], b[1], 2, PAPER)

    @icon('excel.png')
    def _(c):
        c.box(2, 2, 22, 22, GREEN, (10, 80, 30))
        c.line(7, 7, 17, 17, 2.4, PAPER)
        c.line(17, 7, 7, 17, 2.4, PAPER)

    @icon('move.png')
    def _(c):
        c.line(12, 4, 12, 20, 2, INK)
        c.line(4, 12, 20, 12, 2, INK)
        arrow_head(c, (12, 1.5), (0, -1), 4, INK)
        arrow_head(c, (12, 22.5), (0, 1), 4, INK)
        arrow_head(c, (1.5, 12), (-1, 0), 4, INK)
        arrow_head(c, (22.5, 12), (1, 0), 4, INK)
    return icons


def toolpane_icons():
    icons = {}
    c = Canvas(24, 24)
    c.box(2, 6, 16, 20, (230, 240, 255), INK)
    c.polygon([(3, 19), (8, 12), (11, 16), (13, 13), (15, 19)], GREEN)
    c.disk(12, 9.5, 1.8, YELLOW)
    c.line(20, 2, 20, 13, 2.2, RED)
    arrow_head(c, (20, 16), (0, 1), 4, RED)
    icons['importAct.png'] = c

    for name, front_filled in (('toQianAct.png', True), ('toBackAct.png', False)):
        c = Canvas(24, 24)
        if front_filled:
            c.box(2, 2, 14, 14, PAPER, GREY)
            c.box(9, 9, 22, 22, (90, 140, 220), INK)
        else:
            c.box(2, 2, 14, 14, (90, 140, 220), INK)
            c.box(9, 9, 22, 22, PAPER, GREY)
            c.frame(9, 9, 22, 22, GREY)
        icons[name] = c

    c = Canvas(24, 24)
    magnifier(c, 10, 10, 6.5, '+')
    icons['fangDaAct.png'] = c
    c = Canvas(24, 24)
    magnifier(c, 10, 10, 6.5, '-')
    icons['suoXiaoAct.png'] = c
    return icons


def status_icons():
    icons = {}
    def new():
        return Canvas(22, 22)

    # End caps: a rounded bevel that opens to the right (right.png) or to the left.
    for name, open_right in (('right.png', True), ('left.png', False)):
        c = new()
        cx = 4 if open_right else 18
        c.fill(lambda x, y, cx=cx: abs(x - cx) ** 2 / 36 + (y - 11) ** 2 / 110 <= 1
               and ((x >= cx) == open_right), (120, 130, 150))
        c.fill(lambda x, y, cx=cx: abs(x - cx) ** 2 / 16 + (y - 11) ** 2 / 80 <= 1
               and ((x >= cx) == open_right), (190, 200, 215))
        icons[name] = c

    c = new()
    c.line(5, 5, 17, 17, 2.4, RED)
    c.line(17, 5, 5, 17, 2.4, RED)
    icons['x.png'] = c
    c = new()
    c.line(5, 4, 11, 11, 2.4, RED)
    c.line(17, 4, 11, 11, 2.4, RED)
    c.line(11, 11, 11, 18, 2.4, RED)
    icons['y.png'] = c
    c = new()
    page(c, 4, 2, 18, 20)
    icons['page.png'] = c
    c = new()
    c.box(3, 3, 19, 19, BLUE, (20, 50, 120))
    c.rect(6, 4, 16, 9, PAPER)
    c.rect(6, 13, 16, 19, (220, 220, 230))
    icons['save.png'] = c
    c = new()
    c.box(6, 2, 16, 9, PAPER, INK)
    c.box(2, 8, 20, 16, (170, 170, 180), INK)
    c.box(6, 13, 16, 20, PAPER, INK)
    icons['printer.png'] = c
    c = new()
    c.fill(lambda x, y: (x - 11) ** 2 / 90 + (y - 11) ** 2 / 25 <= 1, INK)
    c.fill(lambda x, y: (x - 11) ** 2 / 72 + (y - 11) ** 2 / 18 <= 1, PAPER)
    c.disk(11, 11, 3.5, BLUE)
    c.disk(11, 11, 1.5, INK)
    icons['eye.png'] = c
    c = new()
    c.ring(11, 11, 8.5, 2, RED)
    star(c, 11, 11, 5.5, RED)
    icons['soft.png'] = c
    c = new()
    c.disk(11, 11, 8.5, (120, 180, 240))
    c.ring(11, 11, 8.5, 1.4, BLUE)
    c.fill(lambda x, y: (x - 11) ** 2 / 12 + (y - 11) ** 2 / 72 <= 1
           and (x - 11) ** 2 / 6 + (y - 11) ** 2 / 60 >= 1, BLUE)
    c.line(2.5, 11, 19.5, 11, 1.2, BLUE)
    icons['web.png'] = c
    return icons


def backdrop():
    c = Canvas(451, 303, samples=2)
    seal_red = (205, 40, 40, 235)
    # A round seal on the left, a square name seal on the right.
    c.ring(150, 151, 120, 9, seal_red)
    c.ring(150, 151, 104, 2, seal_red)
    star(c, 150, 151, 44, seal_red)
    c.box(300, 81, 440, 221, (0, 0, 0, 0), seal_red, 8)
    for x0 in (322, 378):
        c.rect(x0, 103, x0 + 40, 111, seal_red)
        c.rect(x0 + 16, 103, x0 + 24, 199, seal_red)
        c.rect(x0, 150, x0 + 40, 157, seal_red)
        c.rect(x0, 191, x0 + 40, 199, seal_red)
    return c


def document_icon():
    c = Canvas(16, 16)
    page(c, 2, 1, 14, 15)
    c.ring(8, 9.5, 3.2, 1.2, RED)
    return c


def write(folder, icons):
    out = os.path.join(ROOT, folder)
    os.makedirs(out, exist_ok=True)
    for name, canvas in icons.items():
        with open(os.path.join(out, name), 'wb') as f:
            f.write(canvas.png())


if __name__ == '__main__':
    write('menuimg', menu_icons())
    write('toolpane', toolpane_icons())
    write('statusBar', status_icons())
    write('mainImg', {'bgn.png': backdrop(), 'doc.png': document_icon()})
