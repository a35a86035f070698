#!/usr/bin/env python3
"""Draws the program's pictures and writes them as PNG files beside this script.

Standard library only, so the pictures can be remade on any machine:
    python3 data/images/make_images.py
True-colour pictures are rendered with 4 x 4 supersampling; the palette
pictures are drawn crisp in their own small palettes (16 colours, 4 for the
spectrum).
"""

import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
SS = 4  # supersampling per axis


# ---- PNG output -------------------------------------------------------------

def _chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def write_png_rgba(path, width, height, pixels):
    raw = bytearray()
    for y in range(height):
        raw.append(0)
        for x in range(width):
            raw.extend(pixels[y * width + x])
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(_chunk(b"IHDR", header))
        f.write(_chunk(b"IDAT", zlib.compress(bytes(raw), 9)))
        f.write(_chunk(b"IEND", b""))


def write_png_palette(path, width, height, indices, palette, bits):
    """palette: list of (r, g, b, a); indices: one palette index per pixel."""
    per_byte = 8 // bits
    raw = bytearray()
    for y in range(height):
        raw.append(0)
        row = indices[y * width:(y + 1) * width]
        for start in range(0, width, per_byte):
            byte = 0
            for k in range(per_byte):
                value = row[start + k] if start + k < width else 0
                byte |= value << (8 - bits * (k + 1))
            raw.append(byte)
    header = struct.pack(">IIBBBBB", width, height, bits, 3, 0, 0, 0)
    plte = b"".join(bytes(c[:3]) for c in palette)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(_chunk(b"IHDR", header))
        f.write(_chunk(b"PLTE", plte))
        if any(c[3] < 255 for c in palette):
            last = max(i for i, c in enumerate(palette) if c[3] < 255)
            f.write(_chunk(b"tRNS", bytes(c[3] for c in palette[:last + 1])))
        f.write(_chunk(b"IDAT", zlib.compress(bytes(raw), 9)))
        f.write(_chunk(b"IEND", b""))


# ---- A small supersampled canvas -------------------------------------------

class Canvas:
    """RGBA canvas; shapes are coverage tests on sample points, composited 'over'."""

    def __init__(self, width, height, background=(0, 0, 0, 0), samples=SS):
        self.w, self.h, self.ss = width, height, samples
        self.px = [list(map(float, background)) for _ in range(width * height)]

    def fill(self, inside, colour, box=None):
        """inside(x, y) -> bool in pixel coordinates; box limits the pixels tested."""
        x0, y0, x1, y1 = box if box else (0, 0, self.w, self.h)
        x0, y0 = max(0, int(x0)), max(0, int(y0))
        x1, y1 = min(self.w, int(math.ceil(x1))), min(self.h, int(math.ceil(y1)))
        r, g, b, a = colour
        for py in range(y0, y1):
            for px in range(x0, x1):
                hits = 0
                for sy in range(self.ss):
                    for sx in range(self.ss):
                        if inside(px + (sx + 0.5) / self.ss, py + (sy + 0.5) / self.ss):
                            hits += 1
                if not hits:
                    continue
                alpha = a / 255.0 * hits / (self.ss * self.ss)
                p = self.px[py * self.w + px]
                out_a = alpha + p[3] / 255.0 * (1 - alpha)
                if out_a <= 0:
                    continue
                for i, c in enumerate((r, g, b)):
                    p[i] = (c * alpha + p[i] * p[3] / 255.0 * (1 - alpha)) / out_a
                p[3] = out_a * 255.0

    def circle(self, cx, cy, radius, colour):
        self.fill(lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2, colour,
                  (cx - radius - 1, cy - radius - 1, cx + radius + 1, cy + radius + 1))

    def ring(self, cx, cy, outer, inner, colour):
        def inside(x, y):
            d = (x - cx) ** 2 + (y - cy) ** 2
            return inner ** 2 <= d <= outer ** 2
        self.fill(inside, colour, (cx - outer - 1, cy - outer - 1, cx + outer + 1, cy + outer + 1))

    def rect(self, x0, y0, x1, y1, colour):
        self.fill(lambda x, y: x0 <= x < x1 and y0 <= y < y1, colour, (x0, y0, x1, y1))

    def line(self, points, width, colour):
        """A polyline of the given stroke width with round joins and caps."""
        half = width / 2.0
        segments = list(zip(points, points[1:])) or [(points[0], points[0])]
        xs = [p[0] for p in points]
        ys = [p[1] for p in points]

        def inside(x, y):
            for (ax, ay), (bx, by) in segments:
                dx, dy = bx - ax, by - ay
                length = dx * dx + dy * dy
                t = 0.0 if length == 0 else max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / length))
                if (x - ax - t * dx) ** 2 + (y - ay - t * dy) ** 2 <= half * half:
                    return True
            return False
        self.fill(inside, colour, (min(xs) - half - 1, min(ys) - half - 1,
                                   max(xs) + half + 1, max(ys) + half + 1))

    def polygon(self, points, colour):
        xs = [p[0] for p in points]
        ys = [p[1] for p in points]

        def inside(x, y):
            odd = False
            j = len(points) - 1
            for i in range(len(points)):
                xi, yi = points[i]
                xj, yj = points[j]
                if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                    odd = not odd
                j = i
            return odd
        self.fill(inside, colour, (min(xs), min(ys), max(xs) + 1, max(ys) + 1))

    def rgba(self):
        return [tuple(max(0, min(255, int(round(c)))) for c in p) for p in self.px]

    def save_rgba(self, name):
        write_png_rgba(os.path.join(HERE, name), self.w, self.h, self.rgba())

    def save_palette(self, name, palette, bits):
        """Reduces to the nearest palette entry (palette index 0 is transparent when alpha 0)."""
        indices = []
        for r, g, b, a in self.rgba():
            if a < 128 and palette[0][3] == 0:
                indices.append(0)
                continue
            best = min(range(len(palette)),
                       key=lambda i: (palette[i][3] == 0, (palette[i][0] - r) ** 2 +
                                      (palette[i][1] - g) ** 2 + (palette[i][2] - b) ** 2))
            indices.append(best)
        write_png_palette(os.path.join(HERE, name), self.w, self.h, indices, palette, bits)


# The classic 16-colour palette, with transparency in place of one of the blacks.
VGA16 = [
    (0, 0, 0, 0), (128, 0, 0, 255), (0, 128, 0, 255), (128, 128, 0, 255),
    (0, 0, 128, 255), (128, 0, 128, 255), (0, 128, 128, 255), (192, 192, 192, 255),
    (128, 128, 128, 255), (255, 0, 0, 255), (0, 255, 0, 255), (255, 255, 0, 255),
    (0, 0, 255, 255), (255, 0, 255, 255), (0, 255, 255, 255), (255, 255, 255, 255),
]
# Index 0 above is transparent; real black is needed too, so swap dark magenta for it.
VGA16[5] = (0, 0, 0, 255)

BLACK = (0, 0, 0, 255)
WHITE = (255, 255, 255, 255)
NAVY = (0, 0, 128, 255)
BLUE = (0, 0, 255, 255)
RED = (255, 0, 0, 255)
DARK_RED = (128, 0, 0, 255)
GREY = (128, 128, 128, 255)
SILVER = (192, 192, 192, 255)
TEAL = (0, 128, 128, 255)
CYAN = (0, 255, 255, 255)
YELLOW = (255, 255, 0, 255)


# ---- A spectrum trace -------------------------------------------------------

# (wavenumber, depth 0..1, half width in cm-1): a carbonyl compound with an OH.
BANDS = [
    (3350, 0.55, 160), (2960, 0.50, 25), (2870, 0.30, 20), (1715, 0.85, 18),
    (1460, 0.40, 15), (1375, 0.30, 10), (1210, 0.60, 25), (1090, 0.25, 15),
    (960, 0.20, 12), (820, 0.25, 10), (720, 0.15, 8),
]


# The icon is too small for the fingerprint region: its four strongest bands.
ICON_BANDS = [(3350, 0.55, 220), (2960, 0.45, 40), (1715, 0.85, 40), (1210, 0.6, 60)]


def transmittance(nu, bands=BANDS):
    t = 1.0
    for centre, depth, half in bands:
        t *= 1.0 - depth / (1.0 + ((nu - centre) / half) ** 2)
    return t


# ---- The pictures -----------------------------------------------------------

def icon():
    """32 x 32, 16 colours: a small IR chart on a white card."""
    c = Canvas(32, 32, samples=1)
    c.rect(1, 1, 31, 31, NAVY)
    c.rect(2, 2, 30, 30, WHITE)
    c.rect(4, 26, 28, 27, BLUE)
    for x in (4, 10, 16, 22, 27):
        c.rect(x, 27, x + 1, 29, BLUE)

    def x_of(nu):
        return 4 + (4000 - nu) / (4000 - 600) * 24

    points = []
    nu = 4000.0
    while nu >= 600:
        points.append((x_of(nu), 6 + (1 - transmittance(nu, ICON_BANDS)) * 16))
        nu -= 10
    c.line(points, 1.5, BLACK)
    for nu in (3350, 2960, 1715, 1210):
        c.rect(int(x_of(nu)), 24, int(x_of(nu)) + 1, 26, RED)
    c.save_palette("zelvo.png", VGA16, 4)


def magnifier():
    """16 x 16, 16 colours."""
    c = Canvas(16, 16, samples=1)
    c.circle(6.5, 6.5, 4.6, (0, 255, 255, 255))
    c.circle(5.3, 5.3, 1.6, WHITE)
    c.ring(6.5, 6.5, 5.6, 4.4, (0, 0, 0, 255))
    c.line([(10.4, 10.4), (14.2, 14.2)], 3.0, (128, 0, 0, 255))
    c.save_palette("search.png", VGA16, 4)


def session():
    """16 x 16 true colour: a fresh page with a green circular arrow."""
    c = Canvas(16, 16)
    page = [(2.5, 0.5), (9.5, 0.5), (13.5, 4.5), (13.5, 15.5), (2.5, 15.5)]
    c.polygon(page, (60, 60, 60, 255))
    c.polygon([(3.5, 1.5), (9.0, 1.5), (12.5, 5.0), (12.5, 14.5), (3.5, 14.5)], WHITE)
    c.polygon([(9.0, 1.0), (9.0, 5.0), (13.0, 5.0)], (200, 200, 200, 255))
    green = (20, 150, 40, 255)
    arc = [(8 + 3.6 * math.cos(a), 9.5 + 3.6 * math.sin(a))
           for a in [math.radians(d) for d in range(-60, 215, 15)]]
    c.line(arc, 2.0, green)
    tip = arc[0]
    c.polygon([(tip[0] - 2.6, tip[1] - 0.2), (tip[0] + 1.6, tip[1] - 2.4),
               (tip[0] + 1.0, tip[1] + 2.2)], green)
    c.save_rgba("session.png")


def question():
    """16 x 16 true colour: a white question mark on a blue disc."""
    c = Canvas(16, 16)
    c.circle(8, 8, 7.5, (20, 70, 170, 255))
    c.circle(8, 8, 6.6, (50, 120, 220, 255))
    arc = [(8 + 2.4 * math.cos(a), 5.8 + 2.2 * math.sin(a))
           for a in [math.radians(d) for d in range(190, 421, 15)]]
    c.line(arc + [(8.0, 9.6)], 2.0, WHITE)
    c.circle(8, 12.3, 1.2, WHITE)
    c.save_rgba("help.png")


def information():
    """20 x 20 true colour: the information sign."""
    c = Canvas(20, 20)
    c.circle(10, 10, 9.5, (20, 70, 170, 255))
    c.circle(10, 10, 8.5, (50, 120, 220, 255))
    c.circle(10, 5.5, 1.6, WHITE)
    c.rect(8.6, 8.5, 11.4, 15.5, WHITE)
    c.rect(7.5, 8.5, 8.6, 9.7, WHITE)
    c.rect(7.5, 14.3, 12.5, 15.5, WHITE)
    c.save_rgba("info.png")


def tick():
    """16 x 16 true colour: a red tick."""
    c = Canvas(16, 16)
    c.line([(2.5, 8.5), (6.0, 12.5), (13.5, 3.0)], 2.6, (210, 0, 0, 255))
    c.save_rgba("tick.png")


# 5 x 7 digits, drawn doubled on the spectrum's axis.
DIGITS = {
    "0": ["01110", "10001", "10011", "10101", "11001", "10001", "01110"],
    "1": ["00100", "01100", "00100", "00100", "00100", "00100", "01110"],
    "2": ["01110", "10001", "00001", "00010", "00100", "01000", "11111"],
    "3": ["11111", "00010", "00100", "00010", "00001", "10001", "01110"],
    "4": ["00010", "00110", "01010", "10010", "11111", "00010", "00010"],
    "5": ["11111", "10000", "11110", "00001", "00001", "10001", "01110"],
}


def spectrum():
    """738 x 246, 4 colours: a transmittance trace over a wavenumber axis.

    As on IR charts the wavenumber falls to the right, with the scale doubled
    below 2000 cm-1.
    """
    width, height = 738, 246
    axis_y, left, right, low = 214, 24, 714, 600
    split_x = left + (right - left) * 0.4

    def x_of(nu):
        if nu >= 2000:
            return left + (4000 - nu) / 2000.0 * (split_x - left)
        return split_x + (2000 - nu) / (2000.0 - low) * (right - split_x)

    palette = [WHITE, BLACK, (0, 0, 255, 255), (255, 0, 0, 255)]
    pixels = [0] * (width * height)

    def put(x, y, index):
        if 0 <= x < width and 0 <= y < height:
            pixels[y * width + x] = index

    for x in range(left, right + 1):
        put(x, axis_y, 2)
        put(x, axis_y + 1, 2)
    nu = 4000
    while nu >= low:
        major = nu in (4000, 3000, 2000, 1500, 1000)
        step_ok = nu % 500 == 0 or (nu < 2000 and nu % 100 == 0)
        if major or step_ok:
            x = int(round(x_of(nu)))
            for y in range(axis_y + 2, axis_y + (8 if major else 5)):
                put(x, y, 2)
        nu -= 100
    for label in ("4000", "3000", "2000", "1500", "1000"):
        text_w = len(label) * 12 - 2
        x0 = int(round(x_of(int(label)))) - text_w // 2
        for k, ch in enumerate(label):
            for row, bits in enumerate(DIGITS[ch]):
                for col, bit in enumerate(bits):
                    if bit == "1":
                        for dy in range(2):
                            for dx in range(2):
                                put(x0 + k * 12 + col * 2 + dx, axis_y + 11 + row * 2 + dy, 2)

    top, depth_px = 122, 78
    previous = None
    for x in range(left, right + 1):
        # invert x_of by bisection so every column gets its own sample
        hi, lo = 4000.0, float(low)
        for _ in range(40):
            mid = (hi + lo) / 2
            if x_of(mid) < x:
                hi = mid
            else:
                lo = mid
        y = int(round(top + (1 - transmittance(hi)) * depth_px))
        a, b = (y, y) if previous is None else (min(previous, y), max(previous, y))
        for yy in range(a, b + 1):
            put(x, yy, 1)
            put(x, yy + 1, 1)
        previous = y
    for nu in (3350, 2960, 1715, 1210):
        x = int(round(x_of(nu)))
        for y in range(axis_y - 10, axis_y - 3):
            put(x - 1, y, 3)
            put(x, y, 3)
    write_png_palette(os.path.join(HERE, "spectrum.png"), width, height, pixels, palette, 2)


if __name__ == "__main__":
    icon()
    magnifier()
    session()
    question()
    information()
    tick()
    spectrum()
