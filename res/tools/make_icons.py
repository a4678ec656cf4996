#!/usr/bin/python3
"""Draws the images of Lumetrix into res/ (icons, step buttons, splash,
background, application icon).

Every image is drawn at eight times its size with flat colours and simple
shapes, then scaled down, which gives clean anti-aliased edges at 16 and 32
pixels. Run it from anywhere after changing a drawing:

    /usr/bin/python3 res/tools/make_icons.py

Needs Pillow (Debian: python3-pil) and the DejaVu fonts (fonts-dejavu-core).
"""

import math
import os
import sys

from PIL import Image, ImageDraw, ImageFont

RES = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
SS = 8  # supersampling factor of icons

# Palette
BLUE = (47, 111, 179)
BLUE_DARK = (30, 74, 128)
BLUE_LIGHT = (214, 229, 245)
TEAL = (30, 158, 143)
ORANGE = (232, 137, 58)
RED = (214, 69, 65)
GREEN = (63, 163, 77)
PURPLE = (123, 91, 182)
GREY = (94, 106, 117)
GREY_LIGHT = (200, 206, 212)
YELLOW = (242, 193, 78)
YELLOW_DARK = (201, 146, 30)
PAPER = (255, 255, 255)
INK = (68, 80, 92)
WHITE = (255, 255, 255)
HIGHLIGHT = (247, 178, 103)  # marked rows or columns of a table

FONT_DIRS = ["/usr/share/fonts/truetype/dejavu"]


def font(size, bold=True):
    name = "DejaVuSans-Bold.ttf" if bold else "DejaVuSans.ttf"
    for d in FONT_DIRS:
        path = os.path.join(d, name)
        if os.path.exists(path):
            return ImageFont.truetype(path, size)
    sys.exit("make_icons: DejaVu fonts not found (install fonts-dejavu-core)")


class Canvas:
    """A drawing in target pixel units on a supersampled image. Colours with
    an alpha below 255 are blended over what is already drawn."""

    def __init__(self, w, h=None, bg=(0, 0, 0, 0)):
        self.w, self.h = w, (h if h is not None else w)
        # Large pictures need less supersampling (and memory).
        self.ss = SS if max(self.w, self.h) <= 256 else 2
        self.img = Image.new("RGBA", (self.w * self.ss, self.h * self.ss), bg)

    def s(self, v):
        return v * self.ss

    def box(self, x0, y0, x1, y1):
        return [self.s(x0), self.s(y0), self.s(x1), self.s(y1)]

    def _draw(self, colours, fn):
        """Runs fn(draw) directly, or on a layer composited over the image
        when one of the colours is translucent."""
        if any(c is not None and len(c) == 4 and c[3] < 255 for c in colours):
            layer = Image.new("RGBA", self.img.size, (0, 0, 0, 0))
            fn(ImageDraw.Draw(layer))
            self.img.alpha_composite(layer)
        else:
            fn(ImageDraw.Draw(self.img))

    def rect(self, x0, y0, x1, y1, fill=None, outline=None, width=1.0, radius=0):
        wpx = max(1, round(self.s(width))) if outline else 0
        self._draw([fill, outline], lambda d: d.rounded_rectangle(
            self.box(x0, y0, x1, y1), radius=self.s(radius), fill=fill, outline=outline, width=wpx))

    def ellipse(self, x0, y0, x1, y1, fill=None, outline=None, width=1.0):
        wpx = max(1, round(self.s(width))) if outline else 0
        self._draw([fill, outline], lambda d: d.ellipse(
            self.box(x0, y0, x1, y1), fill=fill, outline=outline, width=wpx))

    def circle(self, cx, cy, r, **kw):
        self.ellipse(cx - r, cy - r, cx + r, cy + r, **kw)

    def polygon(self, pts, fill=None, outline=None, width=1.0):
        sp = [(self.s(x), self.s(y)) for x, y in pts]
        self._draw([fill], lambda d: d.polygon(sp, fill=fill))
        if outline:
            self.line(pts + [pts[0]], outline, width)

    def line(self, pts, color, width=1.0, round_caps=True):
        sp = [(self.s(x), self.s(y)) for x, y in pts]
        wpx = max(1, round(self.s(width)))

        def fn(d):
            d.line(sp, fill=color, width=wpx, joint="curve")
            if round_caps:
                r = wpx / 2.0
                for x, y in (sp[0], sp[-1]):
                    d.ellipse([x - r, y - r, x + r, y + r], fill=color)
        self._draw([color], fn)

    def text(self, cx, cy, txt, size, color, bold=True):
        f = font(round(self.s(size)), bold)
        self._draw([color], lambda d: d.text((self.s(cx), self.s(cy)), txt, font=f, fill=color, anchor="mm"))

    def text_left(self, x, cy, txt, size, color, bold=True):
        f = font(round(self.s(size)), bold)
        self._draw([color], lambda d: d.text((self.s(x), self.s(cy)), txt, font=f, fill=color, anchor="lm"))

    def image(self):
        return self.img.resize((self.w, self.h), Image.LANCZOS)

    def save(self, name):
        self.image().save(os.path.join(RES, name), optimize=True)
        NAMES.append(name)


NAMES = []


def gradient(c, x0, y0, x1, y1, top, bottom, radius=0, outline=None, width=1.0):
    """A vertical gradient in a rounded rectangle."""
    w, h = c.s(x1 - x0), c.s(y1 - y0)
    g = Image.new("RGBA", (int(w), int(h)))
    gd = ImageDraw.Draw(g)
    for i in range(int(h)):
        t = i / max(1, h - 1)
        col = tuple(round(top[k] + (bottom[k] - top[k]) * t) for k in range(3)) + (255,)
        gd.line([(0, i), (w, i)], fill=col)
    mask = Image.new("L", (int(w), int(h)), 0)
    ImageDraw.Draw(mask).rounded_rectangle([0, 0, w - 1, h - 1], radius=c.s(radius), fill=255)
    c.img.paste(g, (int(c.s(x0)), int(c.s(y0))), mask)
    if outline:
        c.rect(x0, y0, x1, y1, outline=outline, width=width, radius=radius)


# ---------------------------------------------------------------- shapes
# Each shape draws into a canvas in units of a 16 x 16 grid scaled by k.

def doc(c, k, x=0.0, y=0.0, lines=True):
    """A sheet of paper with a folded corner."""
    L, T, R, B, f = x + 3 * k, y + 1 * k, x + 13 * k, y + 15 * k, 3.5 * k
    c.polygon([(L, T), (R - f, T), (R, T + f), (R, B), (L, B)], fill=PAPER)
    c.line([(L, T), (R - f, T), (R, T + f), (R, B), (L, B), (L, T)], INK, 0.6 + 0.3 * k)
    c.polygon([(R - f, T), (R - f, T + f), (R, T + f)], fill=GREY_LIGHT)
    if lines:
        for i in range(3):
            yy = T + (6 + 2.5 * i) * k
            c.line([(L + 2 * k, yy), (R - 2 * k, yy)], GREY_LIGHT, 1.0 * k)


def badge(c, k, kind, cx=None, cy=None, r=None):
    """A round badge at the lower right: plus, check, cross, question, arrow, pencil."""
    cx = 12 * k if cx is None else cx
    cy = 12 * k if cy is None else cy
    r = 3.9 * k if r is None else r
    colours = {"plus": GREEN, "check": GREEN, "cross": RED, "question": ORANGE, "arrow": ORANGE, "star": YELLOW}
    c.circle(cx, cy, r + 0.6 * k, fill=WHITE)
    c.circle(cx, cy, r, fill=colours.get(kind, BLUE))
    w = 1.3 * k
    a = r * 0.5
    if kind == "plus":
        c.line([(cx - a, cy), (cx + a, cy)], WHITE, w)
        c.line([(cx, cy - a), (cx, cy + a)], WHITE, w)
    elif kind == "check":
        c.line([(cx - a, cy), (cx - a * 0.2, cy + a * 0.75), (cx + a, cy - a * 0.7)], WHITE, w)
    elif kind == "cross":
        c.line([(cx - a * 0.8, cy - a * 0.8), (cx + a * 0.8, cy + a * 0.8)], WHITE, w)
        c.line([(cx - a * 0.8, cy + a * 0.8), (cx + a * 0.8, cy - a * 0.8)], WHITE, w)
    elif kind == "question":
        c.text(cx, cy + 0.1 * k, "?", r * 1.7, WHITE)
    elif kind == "arrow":
        c.line([(cx - a, cy), (cx + a, cy)], WHITE, w)
        c.line([(cx + a * 0.1, cy - a * 0.8), (cx + a, cy), (cx + a * 0.1, cy + a * 0.8)], WHITE, w)


def folder(c, k, x=0.0, y=0.0, open_=False):
    c.polygon([(x + 1 * k, y + 3.5 * k), (x + 6 * k, y + 3.5 * k), (x + 7.5 * k, y + 5 * k),
               (x + 15 * k, y + 5 * k), (x + 15 * k, y + 13.5 * k), (x + 1 * k, y + 13.5 * k)],
              fill=YELLOW_DARK)
    if open_:
        c.polygon([(x + 3 * k, y + 7 * k), (x + 15.5 * k, y + 7 * k), (x + 13.5 * k, y + 13.5 * k),
                   (x + 0.8 * k, y + 13.5 * k)], fill=YELLOW)
    else:
        c.rect(x + 1 * k, y + 6.5 * k, x + 15 * k, y + 13.5 * k, fill=YELLOW, radius=0.6 * k)


def floppy(c, k, x=0.0, y=0.0):
    c.rect(x + 1.5 * k, y + 1.5 * k, x + 14.5 * k, y + 14.5 * k, fill=BLUE, radius=1.2 * k)
    c.rect(x + 4 * k, y + 1.5 * k, x + 11.5 * k, y + 6 * k, fill=BLUE_LIGHT)
    c.rect(x + 9 * k, y + 2.3 * k, x + 10.5 * k, y + 5.2 * k, fill=BLUE)
    c.rect(x + 3.5 * k, y + 8.5 * k, x + 12.5 * k, y + 14.5 * k, fill=PAPER, radius=0.5 * k)
    c.line([(x + 5 * k, y + 10.5 * k), (x + 11 * k, y + 10.5 * k)], GREY_LIGHT, 0.9 * k)
    c.line([(x + 5 * k, y + 12.5 * k), (x + 11 * k, y + 12.5 * k)], GREY_LIGHT, 0.9 * k)


def pencil(c, k):
    p = [(8.5, 15), (9.2, 12.2), (14.2, 7.2), (16, 9), (11, 14)]
    c.polygon([(x * k, y * k) for x, y in p], fill=ORANGE)
    c.polygon([(8.5 * k, 15 * k), (9.2 * k, 12.2 * k), (11 * k, 14 * k)], fill=INK)


def grid(c, k, header=BLUE, hl=None, x=0.0, y=0.0):
    """A small table: header row, 3 x 3 cells; hl = ('row', i) / ('col', j) / ('block',)."""
    L, T, R, B = x + 1.5 * k, y + 2 * k, x + 14.5 * k, y + 14 * k
    c.rect(L, T, R, B, fill=PAPER)
    c.rect(L, T, R, T + 3 * k, fill=header)
    cw, ch = (R - L) / 3, (B - T - 3 * k) / 3
    if hl:
        if hl[0] == "row":
            c.rect(L, T + 3 * k + ch * hl[1], R, T + 3 * k + ch * (hl[1] + 1), fill=HIGHLIGHT)
        elif hl[0] == "col":
            c.rect(L + cw * hl[1], T + 3 * k, L + cw * (hl[1] + 1), B, fill=HIGHLIGHT)
        else:
            c.rect(L + cw, T + 3 * k + ch, R, B, fill=HIGHLIGHT)
    for i in range(1, 3):
        c.line([(L + cw * i, T + 3 * k), (L + cw * i, B)], GREY_LIGHT, 0.8 * k, False)
        c.line([(L, T + 3 * k + ch * i), (R, T + 3 * k + ch * i)], GREY_LIGHT, 0.8 * k, False)
    c.rect(L, T, R, B, outline=INK, width=0.9 * k)


def axes(c, k):
    c.line([(2 * k, 2 * k), (2 * k, 14 * k), (14.5 * k, 14 * k)], INK, 1.0 * k)


def star(c, cx, cy, r, fill):
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    c.polygon(pts, fill=fill)


def magnifier(c, cx, cy, r, handle=2.0, ring=1.3):
    """A lens with its handle to the lower right."""
    c.line([(cx + r * 0.7, cy + r * 0.7), (cx + r * 1.75, cy + r * 1.75)], INK, handle)
    c.circle(cx, cy, r, fill=WHITE)
    c.circle(cx, cy, r, outline=BLUE, width=ring)


def arrow(c, p0, p1, color, width, head=None, spread=0.75):
    """A straight arrow from p0 to p1 with an open head at p1."""
    head = width * 2.4 if head is None else head
    (x0, y0), (x1, y1) = p0, p1
    a = math.atan2(y1 - y0, x1 - x0)
    c.line([p0, p1], color, width)
    for s in (-1, 1):
        c.line([(x1 - head * math.cos(a + s * spread), y1 - head * math.sin(a + s * spread)), (x1, y1)],
               color, width)


def dashed(c, pts, color, width, dash, gap=None):
    """A dashed polyline."""
    gap = dash if gap is None else gap
    on, left = True, dash
    for (xa, ya), (xb, yb) in zip(pts, pts[1:]):
        seg = math.hypot(xb - xa, yb - ya)
        t = 0.0
        while t < seg - 1e-9:
            step = min(left, seg - t)
            if on:
                c.line([(xa + (xb - xa) * t / seg, ya + (yb - ya) * t / seg),
                        (xa + (xb - xa) * (t + step) / seg, ya + (yb - ya) * (t + step) / seg)],
                       color, width, False)
            t += step
            left -= step
            if left <= 1e-9:
                on = not on
                left = dash if on else gap


def spectrum_points(x0, x1, y_base, amp, n=120):
    """A spectrum-like curve of three overlapping peaks."""
    pts = []
    for i in range(n + 1):
        t = i / n
        v = (0.55 * math.exp(-((t - 0.22) / 0.07) ** 2) + 1.0 * math.exp(-((t - 0.55) / 0.09) ** 2)
             + 0.45 * math.exp(-((t - 0.8) / 0.05) ** 2) + 0.08 * t)
        pts.append((x0 + (x1 - x0) * t, y_base - amp * v))
    return pts


# ---------------------------------------------------------------- icons

def file_icons():
    for name, size in (("new.png", 32), ("smallNew.png", 16)):
        k = size / 16
        c = Canvas(size)
        doc(c, k)
        badge(c, k, "plus")
        c.save(name)
    for name, size in (("open.png", 32), ("smallOpen.png", 16)):
        k = size / 16
        c = Canvas(size)
        folder(c, k, open_=True)
        c.save(name)
    for name, size in (("save.png", 32), ("smallSave.png", 16)):
        k = size / 16
        c = Canvas(size)
        floppy(c, k)
        c.save(name)
    c = Canvas(32)
    floppy(c, 2, -1, -1)
    pencil(c, 2)
    c.save("saveAs.png")
    c = Canvas(32)  # node import: a project box that a node arrives in
    c.rect(3, 3, 29, 29, fill=BLUE, radius=4)
    c.line([(10, 9), (10, 23)], WHITE, 2.4)
    c.line([(10, 16), (20, 16)], WHITE, 2.4)
    c.line([(10, 23), (20, 23)], WHITE, 2.4)
    c.circle(10, 9, 3, fill=WHITE)
    c.circle(22, 16, 3, fill=WHITE)
    badge(c, 2, "arrow", cx=23, cy=23, r=7)
    c.save("nodeImport.png")
    c = Canvas(32)
    doc(c, 2)
    badge(c, 2, "cross")
    c.save("close.png")
    for name, size in (("exit.png", 32), ("exitSmall.png", 16)):
        k = size / 16
        c = Canvas(size)
        # An open door and an arrow leaving through it.
        c.rect(2 * k, 1.5 * k, 9.5 * k, 14.5 * k, fill=GREY_LIGHT, outline=INK, width=0.9 * k, radius=0.5 * k)
        c.polygon([(2 * k, 1.5 * k), (7 * k, 3 * k), (7 * k, 15.5 * k), (2 * k, 14.5 * k)], fill=BLUE)
        c.circle(5.8 * k, 9 * k, 0.7 * k, fill=WHITE)
        c.line([(8.5 * k, 8 * k), (14.5 * k, 8 * k)], RED, 1.8 * k)
        c.line([(12 * k, 5.3 * k), (14.8 * k, 8 * k), (12 * k, 10.7 * k)], RED, 1.8 * k)
        c.save(name)


def scatter_pts():
    return [(4, 11.5), (5.5, 10.8), (6.5, 8.5), (8.5, 8.8), (9.3, 6.4), (11, 6.8), (12.2, 4.4)]


def model_icons():
    k = 2

    def tile():
        c = Canvas(32)
        c.rect(1, 1, 31, 31, fill=PAPER, outline=GREY_LIGHT, width=1.2, radius=3)
        return c

    def regression(c, colour, second=None, band=False):
        if band:
            c.polygon([(3 * k, 11.6 * k), (13.5 * k, 3.4 * k), (13.5 * k, 7 * k), (3 * k, 15.2 * k)],
                      fill=(colour[0], colour[1], colour[2], 60))
            c.polygon([(3 * k, 8.6 * k), (13.5 * k, 0.4 * k + 1.2 * k), (13.5 * k, 3.4 * k), (3 * k, 11.6 * k)],
                      fill=(colour[0], colour[1], colour[2], 60))
        c.line([(3 * k, 13.2 * k), (13.5 * k, 3.6 * k)], colour, 1.3 * k)
        if second:
            c.line([(3 * k, 9.5 * k), (13.5 * k, 11.5 * k)], second, 1.3 * k)
        for x, y in scatter_pts():
            c.circle(x * k, y * k, 1.05 * k, fill=INK)

    def classes(c, margin=False, divider=BLUE):
        if margin:
            c.polygon([(2.5 * k, 12 * k), (12 * k, 2.5 * k), (14 * k, 4.5 * k), (4.5 * k, 14 * k)],
                      fill=(divider[0], divider[1], divider[2], 55))
        c.line([(3.2 * k, 13.3 * k), (13.3 * k, 3.2 * k)], divider, 1.1 * k)
        for x, y in [(3.5, 4.5), (5.5, 3.2), (4.2, 7), (7, 5), (6.5, 2.8)]:
            c.circle(x * k, y * k, 1.05 * k, fill=RED)
        for x, y in [(10, 12), (12.5, 10.5), (9, 13.6), (12.6, 13.2), (13.7, 8.2)]:
            c.ellipse((x - 1.05) * k, (y - 1.05) * k, (x + 1.05) * k, (y + 1.05) * k, fill=GREEN)

    c = tile(); regression(c, BLUE); c.save("Model_PLS.png")
    c = tile(); regression(c, BLUE, second=TEAL); c.save("Model_PLS2.png")
    c = tile(); regression(c, PURPLE, band=True); c.save("Model_SVR.png")
    c = tile(); classes(c); c.save("Model_PLSDA.png")
    c = tile(); classes(c, margin=True, divider=PURPLE); c.save("Model_SVC.png")

    def small_regression(c):
        c.line([(2.5 * k, 11 * k), (10.5 * k, 3.5 * k)], BLUE, 1.2 * k)
        for x, y in [(3.5, 9.2), (5, 9.4), (6, 7), (7.8, 6.9), (8.8, 4.6)]:
            c.circle(x * k, y * k, 1.0 * k, fill=INK)

    def small_classes(c):
        c.line([(2.5 * k, 11 * k), (10.5 * k, 3 * k)], BLUE, 1.0 * k)
        for x, y in [(3, 4), (5, 3), (3.8, 6.8)]:
            c.circle(x * k, y * k, 1.0 * k, fill=RED)
        for x, y in [(8.5, 9.5), (10.5, 8), (6.8, 10.8)]:
            c.circle(x * k, y * k, 1.0 * k, fill=GREEN)

    c = tile(); small_classes(c); badge(c, k, "check"); c.save("Model_Validation_Classification.png")
    c = tile(); small_regression(c); badge(c, k, "check"); c.save("Model_Validation_Regression.png")
    c = tile(); small_classes(c); badge(c, k, "question"); c.save("Model_Prediction_Classification.png")
    c = tile(); small_regression(c); badge(c, k, "question"); c.save("Model_Prediction_Regression.png")


def help_icons():
    c = Canvas(32)
    doc(c, 2, lines=False)
    for i, h in enumerate((4, 7, 5)):
        c.rect(10 + i * 4, 22 - h, 12.5 + i * 4, 22, fill=(BLUE, TEAL, ORANGE)[i])
    c.line([(10, 10), (21, 10)], GREY_LIGHT, 2)
    badge(c, 2, "plus")
    c.save("Report_CreateNewReport.png")

    c = Canvas(32)  # a closed book with a question mark
    c.rect(5, 3, 27, 29, fill=BLUE, radius=2)
    c.rect(5, 3, 9, 29, fill=BLUE_DARK, radius=2)
    c.rect(9, 26, 27, 29, fill=PAPER)
    c.text(18, 14.5, "?", 15, WHITE)
    c.save("Help_Contents.png")

    c = Canvas(32)  # an open book with a step arrow: the guided tour
    c.rect(3, 6, 15.5, 26, fill=PAPER, outline=BLUE_DARK, radius=1)
    c.rect(16.5, 6, 29, 26, fill=PAPER, outline=BLUE_DARK, radius=1)
    c.line([(16, 6), (16, 27)], BLUE_DARK, 2)
    for y in (10, 13.5, 17):
        c.line([(5.5, y), (13.5, y)], GREY_LIGHT, 1.4)
    c.line([(19, 16), (26, 16)], ORANGE, 2.4)
    c.line([(22.5, 12.5), (26, 16), (22.5, 19.5)], ORANGE, 2.4)
    c.save("Help_UserGuide.png")

    for name, size in (("Help_AboutUs.png", 32), ("aboutZK.png", 16)):
        k = size / 16
        c = Canvas(size)
        c.circle(8 * k, 8 * k, 7 * k, fill=BLUE)
        c.circle(8 * k, 4.6 * k, 1.15 * k, fill=WHITE)
        c.rect(6.9 * k, 6.9 * k, 9.1 * k, 12.5 * k, fill=WHITE, radius=0.4 * k)
        c.save(name)

    for name, up in (("ribbonMinimize.png", True), ("ribbonMaximize.png", False)):
        c = Canvas(16)
        if up:
            c.line([(4, 10), (8, 6), (12, 10)], INK, 1.6)
        else:
            c.line([(4, 6), (8, 10), (12, 6)], INK, 1.6)
        c.save(name)


def logo(c, size, x=0.0, y=0.0):
    """The Lumetrix logo: a rounded tile with a white spectrum curve."""
    r = size * 0.2
    gradient(c, x, y, x + size, y + size, (58, 134, 200), (22, 120, 130), radius=r)
    pad = size * 0.16
    pts = spectrum_points(x + pad, x + size - pad, y + size * 0.8, size * 0.52)
    c.line(pts, WHITE, max(1.2, size * 0.075))
    c.line([(x + pad, y + size * 0.83), (x + size - pad, y + size * 0.83)], (255, 255, 255, 150),
           max(0.8, size * 0.03))


def app_icons():
    c = Canvas(32)
    logo(c, 30, 1, 1)
    c.save("app.png")
    c = Canvas(64)
    logo(c, 60, 2, 2)
    c.save("ZK.png")
    sizes = [16, 24, 32, 48, 64, 128, 256]
    images = []
    for s in sizes:
        cc = Canvas(s)
        m = max(0.5, s / 32)
        logo(cc, s - 2 * m, m, m)
        images.append(cc.image())
    images[-1].save(os.path.join(RES, "app.ico"), sizes=[(s, s) for s in sizes])
    NAMES.append("app.ico")


def splash():
    W, H = 520, 300
    c = Canvas(W, H, (246, 248, 251, 255))
    gradient(c, 0, 0, W, 12, BLUE, TEAL)
    for i in range(1, 8):  # faint spectra behind the title
        pts = spectrum_points(-20, W + 20, H - 30 - i * 4, 120 + i * 10)
        c.line(pts, (47, 111, 179, 18 + 4 * i), 1.2)
    logo(c, 96, 40, 80)
    c.text_left(160, 112, "Lumetrix", 46, BLUE_DARK)
    c.text_left(163, 152, "Chemometrics for NIR spectra", 16, GREY, bold=False)
    c.text_left(163, 226, "Loading\u2026", 12, GREY, bold=False)
    c.img = c.img.convert("RGB").convert("RGBA")
    c.save("splash.png")


def background():
    W, H = 1600, 1000
    c = Canvas(W, H, (238, 242, 246, 255))
    step = 40
    for x in range(0, W + 1, step):
        c.line([(x, 0), (x, H)], (228, 233, 239, 255), 1, False)
    for y in range(0, H + 1, step):
        c.line([(0, y), (W, y)], (228, 233, 239, 255), 1, False)
    for i in range(5):
        pts = spectrum_points(200, W - 200, H * 0.72 + i * 6, 330 - i * 30)
        c.line(pts, (47, 111, 179, 26), 3)
    logo(c, 120, W / 2 - 60, H * 0.30 - 60)
    c.text(W / 2, H * 0.30 + 95, "Lumetrix", 44, (30, 74, 128, 120))
    c.img = c.img.convert("RGB").convert("RGBA")
    c.save("background.png")


def dialog_buttons():
    k = 1
    c = Canvas(16)
    c.line([(2.5, 8.5), (6.5, 12.5), (13.5, 4)], GREEN, 2.2)
    c.save("OK_Btn.png")
    c = Canvas(16)
    c.line([(3.5, 3.5), (12.5, 12.5)], RED, 2.2)
    c.line([(3.5, 12.5), (12.5, 3.5)], RED, 2.2)
    c.save("Cancel_Btn.png")
    c = Canvas(16)  # a tick in a ring (take the values and stay)
    c.circle(8, 8, 6.3, outline=GREEN, width=1.4)
    c.line([(4.8, 8.3), (7.2, 10.8), (11.4, 5.4)], GREEN, 1.8)
    c.save("apply_Btn.png")
    c = Canvas(16)
    c.line([(8, 2.5), (8, 13.5)], GREEN, 2.4)
    c.line([(2.5, 8), (13.5, 8)], GREEN, 2.4)
    c.save("add_Btn.png")
    c = Canvas(16)  # a bin
    c.rect(4, 5, 12, 14.5, fill=RED, radius=1)
    c.rect(2.5, 3, 13.5, 4.6, fill=RED, radius=0.6)
    c.rect(6, 1.5, 10, 3.2, fill=RED, radius=0.5)
    for x in (6.2, 8, 9.8):
        c.line([(x, 7), (x, 12.5)], WHITE, 0.9)
    c.save("delete_Btn.png")
    for name, up in (("moveUp_Btn.png", True), ("moveDown_Btn.png", False)):
        c = Canvas(16)
        if up:
            c.polygon([(8, 1.5), (14, 8), (10.3, 8), (10.3, 14.5), (5.7, 14.5), (5.7, 8), (2, 8)], fill=BLUE)
        else:
            c.polygon([(8, 14.5), (14, 8), (10.3, 8), (10.3, 1.5), (5.7, 1.5), (5.7, 8), (2, 8)], fill=BLUE)
        c.save(name)
    c = Canvas(16)  # a folder with a list on it (a batch from a file)
    folder(c, k, open_=False)
    for i in range(3):
        c.line([(4, 8.3 + 1.8 * i), (12, 8.3 + 1.8 * i)], WHITE, 1.0)
    c.save("loadBatch_Btn.png")
    c = Canvas(16)  # a table with a marked row being picked (samples of a segment)
    grid(c, k, hl=("row", 1), x=-1, y=-1)
    badge(c, k, "check", cx=12, cy=12, r=3.4)
    c.save("selecteSampleForCurrentSeg_Btn.png")


def node_icons():
    k = 1
    c = Canvas(16)
    c.circle(8, 8, 5.5, fill=GREY)
    c.circle(8, 8, 2.2, fill=WHITE)
    c.save("node.png")
    c = Canvas(16)
    folder(c, k)
    c.save("folder.png")
    c = Canvas(16)  # a project: a blue box holding a small tree
    c.rect(1.5, 1.5, 14.5, 14.5, fill=BLUE, radius=2)
    c.line([(5, 4.5), (5, 11.5)], WHITE, 1.2)
    c.line([(5, 8), (10, 8)], WHITE, 1.2)
    c.line([(5, 11.5), (10, 11.5)], WHITE, 1.2)
    c.circle(5, 4.5, 1.5, fill=WHITE)
    c.circle(11, 8, 1.5, fill=WHITE)
    c.circle(11, 11.5, 1.5, fill=WHITE)
    c.save("project.png")
    c = Canvas(16)
    c.rect(1.5, 1.5, 14.5, 14.5, fill=TEAL, radius=2)
    c.circle(8, 4.7, 1.2, fill=WHITE)
    c.rect(6.9, 6.8, 9.1, 12.3, fill=WHITE, radius=0.4)
    c.save("projectInfo.png")
    c = Canvas(16)  # a batch: three stacked commands and a run arrow
    for i, col in enumerate((BLUE, TEAL, ORANGE)):
        c.rect(1.5, 2 + i * 4.3, 10.5, 5.3 + i * 4.3, fill=col, radius=0.8)
    c.polygon([(11.5, 4), (15, 8), (11.5, 12)], fill=INK)
    c.save("batch.png")
    c = Canvas(16)
    grid(c, k)
    c.save("matrix.png")
    c = Canvas(16)
    grid(c, k, header=GREEN)
    c.save("resultmatrix.png")
    c = Canvas(16)
    grid(c, k, hl=("row", 1))
    c.save("rowset.png")
    c = Canvas(16)
    grid(c, k, hl=("col", 1))
    c.save("colset.png")
    c = Canvas(16)
    grid(c, k, hl=("block",))
    c.save("subset.png")
    c = Canvas(16)
    star(c, 8, 8.6, 7.2, YELLOW)
    c.save("favorite.png")

    c = Canvas(16)
    axes(c, k)
    c.line([(3.5, 11), (7, 6), (9.5, 9), (14, 3.5)], BLUE, 1.3)
    c.save("plot.png")
    c = Canvas(16)
    axes(c, k)
    c.line(spectrum_points(3.2, 14.5, 12.5, 8.5, 40), BLUE, 1.3)
    c.save("plot_Line.png")
    c = Canvas(16)
    axes(c, k)
    for x, y in [(4.5, 11), (6.5, 9.5), (8, 11.3), (9, 7), (11, 8.5), (12.5, 4.5), (13.5, 6.3)]:
        c.circle(x, y, 1.05, fill=BLUE)
    c.save("plot_Scatter.png")
    c = Canvas(16)
    axes(c, k)
    pts = spectrum_points(2.5, 14.5, 13.5, 9, 40)
    c.polygon([(2.5, 13.5)] + pts + [(14.5, 13.5)], fill=(47, 111, 179, 150))
    c.line(pts, BLUE, 1.0)
    c.save("plot_Area.png")
    c = Canvas(16)
    axes(c, k)
    for x, h in [(4.5, 4), (6.5, 8), (8.5, 5.5), (10.5, 10), (12.5, 3)]:
        c.line([(x, 13.5), (x, 13.5 - h)], BLUE, 1.0, False)
        c.circle(x, 13.5 - h, 0.9, fill=BLUE)
    c.save("plot_Stick.png")
    c = Canvas(16)
    axes(c, k)
    for i, h in enumerate((5, 9, 6.5, 10.5)):
        c.rect(3.5 + i * 2.8, 13.5 - h, 5.5 + i * 2.8, 13.5, fill=BLUE)
    c.save("plot_Bar.png")
    c = Canvas(16)  # a 3-D scatter: three axes and points in depth
    c.line([(5, 1.5), (5, 11), (15, 11)], INK, 1.0)
    c.line([(5, 11), (1, 15)], INK, 1.0)
    for x, y, r in [(7, 6, 1.1), (9.5, 8, 0.9), (11.5, 4.5, 1.0), (8, 3.5, 0.8), (13, 7.5, 0.9), (6.5, 9.5, 1.0)]:
        c.circle(x, y, r, fill=BLUE)
    c.save("plot_3DScatter.png")

    for step in range(1, 9):
        c = Canvas(16)
        c.circle(8, 8, 7.2, fill=STEP_BLUE)
        c.text(8, 8.3, str(step), 10.5, WHITE)
        c.save("step%d.png" % step)


def table_icons():
    """Context-menu icons of the matrix tables."""
    k = 1

    c = Canvas(16)  # two sheets, one over the other
    c.rect(1.5, 1.5, 10, 11.5, fill=PAPER, outline=INK, width=0.9, radius=0.6)
    c.rect(6, 4.5, 14.5, 14.5, fill=BLUE_LIGHT, outline=BLUE, width=0.9, radius=0.6)
    for i in range(3):
        c.line([(8, 7.5 + 2.2 * i), (12.5, 7.5 + 2.2 * i)], BLUE, 0.8)
    c.save("copy.png")

    c = Canvas(16)
    magnifier(c, 6.5, 6.5, 4.5)
    c.save("find.png")

    c = Canvas(16)  # a magnifier and a pencil writing the new text
    magnifier(c, 5.5, 5.5, 3.8)
    p = [(8.5, 15), (9.2, 12.2), (14.2, 7.2), (16, 9), (11, 14)]
    c.polygon(p, fill=ORANGE)
    c.polygon([(8.5, 15), (9.2, 12.2), (11, 14)], fill=INK)
    c.save("replace.png")

    c = Canvas(16)  # a table with a marked row and an arrow pointing at it
    grid(c, k, hl=("row", 1), x=1)
    c.polygon([(0.3, 7.2), (3.2, 9.2), (0.3, 11.2)], fill=RED)
    c.save("rowskip.png")

    c = Canvas(16)  # a table with a marked column and an arrow pointing at it
    grid(c, k, hl=("col", 1), y=1.5)
    c.polygon([(6, 0.2), (8, 3.2), (10, 0.2)], fill=RED)
    c.save("colskip.png")

    c = Canvas(16)  # a padlock
    c.line([(5, 8), (5, 5), (5.5, 3), (8, 2), (10.5, 3), (11, 5), (11, 8)], GREY, 1.6, False)
    c.rect(3, 7.5, 13, 14.5, fill=YELLOW_DARK, radius=1.2)
    c.circle(8, 10.4, 1.2, fill=INK)
    c.line([(8, 10.8), (8, 12.8)], INK, 1.0)
    c.save("lock.png")

    c = Canvas(16)  # a chart window
    c.rect(1, 1.5, 15, 14.5, fill=PAPER, outline=INK, width=0.9, radius=1)
    c.rect(1, 1.5, 15, 4, fill=BLUE, radius=1)
    c.line(spectrum_points(2.5, 13.5, 13, 7.5, 40), TEAL, 1.2)
    c.save("GraphicsView.png")

    c = Canvas(16)  # a table with a marked block and a plus
    grid(c, k, hl=("block",), x=-1, y=-1)
    badge(c, k, "plus", cx=12, cy=12, r=3.4)
    c.save("createSubMatrixSelectedData.png")


def ok_cancel(name_ok, name_cancel):
    """A green tick and a red cross, the accept and reject of a dialog."""
    c = Canvas(16)
    c.line([(2.5, 8.5), (6.5, 12.5), (13.5, 4)], GREEN, 2.2)
    c.save(name_ok)
    c = Canvas(16)
    c.line([(3.5, 3.5), (12.5, 12.5)], RED, 2.2)
    c.line([(3.5, 12.5), (12.5, 3.5)], RED, 2.2)
    c.save(name_cancel)


def import_icons():
    """Tool buttons and context menus of the data import dialog (16 px)."""
    k = 1
    ok_cancel("OK.png", "Cancel.png")

    c = Canvas(16)  # a name tag
    c.polygon([(1, 8), (5, 3), (15, 3), (15, 13), (5, 13)], fill=TEAL)
    c.circle(4.6, 8, 1.1, fill=WHITE)
    c.text(10.4, 8.2, "A", 8.5, WHITE)
    c.save("Names.png")

    for name, letter, colour in (("X.png", "X", BLUE), ("Y.png", "Y", ORANGE)):
        c = Canvas(16)
        c.rect(1, 1, 15, 15, fill=colour, radius=2.5)
        c.text(8, 8.4, letter, 12, WHITE)
        c.save(name)

    c = Canvas(16)  # an x axis with its ticks under a spectrum
    c.line(spectrum_points(1.5, 14.5, 10, 8, 40), BLUE, 1.2)
    c.line([(1, 12.5), (14, 12.5)], INK, 1.3)
    c.polygon([(12.5, 10.3), (15.6, 12.5), (12.5, 14.7)], fill=INK)
    for x in (3, 6, 9):
        c.line([(x, 12.5), (x, 14.8)], INK, 1.0, False)
    c.save("xAxis.png")

    c = Canvas(16)  # a flask holding a sample
    c.polygon([(6, 1.5), (10, 1.5), (10, 6), (14.5, 14.5), (1.5, 14.5), (6, 6)], fill=WHITE)
    c.polygon([(4.1, 9.5), (11.9, 9.5), (14.5, 14.5), (1.5, 14.5)], fill=TEAL)
    c.line([(6, 1.5), (6, 6), (1.5, 14.5), (14.5, 14.5), (10, 6), (10, 1.5)], INK, 1.1)
    c.line([(5, 1.5), (11, 1.5)], INK, 1.1)
    c.save("Samples.png")

    c = Canvas(16)  # a no-entry sign
    c.circle(8, 8, 6.3, outline=RED, width=2.0)
    c.line([(3.8, 12.2), (12.2, 3.8)], RED, 2.0)
    c.save("exclude_Btn.png")

    def small_cross(c):
        badge(c, k, "cross", cx=12, cy=12, r=3.4)

    def small_plus(c):
        badge(c, k, "plus", cx=12, cy=12, r=3.4)

    c = Canvas(16)
    grid(c, k, hl=("col", 1), x=-1, y=-1)
    small_cross(c)
    c.save("deleteCol.png")
    c = Canvas(16)
    grid(c, k, hl=("row", 1), x=-1, y=-1)
    small_cross(c)
    c.save("delete.png")
    c = Canvas(16)
    grid(c, k, hl=("col", 1), x=-1, y=-1)
    small_plus(c)
    c.save("InsertFixCol.png")
    c = Canvas(16)
    grid(c, k, hl=("row", 1), x=-1, y=-1)
    small_plus(c)
    c.save("InsertFixRow.png")

    # Numbers 1, 2, 3 down a column (samples) or along a row (variables).
    c = Canvas(16)
    c.rect(3, 0, 13, 16, fill=BLUE_LIGHT, radius=1.5)
    for i in range(3):
        c.text(8, 2.7 + 5.3 * i, str(i + 1), 6.3, BLUE_DARK)
    c.save("index123.png")
    c = Canvas(16)
    c.rect(0, 3, 16, 13, fill=BLUE_LIGHT, radius=1.5)
    for i in range(3):
        c.text(2.9 + 5.1 * i, 8.3, str(i + 1), 7.2, BLUE_DARK)
    c.save("index123H.png")

    c = Canvas(16)  # scissors
    c.line([(6.2, 9.8), (11.5, 1.2)], GREY, 1.5)
    c.line([(9.8, 9.8), (4.5, 1.2)], GREY, 1.5)
    for cx in (4.6, 11.4):
        c.circle(cx, 12.2, 2.3, outline=RED, width=1.5)
    c.circle(8, 6.9, 0.8, fill=INK)
    c.save("cut.png")

    c = Canvas(16)  # a clipboard with a sheet laid on it
    c.rect(1.5, 2.5, 11.5, 15, fill=YELLOW_DARK, radius=1)
    c.rect(4, 1, 9, 4, fill=GREY, radius=0.8)
    c.rect(6.5, 6, 15, 15.5, fill=PAPER, outline=INK, width=0.9, radius=0.5)
    for i in range(3):
        c.line([(8.3, 8.8 + 2.2 * i), (13.2, 8.8 + 2.2 * i)], BLUE, 0.8)
    c.save("paste.png")

    for name, top, bottom in (("incsort.png", "A", "Z"), ("decsort.png", "Z", "A")):
        c = Canvas(16)
        c.text(4.5, 4, top, 7, BLUE_DARK)
        c.text(4.5, 12.2, bottom, 7, BLUE_DARK)
        arrow(c, (11.5, 1.5), (11.5, 14.2), INK, 1.5, head=3.4)
        c.save(name)

    # A marked row moved up or down.
    c = Canvas(16)
    c.rect(1.5, 10.5, 14.5, 15, fill=HIGHLIGHT, outline=INK, width=0.8, radius=0.6)
    c.polygon([(8, 0.5), (13, 5.5), (10, 5.5), (10, 9), (6, 9), (6, 5.5), (3, 5.5)], fill=BLUE)
    c.save("up.png")
    c = Canvas(16)
    c.rect(1.5, 1, 14.5, 5.5, fill=HIGHLIGHT, outline=INK, width=0.8, radius=0.6)
    c.polygon([(8, 15.5), (13, 10.5), (10, 10.5), (10, 7), (6, 7), (6, 10.5), (3, 10.5)], fill=BLUE)
    c.save("down.png")

    c = Canvas(16)  # two spectra and their mean between them

    def band(amp):
        return [(1 + 14 * t / 30, 14 - amp * math.exp(-((t / 30 - 0.5) / 0.22) ** 2) - 0.8)
                for t in range(31)]
    c.line(band(12), GREY, 1.0)
    c.line(band(4), GREY, 1.0)
    c.line(band(8), RED, 1.8)
    c.save("average-sample.png")


def plot_menu_icons():
    """The plot's context menu and the plot type dialogs (16 px)."""
    k = 1
    c = Canvas(16)  # a chart sheet leaving for a file
    doc(c, k, x=-1, lines=False)
    for i, h in enumerate((3, 6, 4.5)):
        c.rect(4 + i * 2.3, 12.5 - h, 5.6 + i * 2.3, 12.5, fill=(BLUE, TEAL, ORANGE)[i])
    badge(c, k, "arrow", cx=12, cy=12, r=3.4)
    c.save("PlotExport.png")

    c = Canvas(16)  # the data behind the plot
    grid(c, k, header=TEAL)
    c.save("PlotMatrixView.png")

    c = Canvas(16)  # a panel of three sliders
    c.rect(1, 1.5, 15, 14.5, fill=PAPER, outline=INK, width=0.9, radius=1.2)
    for i, (x, col) in enumerate(((9.5, BLUE), (5.5, ORANGE), (11, TEAL))):
        y = 4.7 + 3.3 * i
        c.line([(3.3, y), (12.7, y)], GREY_LIGHT, 1.1)
        c.circle(x, y, 1.5, fill=col)
    c.save("PlotProperty.png")

    c = Canvas(16)  # a legend box: three swatches with their names
    c.rect(1, 2, 15, 14, fill=PAPER, outline=INK, width=0.9, radius=1.2)
    for i, col in enumerate((BLUE, ORANGE, TEAL)):
        y = 5 + 3 * i
        c.line([(3, y), (6, y)], col, 1.6)
        c.line([(7.5, y), (13, y)], GREY_LIGHT, 1.0)
    c.save("PlotLegend.png")

    c = Canvas(16)  # a meshed hill seen from the front

    def height(u, v):
        return math.exp(-((u - 0.5) ** 2 + (v - 0.5) ** 2) / 0.12)

    def proj(u, v):
        return (1 + 9 * u + 5 * v, 14.5 - 5 * v - 7.5 * height(u, v))
    n = 5
    ramp = [BLUE, TEAL, GREEN, ORANGE, RED]
    for j in range(n - 1, -1, -1):  # far rows first
        for i in range(n):
            u0, u1, v0, v1 = i / n, (i + 1) / n, j / n, (j + 1) / n
            pts = [proj(u0, v0), proj(u1, v0), proj(u1, v1), proj(u0, v1)]
            h = height((u0 + u1) / 2, (v0 + v1) / 2)
            c.polygon(pts, fill=ramp[min(4, int(h * 5))])
            c.line(pts + [pts[0]], BLUE_DARK, 0.6, False)
    c.save("plot_3DSurface.png")

    c = Canvas(16)  # an image plot: cells coloured by value
    ramp = [BLUE_DARK, BLUE, TEAL, GREEN, YELLOW, ORANGE, RED]
    for i in range(4):
        for j in range(4):
            v = math.exp(-((i - 2.2) ** 2 + (j - 1.3) ** 2) / 3.0)
            c.rect(3 + i * 3, 1.5 + j * 3, 6 + i * 3, 4.5 + j * 3, fill=ramp[min(6, int(v * 7))])
    axes(c, k)
    c.save("plot_Spectrogram.png")


def plot_ribbon_icons():
    """The drawing, zoom and marking buttons of a plot's ribbon page (32 px,
    also shown at 16 px in the plot's context menu)."""
    k = 2

    c = Canvas(32)  # a line between two handles
    c.line([(6, 25), (26, 7)], BLUE, 2.6)
    for x, y in ((6, 25), (26, 7)):
        c.rect(x - 3, y - 3, x + 3, y + 3, fill=WHITE, outline=INK, width=1.4)
    c.save("plot_Objects_Line.png")

    c = Canvas(32)
    arrow(c, (5, 27), (26, 6), BLUE, 2.8, head=9)
    c.save("plot_Objects_Arrow.png")

    c = Canvas(32)
    c.rect(4, 7, 28, 25, fill=BLUE_LIGHT, outline=BLUE, width=2.6)
    c.save("plot_Objects_Rect.png")

    c = Canvas(32)
    c.ellipse(3, 7, 29, 25, fill=BLUE_LIGHT, outline=BLUE, width=2.6)
    c.save("plot_Objects_Oval.png")

    c = Canvas(32)  # a letter and the text cursor after it
    c.text(13, 16.5, "A", 24, INK)
    c.line([(26, 5), (26, 27)], BLUE, 2.2, False)
    c.line([(23, 4.5), (29, 4.5)], BLUE, 1.8, False)
    c.line([(23, 27.5), (29, 27.5)], BLUE, 1.8, False)
    c.save("plot_Objects_Text.png")

    def pointer(c, x, y, s):
        p = [(0, 0), (0, 17), (4.2, 13), (7.2, 19.5), (10, 18.2), (7.2, 12), (12.5, 12)]
        pts = [(x + px * s, y + py * s) for px, py in p]
        c.polygon(pts, fill=WHITE)
        c.line(pts + [pts[0]], INK, 1.6 * s)

    c = Canvas(32)
    pointer(c, 9, 5, 1.2)
    c.save("plot_Objects_Select.png")

    # Zoom: a lens, and what the zoom does.
    c = Canvas(32)  # zoom into a range dragged out on the plot
    dashed(c, [(2, 2), (30, 2), (30, 30), (2, 30), (2, 2)], INK, 1.6, 3.5, 2.5)
    magnifier(c, 13, 13, 7.5, handle=4.2, ring=2.6)
    c.line([(9.5, 13), (16.5, 13)], BLUE, 2.4)
    c.line([(13, 9.5), (13, 16.5)], BLUE, 2.4)
    c.save("plot_Objects_ZoomerRang.png")

    def turn_arrow(c, cx, cy, r, colour, width):
        pts = [(cx + r * math.cos(math.radians(a)), cy + r * math.sin(math.radians(a)))
               for a in range(-60, 211, 10)]
        c.line(pts[1:], colour, width)
        # The head at the open end, pointing along the turn (clockwise seen on screen is
        # decreasing angle here, so the head at -60 degrees points up and to the right).
        a = math.radians(-60)
        ex, ey = cx + r * math.cos(a), cy + r * math.sin(a)
        tx, ty = math.sin(a), -math.cos(a)  # direction of decreasing angle
        nx, ny = math.cos(a), math.sin(a)
        h = width * 2.6
        c.polygon([(ex + tx * h, ey + ty * h), (ex - nx * h, ey - ny * h), (ex + nx * h, ey + ny * h)],
                  fill=colour)

    c = Canvas(32)  # back to the whole plot: a lens in a turning arrow
    turn_arrow(c, 16, 16, 12.5, BLUE, 3.2)
    magnifier(c, 14, 14, 5, handle=3.2, ring=2.2)
    c.save("plot_Objects_ZoomerReset.png")

    for name, left in (("plot_Objects_ZoomerBack.png", True), ("plot_Objects_ZoomerForward.png", False)):
        c = Canvas(32)
        magnifier(c, 13, 13, 10, handle=4.2, ring=2.6)
        if left:
            arrow(c, (18, 13), (7.5, 13), BLUE, 2.6, head=5.5)
        else:
            arrow(c, (8, 13), (18.5, 13), BLUE, 2.6, head=5.5)
        c.save(name)

    c = Canvas(32)  # pan: four ways out of the centre
    for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
        c.line([(16, 16), (16 + 12 * dx, 16 + 12 * dy)], BLUE, 2.8)
        tip = (16 + 14.5 * dx, 16 + 14.5 * dy)
        side = (-dy, dx)
        c.polygon([tip, (tip[0] - 6 * dx + 5 * side[0], tip[1] - 6 * dy + 5 * side[1]),
                   (tip[0] - 6 * dx - 5 * side[0], tip[1] - 6 * dy - 5 * side[1])], fill=BLUE)
    c.circle(16, 16, 3.2, fill=WHITE, outline=BLUE, width=2.2)
    c.save("plot_Objects_ZoomerPan.png")

    # Marking: points of a scatter plot, marked ones in the table's highlight colour.
    pts = [(7, 22), (12, 16), (18, 21), (20, 10), (26, 14), (26, 5)]

    def points(c, marked=(), r=2.5):
        for i, (x, y) in enumerate(pts):
            if i in marked:
                c.circle(x, y, r + 1.0, fill=HIGHLIGHT)
                c.circle(x, y, r + 1.0, outline=RED, width=1.2)
            else:
                c.circle(x, y, r, fill=INK)

    c = Canvas(32)
    axes(c, k)
    points(c, marked=(1,))
    pointer(c, 13.5, 17.5, 0.72)
    c.save("plot_MarkOneByOne.png")

    c = Canvas(32)
    axes(c, k)
    points(c, marked=(1, 2, 3))
    dashed(c, [(8, 6), (23.5, 6), (23.5, 25.5), (8, 25.5), (8, 6)], BLUE, 1.6, 3, 2)
    c.save("plot_MarkWithRect.png")

    c = Canvas(32)  # marked and unmarked trade places
    c.circle(7, 8, 5, fill=HIGHLIGHT)
    c.circle(7, 8, 5, outline=RED, width=1.5)
    c.circle(25, 24, 4.2, fill=INK)
    arrow(c, (13, 7), (24, 13.5), BLUE, 2.4, head=5)
    arrow(c, (19, 25), (8, 18.5), BLUE, 2.4, head=5)
    c.save("plot_ReverseMark.png")

    c = Canvas(32)  # an eraser over unmarked points
    axes(c, k)
    points(c)
    e = [(13, 29), (9, 25), (21, 13), (29, 21), (21, 29)]
    c.polygon([(13, 29), (9, 25), (15, 19), (23, 27), (21, 29)], fill=WHITE)
    c.polygon([(15, 19), (21, 13), (29, 21), (23, 27)], fill=RED)
    c.line(e + [e[0]], INK, 1.4)
    c.line([(15, 19), (23, 27)], INK, 1.2)
    c.save("plot_UnmarkAll.png")


# ---------------------------------------------------------------- step buttons

STEP_BLUE = (47, 111, 179)
STEP_W, STEP_H = 232, 64
STEP_STATES = {
    # state: (top, bottom, border, circle, digit)
    "": ((255, 255, 255), (221, 233, 246), (120, 156, 196), STEP_BLUE, WHITE),
    "-hover": ((255, 255, 255), (200, 226, 246), (47, 111, 179), (35, 128, 200), WHITE),
    "-pressed": ((255, 233, 200), (247, 190, 120), (205, 120, 40), (205, 110, 30), WHITE),
    "-disabled": ((244, 245, 246), (228, 231, 234), (196, 201, 206), (196, 201, 206), (244, 245, 246)),
}


def step_buttons():
    for step in range(1, 9):
        for state, (top, bottom, border, circle, digit) in STEP_STATES.items():
            c = Canvas(STEP_W, STEP_H)
            gradient(c, 1, 1, STEP_W - 1, STEP_H - 1, top, bottom, radius=10, outline=border, width=1.5)
            # A soft shine on the upper half.
            c.rect(4, 3, STEP_W - 4, STEP_H / 2 - 2, fill=(255, 255, 255, 70), radius=8)
            cx, cy, r = STEP_W - 32, STEP_H / 2, 19
            c.circle(cx, cy, r, fill=circle)
            c.text(cx, cy + 1, str(step), 22, digit)
            c.save("StepButton%d%s.png" % (step, state))
    # The column behind the buttons.
    W, H = 240, 800
    c = Canvas(W, H)
    gradient(c, 0, 0, W, H, (226, 234, 243), (196, 211, 228))
    c.line([(W - 1, 0), (W - 1, H)], (170, 186, 204), 1, False)
    c.save("StepButtonBK.png")


def write_qrc():
    disk_only = {"splash.png", "background.png"}
    names = sorted(n for n in NAMES if n not in disk_only)
    with open(os.path.join(RES, "lumetrix.qrc"), "w", encoding="utf-8") as f:
        f.write("<!DOCTYPE RCC>\n<!-- Written by res/tools/make_icons.py; splash.png and background.png are read\n"
                "     from <program folder>/res on disk and are not listed. -->\n"
                "<RCC version=\"1.0\">\n  <qresource prefix=\"/res\">\n")
        for n in names:
            f.write("    <file>%s</file>\n" % n)
        f.write("  </qresource>\n</RCC>\n")


def result_toolbar_icons():
    """Toolbar actions of the model result windows (32 px): the sets shown,
    the statistic drawn, the data block and the suggested component."""
    def tile():
        c = Canvas(32)
        c.rect(2, 2, 30, 30, fill=PAPER, outline=GREY_LIGHT, width=1.2, radius=3)
        return c

    def dots(c, colour):
        for x, y in [(8, 22), (11, 17), (14, 20), (17, 13), (20, 16), (23, 10), (25, 14)]:
            c.circle(x, y, 2.0, fill=colour)

    c = tile(); dots(c, BLUE); c.save("modelToolbarCalAction.png")
    c = tile(); dots(c, RED); c.save("modelToolbarValAction.png")
    # Hotelling's T2: an ellipse around a point cloud with a limit line.
    c = tile()
    c.ellipse(6, 9, 26, 23, outline=RED, width=1.6)
    for x, y in [(12, 16), (15, 14), (18, 17), (20, 15), (14, 18), (17, 12)]:
        c.circle(x, y, 1.5, fill=INK)
    c.text(16, 27.5, "T2", 7, BLUE_DARK)
    c.save("modelToolbarT2Action.png")
    # Leverage: bars per sample with one standing out.
    c = tile()
    for i, h in enumerate([6, 9, 5, 16, 7, 8]):
        x = 7 + i * 3.4
        c.rect(x, 24 - h, x + 2.4, 24, fill=ORANGE if h == 16 else BLUE)
    c.line([(5, 24.5), (27, 24.5)], INK, 1.0)
    c.save("modelToolbarLevAction.png")
    # Explained and residual variance: a rising and a falling curve.
    c = tile()
    c.line([(6, 24), (10, 15), (15, 11), (21, 9), (26, 8)], GREEN, 2.0)
    c.line([(6, 25), (26, 25)], INK, 1.0)
    c.save("modelToolbarEAction.png")
    c = tile()
    c.line([(6, 8), (10, 17), (15, 21), (21, 23), (26, 24)], RED, 2.0)
    c.line([(6, 25), (26, 25)], INK, 1.0)
    c.save("modelToolbarRAction.png")
    # The X block (spectra) and the dependent variable y.
    c = tile()
    c.line(spectrum_points(5, 27, 24, 13), BLUE, 1.4)
    c.text(25, 8, "X", 8, BLUE_DARK)
    c.save("modelToolbarXAction.png")
    c = tile()
    for x, h in [(8, 6), (12, 11), (16, 8), (20, 14), (24, 10)]:
        c.circle(x, 24 - h, 1.8, fill=TEAL)
    c.text(24, 8, "y", 9, BLUE_DARK)
    c.save("modelToolbarYAction.png")
    # The suggested number of components: a star over a falling error curve.
    c = tile()
    c.line([(5, 10), (10, 18), (15, 22), (20, 21), (26, 22)], BLUE, 1.6)
    star(c, 15, 13, 5.5, YELLOW_DARK)
    c.save("modelToolBarOptimal.png")


def pretreat_icons():
    """Window icons of the pretreatment dialogs (32 px): a spectrum and a
    mark of what the method does to it."""
    def tile():
        c = Canvas(32)
        c.rect(2, 2, 30, 30, fill=PAPER, outline=GREY_LIGHT, width=1.2, radius=3)
        return c

    def spec(c, colour=BLUE, y=20, amp=11, x0=5, x1=27):
        c.line(spectrum_points(x0, x1, y, amp), colour, 1.3)

    def label(c, txt, size=7):
        c.text(16, 26.5, txt, size, BLUE_DARK)

    def save(c, name):
        c.save(name)

    # Derivatives: the spectrum and its derivative below it.
    def derivative(name, txt):
        c = tile()
        spec(c, GREY_LIGHT, y=15, amp=9)
        pts = spectrum_points(5, 27, 15, 9)
        d = [(pts[i][0], 17 - 3.2 * (pts[i + 1][1] - pts[i][1])) for i in range(len(pts) - 1)]
        c.line(d, BLUE, 1.3)
        label(c, txt)
        save(c, name)
    derivative("Pretreat_Derivative_SG.png", "SG")
    derivative("Pretreat_Derivative_Gap.png", "Gap")
    derivative("Pretreat_Derivative_GapSeg.png", "G-S")
    derivative("Pretreat_Derivative_Diff.png", "Diff")
    # Smoothing filters: a noisy trace and its smooth line.
    def smoothing(name, txt):
        c = tile()
        pts = spectrum_points(5, 27, 20, 11)
        noisy = [(x, y + (1.6 if i % 2 else -1.6)) for i, (x, y) in enumerate(pts[::3])]
        c.line(noisy, GREY_LIGHT, 1.0)
        c.line(pts, BLUE, 1.4)
        label(c, txt)
        save(c, name)
    smoothing("Pretreat_SG.png", "SG")
    smoothing("Pretreat_MoveAverage.png", "MA")
    smoothing("Pretreat_MedianFilter.png", "Med")
    smoothing("Pretreat_GaussiaFilter.png", "Gau")
    # Baselines: a tilted spectrum with its baseline.
    def baseline(name, txt):
        c = tile()
        pts = [(x, y - (x - 5) * 0.35) for x, y in spectrum_points(5, 27, 24, 9)]
        c.line(pts, BLUE, 1.3)
        c.line([(5, 24), (27, 16.3)], RED, 1.2)
        label(c, txt)
        save(c, name)
    baseline("Pretreat_AirPLS.png", "airPLS")
    baseline("Pretreat_GroupDeTrending.png", "DT")
    baseline("Pretreat_Offset.png", "Off")
    # Several spectra brought together (scatter corrections, normalisation).
    def bundle(name, txt, together=True):
        c = tile()
        for i, col in enumerate([BLUE, TEAL, PURPLE]):
            amp = 10 if together else 7 + 2.2 * i
            spec(c, col, y=21 - (0 if together else i * 1.5), amp=amp)
        label(c, txt)
        save(c, name)
    bundle("Pretreat_GroupSNV.png", "SNV")
    bundle("Pretreat_GroupMSC.png", "MSC")
    bundle("Pretreat_GroupNormalization.png", "Norm")
    bundle("Pretreat_GroupQuantileNorm.png", "QN")
    bundle("Pretreat_GroupCenterScale.png", "C/S")
    bundle("Pretreat_GroupOSC.png", "OSC")
    bundle("Pretreat_PLS.png", "PLS")
    bundle("Pretreat_GroupReduceAverage.png", "Avg", together=False)
    bundle("Pretreat_GroupNoise.png", "Noise", together=False)
    bundle("Pretreat_AlimentCOW.png", "COW", together=False)
    # Interpolation: points on a curve.
    c = tile()
    spec(c, BLUE)
    for x, y in spectrum_points(5, 27, 20, 11, n=8):
        c.circle(x, y, 1.5, fill=ORANGE)
    label(c, "Int")
    save(c, "Pretreat_GroupInterpolate.png")
    # Transpose: a table and its mirror.
    c = tile()
    grid(c, 1.0, x=3, y=3)
    arrow(c, (18, 12), (26, 20), BLUE_DARK, 1.4)
    label(c, "T")
    save(c, "Pretreat_GroupTranspose.png")


def dialog_extra_buttons():
    """Two more dialog buttons (16 px): the method's default parameters and
    the pretreatments recorded with a model."""
    c = Canvas(16)  # three sliders
    for i, knob in enumerate([5.0, 10.5, 7.0]):
        y = 4 + i * 4
        c.line([(2.5, y), (13.5, y)], GREY, 1.1)
        c.circle(knob, y, 1.7, fill=BLUE)
    c.save("defPara_Btn.png")
    c = Canvas(16)  # a spectrum straightened by a step
    c.line(spectrum_points(1.5, 14.5, 13, 8, n=60), BLUE, 1.2)
    arrow(c, (3, 3.5), (12.5, 3.5), ORANGE, 1.1)
    c.save("pretreat_Btn.png")


def more_model_icons():
    """Window icons of the model set-up dialogs of the other kinds (32 px)."""
    def tile():
        c = Canvas(32)
        c.rect(1, 1, 31, 31, fill=PAPER, outline=GREY_LIGHT, width=1.2, radius=3)
        return c

    def label(c, txt, size=None):
        c.text(16, 26.5, txt, size or (7 if len(txt) <= 5 else 5), BLUE_DARK)

    def cloud(c, colour=INK, pts=None):
        for x, y in pts or [(8, 17), (11, 12), (14, 15), (17, 9), (20, 13), (23, 8), (24, 15), (12, 19)]:
            c.circle(x, y, 1.6, fill=colour)

    # Component models: a point cloud with its principal axes.
    def components(name, txt, ellipse=False):
        c = tile()
        if ellipse:
            c.ellipse(4, 5, 28, 21, outline=RED, width=1.2)
        cloud(c)
        c.line([(6, 19), (26, 7)], BLUE, 1.4)
        c.line([(13, 8), (18, 18)], TEAL, 1.2)
        label(c, txt)
        c.save(name)
    components("Model_PCA.png", "PCA")
    components("Model_PCAMD.png", "PCA-MD", ellipse=True)
    # Regressions on scores and on the variables.
    def regression(name, txt, colour=BLUE):
        c = tile()
        c.line([(5, 20), (27, 6)], colour, 1.4)
        cloud(c, pts=[(7, 18), (10, 17), (13, 14), (16, 13), (19, 10), (22, 10), (25, 7)])
        label(c, txt)
        c.save(name)
    regression("Model_PCR.png", "PCR", TEAL)
    regression("Model_MLR.png", "MLR", ORANGE)
    regression("Model_OPLS.png", "O-PLS", PURPLE)
    # Discriminant models: two classes and their border.
    def discriminant(name, txt):
        c = tile()
        c.line([(6, 21), (26, 4)], PURPLE, 1.2)
        cloud(c, RED, [(7, 8), (10, 6), (9, 11), (13, 8)])
        cloud(c, GREEN, [(19, 17), (23, 14), (21, 20), (25, 18)])
        label(c, txt)
        c.save(name)
    discriminant("Model_OPLSDA.png", "O-PLS-DA")
    discriminant("Model_PLS2DA.png", "PLS2-DA")
    # Clustering: groups around their centres.
    c = tile()
    for (cx, cy), col in [((10, 9), RED), ((22, 10), GREEN), ((15, 18), BLUE)]:
        for dx, dy in [(-2.5, -1.5), (2, -2), (0, 2.5), (-2, 2), (2.5, 1.5)]:
            c.circle(cx + dx, cy + dy, 1.3, fill=col)
        c.line([(cx - 1.5, cy), (cx + 1.5, cy)], INK, 0.9)
        c.line([(cx, cy - 1.5), (cx, cy + 1.5)], INK, 0.9)
    label(c, "K-means")
    c.save("Model_KMeans.png")
    c = tile()  # a dendrogram
    c.line([(6, 21), (6, 15), (10, 15), (10, 21)], BLUE, 1.2)
    c.line([(14, 21), (14, 17), (18, 17), (18, 21)], BLUE, 1.2)
    c.line([(8, 15), (8, 11), (16, 11), (16, 17)], BLUE, 1.2)
    c.line([(24, 21), (24, 7), (12, 7), (12, 11)], BLUE, 1.2)
    label(c, "HCA")
    c.save("Model_HCA.png")
    c = tile()  # a new point and its nearest neighbours
    cloud(c, RED, [(8, 8), (11, 6), (9, 12)])
    cloud(c, GREEN, [(20, 16), (24, 13), (22, 19), (17, 19)])
    c.circle(18, 12, 2.0, fill=ORANGE)
    c.ellipse(12, 6, 24, 18, outline=GREY, width=1.0)
    label(c, "KNN")
    c.save("Model_KNN.png")


def more_pretreat_icons():
    """Window icons of the manual tools, the calculator and sample selection (32 px)."""
    def tile():
        c = Canvas(32)
        c.rect(2, 2, 30, 30, fill=PAPER, outline=GREY_LIGHT, width=1.2, radius=3)
        return c

    def label(c, txt, size=7):
        c.text(16, 26.5, txt, size, BLUE_DARK)

    c = tile()  # two spectra brought into line by hand
    c.line(spectrum_points(4, 24, 20, 10), BLUE, 1.2)
    c.line(spectrum_points(8, 28, 20, 10), TEAL, 1.2)
    arrow(c, (20, 5.5), (14, 5.5), ORANGE, 1.2)
    label(c, "Align")
    c.save("Pretreat_AlimentManual.png")
    c = tile()  # a baseline drawn through picked points
    pts = [(x, y - (x - 4) * 0.3) for x, y in spectrum_points(4, 28, 23, 9)]
    c.line(pts, BLUE, 1.2)
    base = [(4, 23), (12, 20.6), (20, 18.2), (28, 15.8)]
    c.line(base, RED, 1.1)
    for x, y in base:
        c.circle(x, y, 1.4, fill=ORANGE)
    label(c, "Base")
    c.save("Pretreat_Manual.png")
    c = tile()  # a calculator
    c.rect(8, 4, 24, 24, fill=BLUE_LIGHT, outline=BLUE_DARK, width=1.0, radius=1.5)
    c.rect(10, 6, 22, 10, fill=PAPER)
    for i in range(3):
        for j in range(3):
            c.rect(10 + j * 4.2, 12 + i * 3.8, 12.8 + j * 4.2, 14.6 + i * 3.8, fill=BLUE)
    c.save("Pretreat_GroupCalculation.png")
    # Sample selection: chosen samples spread over the data.
    def selection(name, txt, scores=False):
        c = tile()
        pts = [(7, 9), (10, 15), (13, 7), (15, 19), (18, 11), (21, 17), (24, 8), (25, 14), (12, 11), (19, 6)]
        if scores:
            c.line([(5, 21), (27, 4)], GREY_LIGHT, 1.0)
        for i, (x, y) in enumerate(pts):
            c.circle(x, y, 1.6, fill=ORANGE if i % 3 == 0 else INK)
        label(c, txt)
        c.save(name)
    selection("SampleSelection-KS.png", "KS")
    selection("SampleSelection-KS-PCA.png", "KS-PCA", scores=True)


def step_page_buttons():
    """The buttons of the workflow's step pages (16 px): previous and next
    step, optimise, recover, compute, skip, and the parameter tab."""
    for name, left in (("previous.png", True), ("next.png", False)):
        c = Canvas(16)
        if left:
            c.polygon([(11.5, 2.5), (11.5, 13.5), (3.5, 8)], fill=BLUE)
        else:
            c.polygon([(4.5, 2.5), (4.5, 13.5), (12.5, 8)], fill=BLUE)
        c.save(name)
    c = Canvas(16)  # a sparkle over a rising curve
    c.line([(2, 13.5), (6, 10), (9, 11), (14, 5)], BLUE, 1.2)
    star(c, 5.0, 4.5, 3.2, ORANGE)
    c.save("optimize.png")
    c = Canvas(16)  # a circular arrow turning back
    pts = [(8 + 5 * math.cos(math.radians(a)), 8 + 5 * math.sin(math.radians(a))) for a in range(-60, 235, 8)]
    c.line(pts, GREEN, 1.6)
    c.polygon([(10.0, 0.8), (14.8, 3.6), (9.6, 6.6)], fill=GREEN)
    c.save("recover.png")
    c = Canvas(16)  # a calculator
    c.rect(2.5, 1.5, 13.5, 14.5, fill=GREY, radius=1.5)
    c.rect(4, 3, 12, 6, fill=BLUE_LIGHT)
    for i in range(2):
        for j in range(3):
            c.rect(4 + j * 3, 8 + i * 3, 5.8 + j * 3, 9.8 + i * 3, fill=ORANGE if (i, j) == (1, 2) else WHITE)
    c.save("calculation.png")
    c = Canvas(16)  # a crossed-out circle
    c.circle(8, 8, 5.5, outline=RED, width=1.6)
    c.line([(4.2, 11.8), (11.8, 4.2)], RED, 1.6)
    c.save("nodone.png")
    c = Canvas(16)  # sliders on a page
    c.rect(1.5, 1.5, 14.5, 14.5, fill=PAPER, outline=GREY, width=1.0, radius=1.5)
    for i, knob in enumerate([6.0, 10.0, 7.5]):
        y = 4.5 + i * 3.5
        c.line([(3.5, y), (12.5, y)], GREY, 1.0)
        c.circle(knob, y, 1.5, fill=TEAL)
    c.save("paramSetting.png")
    for name, up in (("up_arrow.png", True), ("down_arrow.png", False)):
        c = Canvas(16)  # a plain arrow moving the chosen method up or down
        if up:
            c.polygon([(8, 2), (13.5, 8.5), (2.5, 8.5)], fill=BLUE)
            c.rect(6.3, 8, 9.7, 14, fill=BLUE)
        else:
            c.polygon([(8, 14), (13.5, 7.5), (2.5, 7.5)], fill=BLUE)
            c.rect(6.3, 2, 9.7, 8, fill=BLUE)
        c.save(name)
    c = Canvas(16)  # a gear (the model's parameters)
    for a in range(0, 360, 45):
        x, y = 8 + 5.6 * math.cos(math.radians(a)), 8 + 5.6 * math.sin(math.radians(a))
        c.circle(x, y, 1.6, fill=GREY)
    c.circle(8, 8, 5, fill=GREY)
    c.circle(8, 8, 2, fill=WHITE)
    c.save("parameters.png")
    c = Canvas(16)  # a thumb-up star on a list (recommended methods)
    for i in range(3):
        c.line([(2, 4 + 4 * i), (8.5, 4 + 4 * i)], GREY, 1.4)
    star(c, 11.5, 9.5, 4.0, ORANGE)
    c.save("recommend.png")


def varsel_icons():
    """Window and menu icons of the variable-selection dialogs (32 px), and
    the Run and forced-include buttons of their frame (16 px)."""
    def tile():
        c = Canvas(32)
        c.rect(1, 1, 31, 31, fill=PAPER, outline=GREY_LIGHT, width=1.2, radius=3)
        return c

    def labels(c, family, flavour=None):
        if flavour:
            c.text(16, 20.8, family, 6 if len(family) <= 5 else 5, BLUE_DARK)
            c.text(16, 27, flavour, 5, GREY)
        else:
            c.text(16, 25.5, family, 7 if len(family) <= 5 else 5, BLUE_DARK)

    # The values of the variables as bars over a threshold: the bars that
    # pass it are the selected variables.
    HEIGHTS = [3, 9, 4, 11, 2, 7, 12, 5, 3]

    def bars(c, colour, top=4.0, bottom=17.0, two_sided=False, heights=None):
        hs = heights or HEIGHTS
        thr = 6.5
        base = (top + bottom) / 2 if two_sided else bottom
        scale = (bottom - top) / (2 * 12.0) if two_sided else (bottom - top) / 12.0
        for i, h in enumerate(hs):
            x = 5 + i * 2.7
            sign = -1 if (two_sided and i % 3 == 1) else 1
            y = base - sign * h * scale
            fill = colour if h >= thr else GREY_LIGHT
            c.rect(x - 0.9, min(y, base), x + 0.9, max(y, base), fill=fill)
        for sgn in ((1, -1) if two_sided else (1,)):
            y = base - sgn * thr * scale
            dashed(c, [(3.5, y), (28.5, y)], RED, 0.8, 1.6)

    def method(name, family, flavour, colour, two_sided=False):
        c = tile()
        bars(c, colour, two_sided=two_sided, bottom=15.5 if flavour else 17.0)
        labels(c, family, flavour)
        c.save(name)

    flavours = [("PLS", "PLS"), ("PLSDA", "PLS-DA"), ("OPLS", "O-PLS"), ("OPLSDA", "O-PLS-DA"), ("PCR", "PCR")]
    for key, flavour in flavours:
        method("VarSel_UVE_%s.png" % key, "UVE", flavour, BLUE, two_sided=True)
        method("VarSel_MCUVE_%s.png" % key, "MC-UVE", flavour, TEAL, two_sided=True)
        method("VarSel_VIP_%s.png" % key, "VIP", flavour, ORANGE)
        method("VarSel_SR_%s.png" % key, "SR", flavour, PURPLE)
    method("VarSel_FisherCoefficient.png", "Fisher", None, BLUE)
    method("VarSel_WeightedW.png", "W", None, TEAL)
    method("VarSel_UnweightedW.png", "W₀", None, GREY)
    method("VarSel_StepMLR.png", "MLR", None, ORANGE)
    method("VarSel_RandomFrog_PLS.png", "Frog", "PLS", GREEN)
    method("VarSel_RandomFrog_PLSDA.png", "Frog", "PLS-DA", GREEN)
    method("VarSel_MIASVM_SVC.png", "MIA", "SVC", PURPLE)
    method("VarSel_MIASVM_SVR.png", "MIA", "SVR", PURPLE)

    # CARS: the number of kept variables shrinking run after run.
    c = tile()
    pts = [(4 + i * 2.4, 4 + 11 * (1 - math.exp(-i / 3.0))) for i in range(11)]
    for x, y in pts:
        c.rect(x - 0.8, y, x + 0.8, 16, fill=BLUE if y < 9 else BLUE_LIGHT)
    labels(c, "CARS")
    c.save("VarSel_CarsPLS.png")

    # Moving-window PLS: a window sliding over a spectrum.
    c = tile()
    c.rect(11, 3.5, 19, 16.5, fill=(ORANGE[0], ORANGE[1], ORANGE[2], 70), outline=ORANGE, width=0.8)
    c.line(spectrum_points(3, 29, 15.5, 11, 60), BLUE, 1.2)
    labels(c, "MWPLS")
    c.save("VarSel_MWPLS.png")

    # S-plot: correlation against covariance, the ends of the S selected.
    def splot(name, flavour):
        c = tile()
        c.line([(4, 10), (28, 10)], GREY_LIGHT, 0.8)
        c.line([(16, 3), (16, 17)], GREY_LIGHT, 0.8)
        for i in range(13):
            t = -1 + i / 6.0
            x = 16 + 11 * t
            y = 10 - 6.5 * math.tanh(2.4 * t)
            c.circle(x, y, 1.05, fill=RED if abs(t) > 0.6 else INK)
        labels(c, "S-plot", flavour)
        c.save(name)
    splot("VarSel_Splot_OPLS.png", "O-PLS")
    splot("VarSel_Splot_OPLSDA.png", "O-PLS-DA")

    c = Canvas(16)  # Run: a play triangle
    c.polygon([(4, 2.5), (13.5, 8), (4, 13.5)], fill=GREEN)
    c.save("compute_Btn.png")

    c = Canvas(16)  # Included by force: a green plus in a ring
    c.circle(8, 8, 6.3, outline=GREEN, width=2.0)
    c.line([(8, 4.2), (8, 11.8)], GREEN, 2.0)
    c.line([(4.2, 8), (11.8, 8)], GREEN, 2.0)
    c.save("include_Btn.png")


def symbol_shape_icons():
    """The symbol shapes of the curve style panels (16 px): a black shape on
    white. The panels make the white transparent and paint the shape in the
    symbol's fill colour, so the images carry no colour of their own."""
    def tile():
        return Canvas(16, bg=(255, 255, 255, 255))

    def poly(pts):
        c = tile()
        c.polygon(pts, fill=(0, 0, 0))
        return c

    def regular(n, r, turn):
        return [(8 + r * math.cos(turn + 2 * math.pi * i / n), 8 + r * math.sin(turn + 2 * math.pi * i / n))
                for i in range(n)]

    def star(points, r_out, r_in):
        pts = []
        for i in range(2 * points):
            r = r_out if i % 2 == 0 else r_in
            a = -math.pi / 2 + math.pi * i / points
            pts.append((8 + r * math.cos(a), 8 + r * math.sin(a)))
        return pts

    c = tile(); c.ellipse(2.5, 3.5, 13.5, 12.5, fill=(0, 0, 0)); c.save("plot_property_ellipse.png")
    c = tile(); c.rect(2.5, 3.5, 13.5, 12.5, fill=(0, 0, 0)); c.save("plot_property_rectangle.png")
    poly([(8, 1.5), (14, 8), (8, 14.5), (2, 8)]).save("plot_property_diamond.png")
    poly([(8, 2), (14, 13.5), (2, 13.5)]).save("plot_property_triangle.png")
    poly([(2, 2.5), (14, 2.5), (8, 14)]).save("plot_property_dtriangle.png")
    poly([(8, 2), (14, 13.5), (2, 13.5)]).save("plot_property_utriangle.png")
    poly([(2, 8), (13.5, 2), (13.5, 14)]).save("plot_property_ltriangle.png")
    poly([(14, 8), (2.5, 2), (2.5, 14)]).save("plot_property_rtriangle.png")
    c = tile(); c.line([(8, 2), (8, 14)], (0, 0, 0), 2.2, False); c.line([(2, 8), (14, 8)], (0, 0, 0), 2.2, False)
    c.save("plot_property_cross.png")
    c = tile(); c.line([(3, 3), (13, 13)], (0, 0, 0), 2.2, False); c.line([(3, 13), (13, 3)], (0, 0, 0), 2.2, False)
    c.save("plot_property_xcross.png")
    c = tile(); c.line([(2, 8), (14, 8)], (0, 0, 0), 2.4, False); c.save("plot_property_hline.png")
    c = tile(); c.line([(8, 2), (8, 14)], (0, 0, 0), 2.4, False); c.save("plot_property_vline.png")
    c = tile()
    for a in range(4):
        t = a * math.pi / 4
        dx, dy = 6.2 * math.cos(t), 6.2 * math.sin(t)
        c.line([(8 - dx, 8 - dy), (8 + dx, 8 + dy)], (0, 0, 0), 1.8, False)
    c.save("plot_property_star1.png")
    poly(star(6, 6.5, 3.2)).save("plot_property_star2.png")
    poly(regular(6, 6.3, 0)).save("plot_property_hexagon.png")


def scatter_shape_icons():
    """The series shapes of the 3-D scatter legend (24 px): a black silhouette
    on white. The legend makes the white transparent and fills the rest with
    the series colour."""
    def tile():
        return Canvas(24, bg=(255, 255, 255, 255))

    k = (0, 0, 0)
    c = tile(); c.circle(12, 12, 9, fill=k); c.save("ScatterShape_Sphere.png")
    # A cube seen from above a corner: front face, top and side.
    c = tile()
    c.polygon([(4, 9), (15, 9), (15, 20), (4, 20)], fill=k)
    c.polygon([(4, 9), (9, 4), (20, 4), (15, 9)], fill=k)
    c.polygon([(15, 9), (20, 4), (20, 15), (15, 20)], fill=k)
    c.save("ScatterShape_Cube.png")
    c = tile(); c.polygon([(12, 3), (21, 19), (12, 21.5), (3, 19)], fill=k); c.save("ScatterShape_Pyramid.png")
    c = tile(); c.polygon([(12, 3), (20.5, 18), (3.5, 18)], fill=k); c.ellipse(3.5, 15, 20.5, 21, fill=k)
    c.save("ScatterShape_Cone.png")
    c = tile(); c.rect(5, 6, 19, 18, fill=k); c.ellipse(5, 3, 19, 9, fill=k); c.ellipse(5, 15, 19, 21, fill=k)
    c.save("ScatterShape_Cylinder.png")
    c = tile(); c.polygon([(12, 6), (18, 17), (6, 17)], fill=k); c.save("ScatterShape_Minimal.png")
    c = tile(); c.polygon([(12, 2.5), (19.5, 11), (15, 11), (15, 21.5), (9, 21.5), (9, 11), (4.5, 11)], fill=k)
    c.save("ScatterShape_Arrow.png")


def main():
    file_icons()
    model_icons()
    help_icons()
    app_icons()
    dialog_buttons()
    node_icons()
    table_icons()
    import_icons()
    plot_menu_icons()
    plot_ribbon_icons()
    symbol_shape_icons()
    scatter_shape_icons()
    result_toolbar_icons()
    pretreat_icons()
    dialog_extra_buttons()
    more_model_icons()
    more_pretreat_icons()
    varsel_icons()
    step_page_buttons()
    step_buttons()
    splash()
    background()
    write_qrc()
    print("make_icons: %d images written to %s" % (len(NAMES), RES))


if __name__ == "__main__":
    main()
