#!/usr/bin/env python3
"""Generate every SVG picture of Kestrova into assets/pictures/.

Run by hand from anywhere:  python3 tools/make_pictures.py
The pictures are committed; rerun this only to change the artwork.

Every picture is drawn at the exact pixel size of the control that shows it
(15 twips = 1 pixel), because the program never stretches a picture. The SVG
uses only what Qt SVG (SVG Tiny 1.2) draws faithfully: plain shapes, linear
and radial gradients, opacity and <text> in Liberation Sans Bold. Two Qt SVG
limits shape the code below:
  * Qt ignores `stroke` on text, so outlined lettering is drawn as a ring of
    offset copies in the outline colour with the letters on top.
  * Qt ignores x/y on <tspan>, so every line of text is its own <text>.

Besides the pictures it writes tools/pictures.txt, one line per file with
its name, size in pixels and the texts on it, so the file names and sizes can
be checked against the code that loads them.
"""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(HERE)
OUT_DIR = os.path.join(REPO, "assets", "pictures")
LIST_FILE = os.path.join(HERE, "pictures.txt")

FONT = "Liberation Sans"
TWIPS_PER_PIXEL = 15


def px(twips):
    """Twips to whole pixels; every picture size in the program is whole."""
    if twips % TWIPS_PER_PIXEL:
        raise ValueError("%d twips is not a whole number of pixels" % twips)
    return twips // TWIPS_PER_PIXEL


# ---------------------------------------------------------------------------
# Text measuring
#
# Advance widths of Liberation Sans Bold in 1/1000 em (the same metrics as
# Arial Bold). With them a line can be fitted to its picture before it is
# drawn, without needing the font file when the script runs. A small safety
# factor covers rounding in the renderer.

_WIDTH_CHARS = (" !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ"
                "[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~éûèàçô")
_WIDTHS = [
    278, 333, 474, 556, 556, 889, 722, 238, 333, 333, 389, 584, 278, 333, 278,
    278, 556, 556, 556, 556, 556, 556, 556, 556, 556, 556, 333, 333, 584, 584,
    584, 611, 975, 722, 722, 722, 722, 667, 611, 778, 722, 278, 556, 722, 611,
    833, 722, 778, 667, 778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 333,
    278, 333, 584, 556, 333, 556, 611, 556, 611, 556, 333, 611, 611, 278, 278,
    556, 278, 889, 611, 611, 611, 611, 389, 556, 333, 611, 556, 778, 556, 556,
    500, 389, 280, 389, 584, 556, 611, 556, 556, 556, 611,
]
ADVANCE = dict(zip(_WIDTH_CHARS, _WIDTHS))
SAFETY = 1.04
# The build puts the project's version in place of this mark (the pictures pass through
# CMake's configure_file).
VERSION = "@PROJECT_VERSION@"
# Vertical metrics of the font, in em: capital height, and how far accents
# and descenders reach; used to centre lines of text in their space.
CAP = 0.716
DESCENT = 0.21


def text_width(text, size):
    return sum(ADVANCE.get(ch, 722) for ch in text) * size / 1000.0 * SAFETY


def fit_size(lines, max_width, size, min_size=7.0):
    """Largest size <= `size` at which every line fits in `max_width`."""
    while size > min_size and max(text_width(l, size) for l in lines) > max_width:
        size -= 0.5
    return size


def wrap(text, size, max_width):
    """Break `text` at blanks into lines no wider than `max_width`."""
    lines, current = [], ""
    for word in text.split(" "):
        trial = word if not current else current + " " + word
        if current and text_width(trial, size) > max_width:
            lines.append(current)
            current = word
        else:
            current = trial
    lines.append(current)
    return lines


def wrap_fit(text, max_width, max_lines, size, min_size=7.0):
    """Largest size <= `size` at which `text` wraps into `max_lines` lines."""
    while True:
        lines = wrap(text, size, max_width)
        widest = max(text_width(l, size) for l in lines)
        if (len(lines) <= max_lines and widest <= max_width) or size <= min_size:
            return lines, size
        size -= 0.5


def baselines(count, size, top, bottom, leading=1.25):
    """Baselines that centre `count` lines of capitals in [top, bottom]."""
    step = size * leading
    block = CAP * size + (count - 1) * step
    first = top + (bottom - top - block) / 2.0 + CAP * size
    return [first + i * step for i in range(count)]


def paragraph_lines(paragraphs, size, top, bottom, leading=1.25, gap=0.6):
    """Baselines for paragraphs (lists of lines) centred in [top, bottom],
    with an extra `gap` (in em) between paragraphs so they read apart."""
    step = size * leading
    count = sum(len(p) for p in paragraphs)
    block = CAP * size + (count - 1) * step + (len(paragraphs) - 1) * gap * size
    y = top + (bottom - top - block) / 2.0 + CAP * size
    out = []
    for para in paragraphs:
        for line in para:
            out.append((y, line))
            y += step
        y += gap * size
    return out


# ---------------------------------------------------------------------------
# SVG building

def esc(text):
    return (text.replace("&", "&amp;").replace("<", "&lt;")
            .replace(">", "&gt;").replace('"', "&quot;"))


def num(value):
    """Short decimal form for coordinates."""
    value = round(value, 2)
    if value == int(value):
        return str(int(value))
    return ("%.2f" % value).rstrip("0")


class Picture:
    def __init__(self, name, width, height):
        self.name = name
        self.width = width
        self.height = height
        self.defs = []
        self.body = []
        self.texts = []        # the words on the picture, for pictures.txt
        self._ids = 0

    # -- paint servers -----------------------------------------------------
    def _id(self, stem):
        self._ids += 1
        return "%s%d" % (stem, self._ids)

    def linear(self, stops, x1, y1, x2, y2):
        gid = self._id("lg")
        s = "".join('<stop offset="%s" stop-color="%s"/>' % (num(o), c) for o, c in stops)
        self.defs.append('<linearGradient id="%s" gradientUnits="userSpaceOnUse" '
                         'x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>'
                         % (gid, num(x1), num(y1), num(x2), num(y2), s))
        return "url(#%s)" % gid

    def radial(self, stops, cx, cy, r):
        gid = self._id("rg")
        s = "".join('<stop offset="%s" stop-color="%s"/>' % (num(o), c) for o, c in stops)
        self.defs.append('<radialGradient id="%s" gradientUnits="userSpaceOnUse" '
                         'cx="%s" cy="%s" r="%s" fx="%s" fy="%s">%s</radialGradient>'
                         % (gid, num(cx), num(cy), num(r), num(cx), num(cy), s))
        return "url(#%s)" % gid

    # -- shapes ------------------------------------------------------------
    def add(self, element):
        self.body.append(element)

    def rect(self, x, y, w, h, fill, rx=0, stroke=None, sw=0, opacity=None):
        a = 'x="%s" y="%s" width="%s" height="%s"' % (num(x), num(y), num(w), num(h))
        if rx:
            a += ' rx="%s" ry="%s"' % (num(rx), num(rx))
        a += ' fill="%s"' % fill
        if stroke:
            a += ' stroke="%s" stroke-width="%s"' % (stroke, num(sw))
        if opacity is not None:
            a += ' opacity="%s"' % num(opacity)
        self.add("<rect %s/>" % a)

    def circle(self, cx, cy, r, fill, stroke=None, sw=0, opacity=None):
        a = 'cx="%s" cy="%s" r="%s" fill="%s"' % (num(cx), num(cy), num(r), fill)
        if stroke:
            a += ' stroke="%s" stroke-width="%s"' % (stroke, num(sw))
        if opacity is not None:
            a += ' opacity="%s"' % num(opacity)
        self.add("<circle %s/>" % a)

    def ellipse(self, cx, cy, rx, ry, fill, opacity=None):
        a = 'cx="%s" cy="%s" rx="%s" ry="%s" fill="%s"' % (num(cx), num(cy), num(rx), num(ry), fill)
        if opacity is not None:
            a += ' opacity="%s"' % num(opacity)
        self.add("<ellipse %s/>" % a)

    def path(self, d, fill="none", stroke=None, sw=0, opacity=None, join="round"):
        a = 'd="%s" fill="%s"' % (d, fill)
        if stroke:
            a += (' stroke="%s" stroke-width="%s" stroke-linejoin="%s" stroke-linecap="round"'
                  % (stroke, num(sw), join))
        if opacity is not None:
            a += ' opacity="%s"' % num(opacity)
        self.add("<path %s/>" % a)

    def polygon(self, points, fill, stroke=None, sw=0, opacity=None):
        pts = " ".join("%s,%s" % (num(x), num(y)) for x, y in points)
        a = 'points="%s" fill="%s"' % (pts, fill)
        if stroke:
            a += ' stroke="%s" stroke-width="%s" stroke-linejoin="round"' % (stroke, num(sw))
        if opacity is not None:
            a += ' opacity="%s"' % num(opacity)
        self.add("<polygon %s/>" % a)

    # -- text --------------------------------------------------------------
    def _text(self, x, y, text, size, fill, anchor, opacity=None):
        a = ('x="%s" y="%s" font-family="%s" font-weight="bold" font-size="%s" '
             'text-anchor="%s" fill="%s"' % (num(x), num(y), FONT, num(size), anchor, fill))
        if opacity is not None:
            a += ' opacity="%s"' % num(opacity)
        self.add("<text %s>%s</text>" % (a, esc(text)))

    def text(self, x, y, text, size, fill, anchor="middle", shadow=None,
             outline=None, outline_width=0.0, record=True):
        """One line of bold text. `shadow` is a colour drawn 1.5 px lower and
        half transparent, for white letters on a coloured fill; `outline`
        rings the letters with offset copies (Qt draws no stroke on text)."""
        if record:
            self.texts.append(text)
        if outline:
            steps = 16
            for i in range(steps):
                ang = 2 * math.pi * i / steps
                self._text(x + outline_width * math.cos(ang),
                           y + outline_width * math.sin(ang), text, size, outline, anchor)
        if shadow:
            self._text(x + 0.5, y + 1.5, text, size, shadow, anchor, opacity=0.45)
        self._text(x, y, text, size, fill, anchor)

    def lines(self, x, ys, lines, size, fill, anchor="middle", whole=None, **kw):
        """Lines of one text. When `whole` is given, the lines are that one
        text wrapped, and the list of texts records it whole."""
        if whole is not None:
            self.texts.append(whole)
            kw["record"] = False
        for y, line in zip(ys, lines):
            self.text(x, y, line, size, fill, anchor, **kw)

    # -- output ------------------------------------------------------------
    def svg(self):
        out = ['<?xml version="1.0" encoding="UTF-8"?>',
               '<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
               'width="%d" height="%d" viewBox="0 0 %d %d">'
               % (self.width, self.height, self.width, self.height)]
        if self.defs:
            out.append("<defs>")
            out.extend(self.defs)
            out.append("</defs>")
        out.extend(self.body)
        out.append("</svg>")
        return "\n".join(out) + "\n"


# ---------------------------------------------------------------------------
# Palette. Strong fills dark enough for white letters on a classroom screen
# (each gives white text a contrast of about 4:1 or better), each with a
# lighter top for the gradient and a darker border.

COLOURS = {
    #          light top   fill       border
    "green":  ("#3fb158", "#1f8a3a", "#125a25"),
    "red":    ("#ea4a4a", "#c62828", "#7f1515"),
    "purple": ("#9a5fd0", "#6f35a8", "#45206b"),
    "blue":   ("#4a8ae6", "#1f5fc2", "#123c7d"),
    "teal":   ("#2bb3a8", "#0d7f77", "#074d48"),
}
INK = "#1b2a44"          # dark text on light backgrounds
NAVY = "#12306b"
PAGE_TOP = "#f7fbff"      # soft light window backgrounds
PAGE_BOTTOM = "#dcebfb"


def draw_button(p, x, y, w, h, colour, lines, size=None, radius=None):
    """A rounded button: gradient fill, darker border, a soft gloss on the
    upper half and large white bold letters, centred and fitted. `lines` is
    the button's text broken where it should wrap."""
    top, fill, border = COLOURS[colour]
    sw = 2.0 if min(w, h) >= 40 else 1.5
    r = radius if radius is not None else min(h * 0.3, 14)
    grad = p.linear([(0, top), (1, fill)], 0, y, 0, y + h)
    p.rect(x + sw / 2, y + sw / 2, w - sw, h - sw, grad, rx=r, stroke=border, sw=sw)
    p.rect(x + sw + 2, y + sw + 1.5, w - 2 * sw - 4, (h - 2 * sw) * 0.42, "#ffffff",
           rx=max(r - 3, 2), opacity=0.22)
    margin = max(6.0, min(w, h) * 0.12)
    inner_w = w - 2 * margin
    if size is None:
        size = (h - 2 * margin) / (1.25 * len(lines) - 0.25) / CAP * 0.72
    size = fit_size(lines, inner_w, size)
    ys = baselines(len(lines), size, y + sw, y + h - sw, leading=1.2)
    p.lines(x + w / 2.0, ys, lines, size, "#ffffff", shadow=border, whole=" ".join(lines))


def button_picture(name, w, h, colour, lines, size=None):
    p = Picture(name, w, h)
    draw_button(p, 0, 0, w, h, colour, lines, size)
    return p


def page(p, top=PAGE_TOP, bottom=PAGE_BOTTOM):
    """Soft light window background."""
    p.rect(0, 0, p.width, p.height, p.linear([(0, top), (1, bottom)], 0, 0, 0, p.height))


def title_band(p, height, colour, lines, size=None, max_width=None):
    """Coloured band across the top of a window with white title lines."""
    light, fill, border = COLOURS[colour]
    p.rect(0, 0, p.width, height, p.linear([(0, light), (1, fill)], 0, 0, 0, height))
    p.rect(0, height - 3, p.width, 3, border)
    max_width = max_width or p.width - 24
    if size is None:
        size = height / (1.25 * len(lines) - 0.25) / CAP * 0.62
    size = fit_size(lines, max_width, size)
    ys = baselines(len(lines), size, 0, height - 3)
    p.lines(p.width / 2.0, ys, lines, size, "#ffffff", shadow=border)
    return size


def confetti(p, spots):
    """Small friendly dots and stars in the corners of a window."""
    colours = ["#ffcf3f", "#ff7a59", "#4cc9f0", "#7bd389", "#b388eb"]
    for i, (x, y, r) in enumerate(spots):
        c = colours[i % len(colours)]
        if i % 3 == 2:
            star(p, x, y, r * 1.6, c)
        else:
            p.circle(x, y, r, c, opacity=0.85)


def star(p, cx, cy, r, fill, stroke=None):
    pts = []
    for i in range(10):
        ang = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        pts.append((cx + rr * math.cos(ang), cy + rr * math.sin(ang)))
    p.polygon(pts, fill, stroke=stroke, sw=1 if stroke else 0)


def check_mark(p, cx, cy, s, colour, width):
    """A tick centred near (cx, cy), `s` wide."""
    d = "M%s,%s L%s,%s L%s,%s" % (num(cx - s * 0.45), num(cy),
                                   num(cx - s * 0.12), num(cy + s * 0.32),
                                   num(cx + s * 0.48), num(cy - s * 0.38))
    p.path(d, stroke=colour, sw=width)


def bird_logo(p, x, y, size):
    """Kestrova's own mark: a small falcon gliding across a sunny disc.
    Drawn in a `size` square whose top-left corner is (x, y)."""
    s = size / 80.0

    def pt(a, b):
        return "%s,%s" % (num(x + a * s), num(y + b * s))

    p.circle(x + 40 * s, y + 40 * s, 38 * s,
             p.radial([(0, "#ffe27a"), (0.7, "#ffb627"), (1, "#f08a00")],
                      x + 34 * s, y + 30 * s, 46 * s),
             stroke="#ffffff", sw=3 * s)
    p.circle(x + 40 * s, y + 40 * s, 38 * s, "none", stroke="#b35f00", sw=1.2 * s)
    # wings and body, one closed outline
    d = ("M" + pt(10, 44) + " Q" + pt(24, 30) + " " + pt(38, 40)
         + " L" + pt(44, 33) + " Q" + pt(50, 30) + " " + pt(54, 34)
         + " L" + pt(60, 33) + " L" + pt(55, 38)
         + " Q" + pt(62, 36) + " " + pt(72, 30)
         + " Q" + pt(64, 44) + " " + pt(50, 47)
         + " L" + pt(44, 58) + " L" + pt(40, 49)
         + " Q" + pt(24, 42) + " " + pt(10, 44) + " Z")
    p.path(d, fill="#1d3f7a", stroke="#1d3f7a", sw=1.5 * s)
    p.circle(x + 51.5 * s, y + 33.5 * s, 1.4 * s, "#ffffff")


# ---------------------------------------------------------------------------
# Main menu

def main_menu():
    pics = []
    w, h = px(11730), px(8760)
    p = Picture("mainmenu-background", w, h)
    page(p)
    band = 150
    p.rect(0, 0, w, band, p.linear([(0, "#3f7fdd"), (1, "#173f8a")], 0, 0, 0, band))
    p.rect(0, band - 4, w, 4, "#ffcf3f")
    bird_logo(p, 40, 28, 96)
    bird_logo(p, w - 136, 28, 96)
    p.text(w / 2.0 - 30, 100, "Kestrova", 76, "#ffffff", shadow="#0b2456")
    name_right = w / 2.0 - 30 + text_width("Kestrova", 76) / 2.0
    p.text(name_right + 10, 100, VERSION, 30, "#ffcf3f", anchor="start", shadow="#0b2456")
    p.text(w / 2.0, 214, "Choose Your Activity.", 32, NAVY)
    # a light panel that gathers the four buttons (placed at 240..566, 256..548),
    # with the same room on their left as on their right
    p.rect(221, 238, 364, 330, "#ffffff", rx=18, stroke="#b9d0ee", sw=2, opacity=0.9)
    confetti(p, [(60, 260, 9), (140, 330, 7), (80, 420, 8), (170, 480, 10),
                 (60, 540, 7), (120, 200, 6), (640, 250, 8), (720, 320, 9),
                 (650, 400, 7), (730, 470, 10), (640, 540, 8), (700, 200, 6)])
    pics.append(p)

    bw, bh = px(4890), px(900)
    for name, colour, label in [("Take", "green", "Take Attendance"),
                                ("Edit", "blue", "Edit Roster"),
                                ("Exit", "red", "Exit!"),
                                ("AboutButton", "purple", "About This Program")]:
        pics.append(button_picture("mainmenu-" + name, bw, bh, colour, [label], size=28))
    return pics


# ---------------------------------------------------------------------------
# First-run prompt

def first_time():
    w, h = px(7245), px(5130)
    p = Picture("FirstTime-background", w, h)
    page(p)
    band = 52
    title_band(p, band, "blue", ["Hello there!"], size=32)
    star(p, 34, band / 2.0, 13, "#ffcf3f", stroke="#b37f00")
    star(p, w - 34, band / 2.0, 13, "#ffcf3f", stroke="#b37f00")
    margin = 20
    line = "It appears you are a first time user."
    size = fit_size([line], w - 2 * margin, 18)
    p.text(w / 2.0, 82, line, size, INK)
    question = ("Would you like to see how you can set up the roster "
                "so you can take attendance?")
    qlines, qsize = wrap_fit(question, w - 2 * margin, 2, 18)
    # between the line above (baseline 82) and the buttons (top 176)
    p.lines(w / 2.0, baselines(len(qlines), qsize, 92, 168), qlines, qsize, NAVY, whole=question)
    # the buttons stand at 176..236; the note goes below them
    note = ("You can edit and change the roster anytime by clicking "
            "EDIT ROSTER button on the main menu.")
    nlines, nsize = wrap_fit(note, w - 2 * margin, 3, 16)
    p.rect(12, 248, w - 24, h - 258, "#ffffff", rx=12, stroke="#b9d0ee", sw=1.5)
    p.lines(w / 2.0, baselines(len(nlines), nsize, 248, h - 10), nlines, nsize, INK, whole=note)
    bw, bh = px(2325), px(900)
    return [p,
            button_picture("FirstTime-YesButton", bw, bh, "green", ["Yes"], size=30),
            button_picture("FirstTime-NoButton", bw, bh, "red", ["No"], size=30)]


# ---------------------------------------------------------------------------
# Notices: a light page with a title band and an OK button below the message.

def notice(name, w, h, colour, band, title_lines, body, ok_top, title_size=None,
           body_size=18, body_top=None, body_colour=INK, decorate=None):
    """`body` is a list of paragraphs; each is wrapped to the width and the
    whole body is centred between the band and the OK button. A notice whose
    message the program writes itself has no body."""
    p = Picture(name + "-background", w, h)
    page(p)
    title_band(p, band, colour, title_lines, size=title_size)
    if decorate:
        decorate(p)
    margin = 16
    top = body_top if body_top is not None else band
    if not body:
        return p
    paragraphs = [wrap(para, body_size, w - 2 * margin) for para in body]
    size = fit_size([l for para in paragraphs for l in para], w - 2 * margin, body_size)
    p.texts.extend(body)
    for y, line in paragraph_lines(paragraphs, size, top, ok_top - 4):
        p.text(w / 2.0, y, line, size, body_colour, record=False)
    return p


def notices():
    pics = []
    pics.append(notice("SetUpdate", px(5355), px(3480), "blue", 64,
                       ["Classroom Settings Updated"], ["Press OK to continue."],
                       ok_top=px(2160), title_size=24, body_size=19))

    def balloons(p):
        for x, c in [(22, "#ff7a59"), (p.width - 22, "#4cc9f0")]:
            p.path("M%s,48 Q%s,56 %s,64" % (num(x), num(x - 4), num(x)), stroke="#5b4a7a", sw=1.2)
            p.ellipse(x, 30, 11, 14, c)
            p.ellipse(x - 3, 25, 3, 4.5, "#ffffff", opacity=0.5)
    pics.append(notice("BdayUpdate", px(4470), px(3195), "purple", 68,
                       ["Birthday Saved!"], ["Press OK to continue"],
                       ok_top=px(2160), title_size=26, body_size=19,
                       decorate=balloons))
    pics.append(notice("NoName", px(4470), px(3210), "teal", 46,
                       ["Sorry"],
                       ["You need to enter a name before you can enter a bday.",
                        "Press OK to continue"],
                       ok_top=px(2160), title_size=28, body_size=16))

    def saved_tick(p):
        p.circle(p.width - 50, 58, 30, "#ffffff", stroke="#125a25", sw=2)
        check_mark(p, p.width - 50, 60, 36, "#1f8a3a", 8)
        p.circle(50, 58, 30, "#ffffff", stroke="#125a25", sw=2)
        check_mark(p, 50, 60, 36, "#1f8a3a", 8)
    w, h = px(6675), px(4770)
    pics.append(notice("AttendanceSaved", w, h, "green", 120,
                       ["Attendance", "Saved!"], ["Press OK to continue."],
                       ok_top=px(3480), title_size=44, body_size=22,
                       decorate=saved_tick))

    def failed_cross(p):
        for cx in (50, p.width - 50):
            p.circle(cx, 50, 28, "#ffffff", stroke="#7f1515", sw=2)
            p.path("M%s,38 L%s,62 M%s,38 L%s,62" % (num(cx - 12), num(cx + 12),
                                                    num(cx + 12), num(cx - 12)),
                   stroke="#c62828", sw=7)
    # What was not saved, where and why is the program's own text, drawn
    # between the band and the OK button.
    pics.append(notice("SaveFailed", w, px(5400), "red", 100,
                       ["Not Saved"], [],
                       ok_top=px(4440), title_size=44,
                       decorate=failed_cross))

    # Legend: the three marks are separate pictures at left 48 px, tops 88,
    # 144 and 192 px, 34 x 31 px; each explanation stands to their right.
    p = Picture("Legend-background", px(7365), px(5280))
    page(p)
    title_band(p, 66, "blue", ["Sign In Color Legend"], size=30)
    rows = [(px(1320), "= Not signed in / not present."),
            (px(2160), "= Signed in / present / here."),
            (px(2880), "= Signed in / has a bus note.")]
    left = px(720)
    text_x = left + px(510) + 12
    size = fit_size([t for _, t in rows], p.width - text_x - 14, 20)
    for top, words in rows:
        p.rect(left - 9, top - 4, p.width - 2 * (left - 9), px(465) + 8,
               "#ffffff", rx=10, stroke="#b9d0ee", sw=1.5)
    for top, words in rows:
        y = baselines(1, size, top, top + px(465))[0]
        p.text(text_x, y, words, size, INK, anchor="start")
    pics.append(p)

    pics.append(button_picture("notice-OK", px(2325), px(900), "green", ["OK"], size=30))
    return pics


# ---------------------------------------------------------------------------
# Marks: simple squares that read the same at any size. The board's three
# marks also carry a sign of their own, drawn as paths, so that a child who
# cannot tell red from green tells them apart: a cross for absent, a tick for
# present and a note page for a bus note. Each sign is white with a dark rim,
# so it stands out on its colour, in grey and for red-green colour blindness.

def mark(name, w, h, colour_fill, colour_border, highlight=True, sign=None):
    p = Picture(name, w, h)
    sw = max(1.0, min(w, h) * 0.06)
    r = min(w, h) * 0.14
    p.rect(sw / 2, sw / 2, w - sw, h - sw, colour_fill, rx=r, stroke=colour_border, sw=sw)
    if highlight:
        p.rect(sw + 2, sw + 2, w - 2 * sw - 4, (h - 2 * sw) * 0.35, "#ffffff",
               rx=r * 0.6, opacity=0.3)
    if sign:
        sign(p, colour_border)
    return p


def rimmed(p, d, rim, width):
    """A white stroke along `d` on a wider stroke of `rim`."""
    p.path(d, stroke=rim, sw=width + 2.6)
    p.path(d, stroke="#ffffff", sw=width)


def cross_sign(p, rim):
    cx, cy = p.width / 2.0, p.height / 2.0
    a = min(p.width, p.height) * 0.23
    rimmed(p, "M%s,%s L%s,%s M%s,%s L%s,%s"
           % (num(cx - a), num(cy - a), num(cx + a), num(cy + a),
              num(cx + a), num(cy - a), num(cx - a), num(cy + a)), rim, 4.2)


def tick_sign(p, rim):
    s = min(p.width, p.height) * 0.66
    cx, cy = p.width / 2.0, p.height / 2.0 + s * 0.03
    rimmed(p, "M%s,%s L%s,%s L%s,%s"
           % (num(cx - s * 0.45), num(cy), num(cx - s * 0.12), num(cy + s * 0.32),
              num(cx + s * 0.48), num(cy - s * 0.38)), rim, 4.2)


def note_sign(p, rim):
    """A white sheet with a folded corner and three lines of writing."""
    height = min(p.width, p.height) * 0.62
    width = height * 0.78
    x0, y0 = p.width / 2.0 - width / 2.0, p.height / 2.0 - height / 2.0
    x1, y1 = x0 + width, y0 + height
    fold = width * 0.32
    p.polygon([(x0, y0), (x1 - fold, y0), (x1, y0 + fold), (x1, y1), (x0, y1)],
              "#ffffff", stroke=rim, sw=1.4)
    p.polygon([(x1 - fold, y0), (x1 - fold, y0 + fold), (x1, y0 + fold)],
              "#f3dc8c", stroke=rim, sw=1.1)
    for i, right in enumerate([x1 - 2.6, x1 - 2.6, x1 - 5.6]):
        y = y0 + height * (0.42 + 0.2 * i)
        p.path("M%s,%s L%s,%s" % (num(x0 + 2.6), num(y), num(right), num(y)),
               stroke=rim, sw=1.4)


def marks():
    w, h = px(510), px(465)
    return [mark("mark-absent", w, h, "#e02b2b", "#8a1414", sign=cross_sign),
            mark("mark-present", w, h, "#23a83e", "#0f5e20", sign=tick_sign),
            mark("mark-note", w, h, "#ffd21f", "#a67c00", sign=note_sign)]


# ---------------------------------------------------------------------------
# About box

ABOUT_TEXT = [
    "Kestrova is designed to assist in the morning routine of tracking "
    "student attendance: each student signs in by dragging a name tag "
    "into the Present Box.",
    "The maker of Kestrova takes no responsibility for any use of this program.",
]
LOGO_SIZE = 80          # the logo at the top right of the box
LOGO_LEFT, LOGO_TOP = px(6720) - LOGO_SIZE - 14, 6


def about():
    w, h = px(6720), px(4740)
    p = Picture("About-background", w, h)
    page(p)
    band = 92
    p.rect(0, 0, w, band, p.linear([(0, "#3f7fdd"), (1, "#173f8a")], 0, 0, 0, band))
    p.rect(0, band - 3, w, 3, "#ffcf3f")
    p.text(18, 36, "About", 24, "#ffcf3f", anchor="start", shadow="#0b2456")
    p.text(18, 78, "Kestrova", 42, "#ffffff", anchor="start", shadow="#0b2456")
    bird_logo(p, LOGO_LEFT, LOGO_TOP, LOGO_SIZE)
    # The credit line (a blue label, 16..249 x 104..137 px) lies on the light
    # page; the paragraph sits under it; the bottom band is dark because the
    # web-site invitation (a white label at 8..289 x 288..305 px) and the Exit
    # button (296..378 x 280..313 px) stand on it.
    margin = 18
    size = 14
    paragraphs = [wrap(para, size, w - 2 * margin) for para in ABOUT_TEXT]
    p.texts.extend(ABOUT_TEXT)
    for y, line in paragraph_lines(paragraphs, size, 142, 272, leading=1.3, gap=0.7):
        p.text(margin, y, line, size, INK, anchor="start", record=False)
    bottom = 276
    p.rect(0, bottom, w, h - bottom, p.linear([(0, "#1f4f9e"), (1, "#0f2a5e")], 0, bottom, 0, h))
    p.rect(0, bottom, w, 3, "#ffcf3f")
    p.text(w - 14, 304, VERSION, 16, "#ffffff", anchor="end")

    return [p,
            button_picture("About-ExitButton", px(1230), px(495), "red", ["Exit"], size=18)]


# ---------------------------------------------------------------------------
# Roster editor: the message switch's two buttons and two indicator squares

def roster_switch():
    w, h = px(3225), px(780)
    return [button_picture("EditRoster-StudentMessagesOFF", w, h, "red",
                           ["Turn Student", "Messages OFF"], size=19),
            button_picture("EditRoster-StudentMessagesON", w, h, "green",
                           ["Turn Student", "Messages ON"], size=19),
            mark("EditRoster-MsgON", px(315), px(240), "#23a83e", "#0f5e20", highlight=False),
            mark("EditRoster-MsgOFF", px(315), px(240), "#e02b2b", "#8a1414", highlight=False)]


# ---------------------------------------------------------------------------
# Attendance board

def board():
    pics = []
    # Background: 783 x 585 px from the top-left corner of the client area.
    w, h = 783, 585
    p = Picture("Attendance-background", w, h)
    p.rect(0, 0, w, h, p.radial([(0, "#8cc8ff"), (0.55, "#3b7fd6"), (1, "#0b2a66")],
                                w / 2.0, h / 2.0 + 20, 520))
    # faint stars in the top corners, clear of the date row (128..670 x 55..92)
    for x, y, r in [(30, 24, 7), (70, 44, 5), (110, 18, 4), (640, 20, 4), (680, 40, 5)]:
        star(p, x, y, r, "#ffffff")
    # Title in white capitals at the top; the legend button stands at the top right (704..775).
    p.text(w / 2.0, 42, "CLASS ATTENDANCE", 36, "#ffffff", shadow="#061a44")
    # The request sits between the date pictures (bottom 92 px) and the
    # highest tag places (top 120 px).
    ask = "Please Drag Your Name To The Present Box"
    size = fit_size([ask], 620, 22)
    p.text(w / 2.0, baselines(1, size, 93, 119)[0], ask, size, "#e01b1b",
           outline="#ffffff", outline_width=2.2)
    pics.append(p)

    # Sign-in zone, 299 x 217 px.
    zw, zh = px(4485), px(3255)
    z = Picture("Attendance-zone", zw, zh)
    z.rect(1.5, 1.5, zw - 3, zh - 3, z.linear([(0, "#4cc766"), (1, "#1c7f35")], 0, 0, 0, zh),
           rx=18, stroke="#0e4d1f", sw=3)
    z.rect(9, 9, zw - 18, zh - 18, "none", rx=13, stroke="#ffffff", sw=2, opacity=0.7)
    z.text(zw / 2.0, 52, "Present Box", fit_size(["Present Box"], zw - 40, 42), "#ffffff",
           outline="#0b3d91", outline_width=2.6)
    zl = ["Please drag your", "name here!"]
    zs = fit_size(zl, zw - 40, 25)
    z.lines(zw / 2.0, [92, 122], zl, zs, "#ffffff", outline="#0b3d91", outline_width=2,
            whole="Please drag your name here!")
    # an open box with an arrow dropping into it
    bx, by, bwid, bhgt = zw / 2.0 - 46, 158, 92, 44
    z.polygon([(bx, by), (bx + bwid, by), (bx + bwid - 6, by + bhgt), (bx + 6, by + bhgt)],
              "#ffd66b", stroke="#8a5a00", sw=2)
    z.polygon([(bx, by), (bx - 14, by - 12), (bx + bwid * 0.35, by - 12), (bx + bwid * 0.45, by)],
              "#ffe59c", stroke="#8a5a00", sw=2)
    z.polygon([(bx + bwid, by), (bx + bwid + 14, by - 12), (bx + bwid * 0.65, by - 12),
               (bx + bwid * 0.55, by)], "#ffe59c", stroke="#8a5a00", sw=2)
    ax = zw / 2.0
    z.polygon([(ax - 7, 128 + 4), (ax + 7, 128 + 4), (ax + 7, 140), (ax + 15, 140),
               (ax, 156), (ax - 15, 140), (ax - 7, 140)], "#ffffff", stroke="#0b3d91", sw=1.5)
    pics.append(z)

    # List panel background, 450 x 583 px; its first column of rows starts
    # 61 px down, and only its left 220 px show on a narrow board.
    lw, lh = px(6750), px(8745)
    l = Picture("Attendance-AttendanceListBack", lw, lh)
    l.rect(0, 0, lw, lh, l.radial([(0, "#fbfbfb"), (0.6, "#dedede"), (1, "#a9a9a9")],
                                  lw / 2.0, lh / 2.0, 400))
    l.rect(0, 0, 3, lh, "#8a8a8a")
    l.rect(6, 4, 212, 52, "#ffffff", rx=8, stroke="#9a9a9a", sw=1, opacity=0.9)
    ls = fit_size(["Green = Here/Present", "Red = Not Signed In"], 196, 17)
    l.text(14, 25, "Green = Here/Present", ls, "#0d7a22", anchor="start")
    l.text(14, 48, "Red = Not Signed In", ls, "#c41a1a", anchor="start")
    pics.append(l)

    # Name tag, 166 x 31 px, no text: the student's name is a white label
    # laid over it, so the middle stays one even blue.
    tw, th = px(2490), px(465)
    t = Picture("Attendance-tag", tw, th)
    t.rect(0.75, 0.75, tw - 1.5, th - 1.5, t.linear([(0, "#4f95ee"), (1, "#1c56b8")], 0, 0, 0, th),
           rx=8, stroke="#0e3377", sw=1.5)
    t.rect(3, 2.5, tw - 6, th * 0.36, "#ffffff", rx=5, opacity=0.2)
    t.circle(8, th / 2.0, 2.4, "#0e3377", opacity=0.8)
    t.circle(tw - 8, th / 2.0, 2.4, "#0e3377", opacity=0.8)
    pics.append(t)

    # List row plate, 134 x 31 px, no text; the name label lies over it.
    pw, ph = px(2010), px(465)
    pl = Picture("Attendance-plate", pw, ph)
    pl.rect(0.75, 0.75, pw - 1.5, ph - 1.5, pl.linear([(0, "#3a6fc4"), (1, "#173d80")], 0, 0, 0, ph),
            rx=6, stroke="#0b2456", sw=1.5)
    pl.rect(3, 2.5, pw - 6, ph * 0.34, "#ffffff", rx=4, opacity=0.16)
    pics.append(pl)

    bw, bh = px(1995), px(690)
    pics.append(button_picture("Attendance-SaveButton", bw, bh, "purple", ["Save", "Attendance"], size=17))
    pics.append(button_picture("Attendance-HideButton", bw, bh, "red", ["Hide List"], size=21))
    pics.append(button_picture("Attendance-ShowButton", bw, bh, "purple", ["Show List"], size=21))
    pics.append(button_picture("Attendance-BackButton", bw, bh, "green", ["Go Back"], size=21))
    pics.append(button_picture("Attendance-ShowLegendButton", px(1065), px(870), "blue",
                               ["Show", "Legend"], size=17))
    return pics


# ---------------------------------------------------------------------------
# Bus-note prompt, the hand-in reminder and the fixed-name message pictures

QUESTION = "Do you have any bus notes today?"


def green_question_page(p, question_top, question_bottom,
                        strip=("#1f8a3a", "#16702e", "#0f5a23"), size=22, margin=12,
                        descenders=False):
    """Pale green at the top, where a student's name stands in blue; the
    question crosses the middle on a deep green strip (`strip` gives its top
    and bottom colours and its rims). The question is fitted to the width
    less `margin` on each side; with `descenders` its letters, tails
    included, are centred in the strip, so none reaches past it."""
    w, h = p.width, p.height
    top_colour, bottom_colour, rim = strip
    # light below the strip too, so the green Yes button stands out on it
    p.rect(0, 0, w, h, p.linear([(0, "#e6fae8"), (question_top / float(h), "#a6e3ae"),
                                 (question_bottom / float(h), "#7fd18c"), (1, "#d4f4d8")],
                                0, 0, 0, h))
    p.rect(0, question_top, w, question_bottom - question_top,
           p.linear([(0, top_colour), (1, bottom_colour)], 0, question_top, 0, question_bottom))
    p.rect(0, question_top, w, 2, rim)
    p.rect(0, question_bottom - 2, w, 2, rim)
    size = fit_size([QUESTION], w - 2 * margin, size)
    bottom = question_bottom - (DESCENT * size if descenders else 0)
    p.text(w / 2.0, baselines(1, size, question_top, bottom)[0], QUESTION, size,
           "#ffffff", shadow="#0a3d17")


def messages():
    pics = []
    bw, bh = px(2325), px(900)
    # Message2: name label at 8..81 px, buttons from 112 px down. The question
    # is the one thing the child must read: as large as the width allows, white
    # on a green dark enough to give it more contrast than the blue name has.
    # The strip runs on under the tops of the buttons, so the tails of its
    # letters end above them.
    p = Picture("Message2-background", px(7725), px(2670))
    green_question_page(p, 82, 114, strip=("#11602a", "#0d5220", "#083a16"),
                        size=30, margin=8, descenders=True)
    pics.append(p)
    pics.append(button_picture("Message2-YesButton", bw, bh, "green", ["Yes"], size=30))
    pics.append(button_picture("Message2-NoButton", bw, bh, "red", ["No"], size=30))

    # The reminder: three centred lines above the OK button (top 104 px).
    w, h = px(7800), px(2685)
    r = Picture("Result-background", w, h)
    r.rect(0, 0, w, h, r.linear([(0, "#d8ebff"), (0.5, "#7fb5f2"), (1, "#2a66c4")], 0, 0, 0, h))
    rl = ["Please hand in all notes", "and permission slips", "to your teacher."]
    rs = fit_size(rl, w - 30, 24)
    r.lines(w / 2.0, baselines(3, rs, 4, 102, leading=1.22), rl, rs, NAVY,
            whole="Please hand in all notes and permission slips to your teacher.")
    pics.append(r)

    # The window that no code shows: 14 fixed pictures, each a placeholder
    # name above the question; its buttons cover 104..164 px.
    w, h = px(7800), px(2715)
    for i in range(1, 15):
        m = Picture("Message-Message%d" % i, w, h)
        green_question_page(m, 64, 96)
        name = "Student %d" % i
        m.text(w / 2.0, baselines(1, 46, 4, 62)[0], name, 46, "#0000ff", record=False)
        m.texts.insert(0, name)     # listed first: it stands above the question
        pics.append(m)
    pics.append(button_picture("Message-YesButton", bw, bh, "green", ["Yes"], size=30))
    pics.append(button_picture("Message-NoButton", bw, bh, "red", ["No"], size=30))
    return pics


# ---------------------------------------------------------------------------
# Date pictures: white cards with large dark letters, readable from the back
# of the room against the board's blue background. Each family has its own
# border colour so the four parts of the date are easy to tell apart.

WEEKDAYS_EN = ["Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"]
WEEKDAYS_FR = ["dimanche", "lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi"]
MONTHS_EN = ["January", "February", "March", "April", "May", "June", "July",
             "August", "September", "October", "November", "December"]
MONTHS_FR = ["janvier", "février", "mars", "avril", "mai", "juin", "juillet",
             "août", "septembre", "octobre", "novembre", "décembre"]
DATE_SIZE = 27


def date_card(name, w, h, text, border, ink):
    p = Picture(name, w, h)
    p.rect(1, 1, w - 2, h - 2, p.linear([(0, "#ffffff"), (1, "#e9f0fb")], 0, 0, 0, h),
           rx=9, stroke=border, sw=2)
    size = fit_size([text], w - 14, DATE_SIZE)
    # centre the letters between the cap line and the baseline, nudged up a
    # little so descenders (y, j, p) keep clear of the border
    y = baselines(1, size, 1, h - 1)[0] - 0.5
    p.text(w / 2.0, y, text, size, ink)
    return p


def dates():
    pics = []
    ww, wh = px(2835), px(540)
    for i in range(7):
        pics.append(date_card("date-weekday-en-%d" % i, ww, wh, WEEKDAYS_EN[i], "#1f5fc2", NAVY))
    for i in range(7):
        pics.append(date_card("date-weekday-fr-%d" % i, ww, wh, WEEKDAYS_FR[i], "#1f5fc2", NAVY))
    for i in range(12):
        pics.append(date_card("date-month-en-%d" % (i + 1), ww, wh, MONTHS_EN[i], "#c46a00", "#7a2e00"))
    for i in range(12):
        pics.append(date_card("date-month-fr-%d" % (i + 1), ww, wh, MONTHS_FR[i], "#c46a00", "#7a2e00"))
    for d in range(1, 32):
        pics.append(date_card("date-day-%d" % d, px(930), px(540), str(d), "#1f8a3a", "#0d4a1c"))
    for y in range(2011, 2033):
        pics.append(date_card("date-year-%d" % y, px(1410), px(540), "/%d" % y, "#6f35a8", "#3c1a63"))
    return pics


# ---------------------------------------------------------------------------
# Birthday celebration: a two-tier cake with five candles on a party-night
# background, the five flame sets that burn on its candles, and its buttons.
#
# The window shows each flame as a picture of its own over the background, at
# a fixed spot per candle; each candle is drawn so that its wick ends at the
# bottom middle of its flame spot. Candles A to E, as the window lights them.

FLAME_W, FLAME_H = px(900), px(1080)
FLAME_SPOTS = [(7080, 1920), (5760, 2400), (3840, 2520), (2280, 1920), (4680, 1200)]
# How far each candle reaches down from its top to where it stands on the
# icing (A and D at the back of the lower tier, B and C at its front, E on
# the top tier), and its colours: body, darker edge, stripes.
CANDLES = [
    (72, "#5aa9ff", "#2a6fc4", "#ffffff"),
    (80, "#ffd84a", "#d9a400", "#ff6f91"),
    (76, "#6fd68a", "#2f9a4f", "#ffffff"),
    (72, "#ff9a4d", "#d4610f", "#fff3b0"),
    (74, "#ff7eb6", "#d2457f", "#ffffff"),
]
CANDLE_W = 18
WICK = 9                      # the wick's length above the candle's top
CAKE_X = 342                  # the cake stands under candle E
BIRTHDAY_TITLE = "Happy Birthday!"


def flame_spot(candle):
    """Left, top, and the candle's middle and top, in pixels."""
    left, top = px(FLAME_SPOTS[candle][0]), px(FLAME_SPOTS[candle][1])
    return left, top, left + FLAME_W / 2.0, top + FLAME_H


def wick(p, x, top):
    """A wick standing on a candle's top at (x, top), slightly bent."""
    p.path("M%s,%s Q%s,%s %s,%s" % (num(x), num(top), num(x - 1.5), num(top - WICK / 2.0),
                                     num(x + 0.5), num(top - WICK)),
           stroke="#2b1d14", sw=2.2)


def candle(p, cx, top, height, body, edge, stripe):
    w = CANDLE_W
    x0, x1 = cx - w / 2.0, cx + w / 2.0
    base = top + height
    p.ellipse(cx, base, w * 0.8, 4, "#7a4a5e", opacity=0.35)          # its shadow on the icing
    p.rect(x0, top, w, height,
           p.linear([(0, edge), (0.3, body), (0.55, body), (1, edge)], x0, 0, x1, 0),
           rx=2, stroke=edge, sw=1)
    # slanted stripes winding round the candle, kept inside its sides
    y = top + 6
    while y + 12 < base:
        p.polygon([(x0 + 0.5, y + 7), (x1 - 0.5, y), (x1 - 0.5, y + 5), (x0 + 0.5, y + 12)],
                  stripe, opacity=0.85)
        y += 17
    p.rect(x0 + 3, top + 2, 3, height - 4, "#ffffff", rx=1.5, opacity=0.35)  # gloss
    p.ellipse(cx, top, w / 2.0, 3, body)
    p.ellipse(cx, top, w / 2.0 - 3, 1.6, edge, opacity=0.5)
    wick(p, cx, top)


def tier(p, top_y, rx, ry, depth, side_light, side, side_dark, icing, drips, sprinkles):
    """One round tier seen a little from above: its side, then the icing on its
    top running down the front in drips."""
    cx = CAKE_X
    bottom_y = top_y + depth
    p.ellipse(cx, bottom_y + 2, rx + 2, ry + 2, side_dark)
    side_fill = p.linear([(0, side_dark), (0.25, side_light), (0.6, side), (1, side_dark)],
                         cx - rx, 0, cx + rx, 0)
    p.ellipse(cx, bottom_y, rx, ry, side_fill)
    p.rect(cx - rx, top_y, 2 * rx, depth, side_fill)
    # a row of frosting pearls along the foot of the tier
    n = int(rx / 7)
    for i in range(n + 1):
        t = math.pi * (0.04 + 0.92 * i / n)
        p.circle(cx - rx * math.cos(t), bottom_y + ry * math.sin(t) - 2, 4.5, icing)
    for i, (fx, fy) in enumerate(sprinkles):
        colours = ["#ffcf3f", "#4cc9f0", "#7bd389", "#b388eb", "#ff7a59"]
        x = cx + fx * rx
        y = top_y + fy * depth + ry * math.sqrt(max(0.0, 1 - fx * fx))
        p.rect(x - 4, y - 1.5, 8, 3, colours[i % len(colours)], rx=1.5)
    # icing: the top, and drips over the front rim
    p.ellipse(cx, top_y + 2, rx + 1, ry + 1, "#d9c6d0")
    for i, (t, length) in enumerate(drips):
        x = cx - rx * math.cos(t)
        y = top_y + ry * math.sin(t)
        p.ellipse(x, y + length / 2.0 + 1.5, 7.5, length / 2.0 + 4, "#d9c6d0")
    p.ellipse(cx, top_y, rx, ry, icing)
    for i, (t, length) in enumerate(drips):
        x = cx - rx * math.cos(t)
        y = top_y + ry * math.sin(t)
        p.ellipse(x, y + length / 2.0, 7, length / 2.0 + 4, icing)
    p.ellipse(cx - rx * 0.25, top_y - ry * 0.3, rx * 0.45, ry * 0.35, "#ffffff", opacity=0.55)


def drip_row(count, lengths):
    """Drips spread over the front rim, from the left side to the right."""
    return [(math.pi * (0.06 + 0.88 * i / (count - 1)), lengths[i % len(lengths)])
            for i in range(count)]


def balloon(p, x, y, colour, string_to):
    p.path("M%s,%s Q%s,%s %s,%s" % (num(x), num(y + 24), num(x - 10), num((y + string_to) / 2.0),
                                     num(x + 3), num(string_to)), stroke="#e8e0ff", sw=1.4)
    p.polygon([(x - 4, y + 26), (x + 4, y + 26), (x, y + 20)], colour)
    p.ellipse(x, y, 19, 23, colour)
    p.ellipse(x - 6, y - 8, 4.5, 7, "#ffffff", opacity=0.45)


def birthday_background():
    w, h = px(10605), px(8550)
    p = Picture("HappyBirthday-background", w, h)
    p.rect(0, 0, w, h, p.linear([(0, "#1a2366"), (0.55, "#3b2380"), (1, "#5a1f6e")], 0, 0, 0, h))
    # confetti and stars around the edges, clear of the title and the cake
    confetti(p, [(24, 110, 5), (120, 100, 6), (40, 300, 6), (100, 380, 5), (30, 450, 7),
                 (640, 110, 6), (600, 300, 5), (680, 360, 6), (620, 430, 7), (690, 250, 5),
                 (20, 30, 5), (690, 30, 5), (96, 480, 4),
                 (660, 480, 5)])
    balloon(p, 62, 190, "#ff5a7a", 300)
    balloon(p, 110, 230, "#4cc9f0", 330)
    balloon(p, 640, 190, "#ffcf3f", 300)
    balloon(p, 596, 232, "#7bd389", 330)

    # title
    size = fit_size([BIRTHDAY_TITLE], w - 40, 70)
    p.text(w / 2.0, 62, BIRTHDAY_TITLE, size, "#ffd23f", shadow="#12083a",
           outline="#b0186a", outline_width=3)

    # the plate and the two tiers
    p.ellipse(CAKE_X, 404, 276, 56, "#12083a", opacity=0.45)
    p.ellipse(CAKE_X, 398, 272, 54, p.linear([(0, "#ffffff"), (1, "#b9c4dd")], 0, 344, 0, 452))
    p.ellipse(CAKE_X, 392, 250, 44, "#e6ebf5")
    tier(p, 300, 235, 50, 85, "#ffc1dc", "#ff8fbf", "#c9467f", "#fffaf3",
         drip_row(15, [16, 26, 12, 22, 30, 14, 20]),
         [(-0.8, 0.45), (-0.55, 0.7), (-0.3, 0.4), (-0.05, 0.72), (0.2, 0.42), (0.45, 0.7),
          (0.7, 0.45), (0.88, 0.6), (-0.92, 0.62)])
    # A and D stand on the lower tier behind the top tier
    for c in (0, 3):
        left, top, cx, ctop = flame_spot(c)
        candle(p, cx, ctop, *CANDLES[c])
    tier(p, 222, 100, 26, 58, "#bfe6ff", "#7cc4f5", "#2f7fc0", "#fffaf3",
         drip_row(9, [12, 20, 10, 16, 22]),
         [(-0.6, 0.55), (-0.2, 0.5), (0.2, 0.55), (0.6, 0.5)])
    # E on the top tier, then B and C at the front of the lower tier
    for c in (4, 1, 2):
        left, top, cx, ctop = flame_spot(c)
        candle(p, cx, ctop, *CANDLES[c])

    # the dark ribbon on which the window writes the student's name in white
    ry0, ry1 = 463, 507
    for side in (-1, 1):
        x_in = w / 2.0 + side * 165
        x_out = x_in + side * 40
        p.polygon([(x_in, ry0 + 8), (x_out, ry0 + 8), (x_out - side * 12, (ry0 + ry1) / 2.0 + 4),
                   (x_out, ry1 + 6), (x_in, ry1 + 6)], "#6a1450", stroke="#ffcf3f", sw=1.5)
    p.rect(w / 2.0 - 178, ry0, 356, ry1 - ry0, p.linear([(0, "#a0246f"), (1, "#6a1450")],
                                                       0, ry0, 0, ry1),
           rx=10, stroke="#ffcf3f", sw=2)
    return p


def flame_outline(lean, height, width, ragged, phase):
    """Points round a flame standing on the wick at the bottom middle of its
    picture: the right side from the base up to the tip, then the left side
    down. `ragged` pushes tongues out of its sides, more the higher up."""
    cx, base = FLAME_W / 2.0, FLAME_H - 5
    steps = 24
    right, left = [], []
    for i in range(steps + 1):
        s = i / float(steps)
        y = base - height * s
        mid = cx + lean * s * s
        half = width * math.sin(math.pi * min(1.0, (s + 0.08) / 1.08) ** 0.75)
        half *= 1 - 0.85 * s ** 3
        tongue = ragged * s * math.sin(2 * math.pi * (2.5 * s + phase))
        right.append((mid + half * (1 + tongue), y))
        left.append((mid - half * (1 - tongue), y))
    points = right + left[::-1][1:]
    for x, y in points:
        if not (0 <= x <= FLAME_W and 0 <= y <= FLAME_H):
            raise ValueError("flame leaves its picture at %.1f,%.1f" % (x, y))
    return points


def smooth_path(points):
    """A closed path of quadratic curves through the midpoints of `points`."""
    mids = [((x0 + x1) / 2.0, (y0 + y1) / 2.0)
            for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1])]
    d = "M%s,%s" % (num(mids[-1][0]), num(mids[-1][1]))
    for (x, y), (mx, my) in zip(points, mids):
        d += " Q%s,%s %s,%s" % (num(x), num(y), num(mx), num(my))
    return d + " Z"


# Set 0 burns calmly; sets 1 to 4 lean, stretch and tear ever more.
FLAME_SETS = [
    # lean, height, width, ragged, phase, sparks
    (0, 50, 10, 0.0, 0.0, []),
    (-3, 53, 10.5, 0.12, 0.1, []),
    (5, 56, 11.5, 0.22, 0.45, [(41, 14, 1.6)]),
    (-7, 59, 12, 0.42, 0.8, [(16, 10, 1.8), (44, 22, 1.3)]),
    (8, 62, 12.5, 0.62, 0.3, [(47, 8, 2), (12, 18, 1.6), (50, 30, 1.3)]),
]


def flame_picture(number):
    lean, height, width, ragged, phase, sparks = FLAME_SETS[number]
    p = Picture("HappyBirthday-flame%d" % number, FLAME_W, FLAME_H)
    cx, base = FLAME_W / 2.0, FLAME_H - 5
    glow_y = base - height * 0.42
    for r, o in [(28, 0.10), (21, 0.14), (14, 0.2)]:
        p.circle(cx + lean * 0.3, glow_y, r, "#ffd36b", opacity=o)
    outer = flame_outline(lean, height, width, ragged, phase)
    p.path(smooth_path(outer), fill=p.radial([(0, "#fff6c2"), (0.45, "#ffc21a"), (1, "#ff5a00")],
                                             cx, base - 8, height * 0.95))
    inner = flame_outline(lean * 0.7, height * 0.62, width * 0.55, ragged * 0.6, phase + 0.2)
    p.path(smooth_path(inner), fill=p.radial([(0, "#ffffff"), (1, "#fff07a")],
                                             cx, base - 6, height * 0.6))
    p.ellipse(cx, base - 3, 4, 4.5, "#3d7bff", opacity=0.75)
    for x, y, r in sparks:
        p.circle(x, y, r, "#ffd36b")
    # the wick's top glows where the flame sits on it
    wick(p, cx, FLAME_H)
    p.circle(cx + 0.5, FLAME_H - WICK, 1.6, "#ff6a00")
    return p


def birthday_exit_button():
    """A red square with a white X."""
    w, h = px(1035), px(885)
    p = Picture("HappyBirthday-ExitButton", w, h)
    light, fill, border = COLOURS["red"]
    p.rect(1, 1, w - 2, h - 2, p.linear([(0, light), (1, fill)], 0, 0, 0, h),
           rx=10, stroke=border, sw=2)
    p.rect(4, 3, w - 8, h * 0.4, "#ffffff", rx=7, opacity=0.2)
    a = min(w, h) * 0.27
    cx, cy = w / 2.0, h / 2.0
    p.path("M%s,%s L%s,%s M%s,%s L%s,%s" % (num(cx - a), num(cy - a), num(cx + a), num(cy + a),
                                            num(cx + a), num(cy - a), num(cx - a), num(cy + a)),
           stroke="#ffffff", sw=9)
    return p


def birthday():
    return ([birthday_background()]
            + [flame_picture(n) for n in range(len(FLAME_SETS))]
            + [button_picture("HappyBirthday-Blow", px(2505), px(705), "blue",
                              ["Blow out the", "candles!"], size=18),
               birthday_exit_button()])


# ---------------------------------------------------------------------------
# Program icon

def icon():
    p = Picture("icon", 64, 64)
    p.rect(1, 1, 62, 62, p.linear([(0, "#4a8ae6"), (1, "#173f8a")], 0, 0, 0, 64),
           rx=14, stroke="#0b2456", sw=2)
    # a name tag ...
    p.rect(8, 16, 42, 24, "#ffffff", rx=6, stroke="#0b2456", sw=1.5)
    p.rect(8.75, 16.75, 40.5, 7, "#ffcf3f", rx=5)
    p.rect(14, 29, 30, 3.5, "#8fb3e6", rx=1.75)
    # ... that is signed in
    p.circle(45, 45, 13, "#23a83e", stroke="#ffffff", sw=2.5)
    check_mark(p, 45, 45.5, 14, "#ffffff", 3.6)
    return p


# ---------------------------------------------------------------------------

def all_pictures():
    pics = []
    pics += main_menu()
    pics += first_time()
    pics += notices()
    pics += marks()
    pics += about()
    pics += roster_switch()
    pics += board()
    pics += messages()
    pics += dates()
    pics += birthday()
    pics.append(icon())
    return pics


def main():
    pics = all_pictures()
    names = [p.name for p in pics]
    if len(set(names)) != len(names):
        sys.exit("duplicate picture names")
    os.makedirs(OUT_DIR, exist_ok=True)
    listing = []
    for p in pics:
        with open(os.path.join(OUT_DIR, p.name + ".svg"), "w", encoding="utf-8", newline="\n") as f:
            f.write(p.svg())
        texts = ", ".join('"%s"' % t for t in p.texts) if p.texts else "(no text)"
        listing.append("%s  %d x %d  %s" % (p.name + ".svg", p.width, p.height, texts))
    with open(LIST_FILE, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(listing) + "\n")
    print("wrote %d pictures to %s" % (len(pics), OUT_DIR))


if __name__ == "__main__":
    main()
