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

    def magnifier(c, cx, cy, r):
        c.line([(cx + r * 0.7, cy + r * 0.7), (cx + r * 1.75, cy + r * 1.75)], INK, 2.0)
        c.circle(cx, cy, r, fill=WHITE)
        c.circle(cx, cy, r, outline=BLUE, width=1.3)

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


def main():
    file_icons()
    model_icons()
    help_icons()
    app_icons()
    dialog_buttons()
    node_icons()
    table_icons()
    step_buttons()
    splash()
    background()
    write_qrc()
    print("make_icons: %d images written to %s" % (len(NAMES), RES))


if __name__ == "__main__":
    main()
