#!/usr/bin/env python3
"""Draws the program's icon (a yellow note held by a red pin) at every size
Windows asks for and writes resources/Pinnacleboard.ico.

Each size is drawn from shapes, not scaled from another size: edges of the
note and its lines fall on whole pixels, the pin is anti-aliased. The
output is the same bytes on every run.

    python3 tools/make_icon.py [output.ico] [--png DIR]

--png also writes each image as a PNG into DIR, to look at.
"""
import math
import os
import struct
import sys
import zlib

# Tray and small icons at 100-200 %, large icons at 100-200 %, Explorer's
# big views.
SIZES = (16, 20, 24, 32, 40, 48, 64, 256)
# Larger images are stored PNG-compressed, as Windows Vista and later read.
PNG_FROM = 256

BORDER = (0x8A, 0x6D, 0x00)     # the note's outline and its ruled lines
HIGHLIGHT = (0xEE, 0xCF, 0x43)  # inner edge of the note, under each line
PAPER = (0xF5, 0xD5, 0x47)
PIN_EDGE = (0x7A, 0x15, 0x12)
PIN_RIM = (0xBC, 0x2A, 0x27)
PIN_CENTRE = (0xD8, 0x3A, 0x35)
SHADOW = (0x00, 0x00, 0x00)


class Canvas:
    """Premultiplied RGBA in floats, composited with 'over'."""

    def __init__(self, size):
        self.size = size
        self.px = [[0.0, 0.0, 0.0, 0.0] for _ in range(size * size)]

    def blend(self, x, y, colour, alpha):
        if alpha <= 0 or not (0 <= x < self.size and 0 <= y < self.size):
            return
        alpha = min(alpha, 1.0)
        p = self.px[y * self.size + x]
        keep = 1.0 - alpha
        for i in range(3):
            p[i] = colour[i] / 255.0 * alpha + p[i] * keep
        p[3] = alpha + p[3] * keep

    def rect(self, x0, y0, x1, y1, colour, alpha=1.0):
        """Exact area coverage of the rectangle [x0,x1) x [y0,y1)."""
        for y in range(max(0, math.floor(y0)), min(self.size, math.ceil(y1))):
            cy = min(y + 1, y1) - max(y, y0)
            for x in range(max(0, math.floor(x0)), min(self.size, math.ceil(x1))):
                cx = min(x + 1, x1) - max(x, x0)
                self.blend(x, y, colour, alpha * cx * cy)

    def disc(self, cx, cy, r, colour_at, alpha=1.0):
        """A disc, its edge smoothed over one pixel; colour_at(px, py) gives
        the colour at a pixel centre."""
        for y in range(max(0, math.floor(cy - r - 1)), min(self.size, math.ceil(cy + r + 1))):
            for x in range(max(0, math.floor(cx - r - 1)), min(self.size, math.ceil(cx + r + 1))):
                d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
                cover = min(1.0, max(0.0, r - d + 0.5))
                if cover > 0:
                    self.blend(x, y, colour_at(x + 0.5, y + 0.5), alpha * cover)

    def rgba_rows(self):
        """Straight-alpha 8-bit rows, top first."""
        rows = []
        for y in range(self.size):
            row = []
            for x in range(self.size):
                r, g, b, a = self.px[y * self.size + x]
                a8 = round(a * 255)
                if a8 == 0:
                    row.append((0, 0, 0, 0))
                else:
                    row.append(tuple(min(255, round(c / a * 255)) for c in (r, g, b)) + (a8,))
            rows.append(row)
        return rows


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


def draw(size):
    """The design on a 32-unit grid, each edge snapped for this size."""
    u = size / 32
    c = Canvas(size)
    line = max(1, round(size / 40))   # outline and highlight width
    rule = max(1, round(u))           # ruled line thickness

    # The note: on the 32 grid from (4,6) to (28,30); small sizes take more
    # of the square so the note stays readable.
    if size < 32:
        left, top, right, bottom = 2, math.floor(size * 3 / 16), size - 2, size - 1
    else:
        left, top, right, bottom = round(4 * u), round(6 * u), round(28 * u), round(30 * u)
    width, height = right - left, bottom - top

    lift = max(1, round(u))
    c.rect(left + lift, top + lift, right + lift, bottom + lift, SHADOW, 0.12)
    c.rect(left, top, right, bottom, BORDER)
    c.rect(left + line, top + line, right - line, bottom - line, HIGHLIGHT)
    c.rect(left + 2 * line, top + 2 * line, right - 2 * line, bottom - line, PAPER)

    # Three ruled lines, the last one shorter, each with a light edge below.
    x0 = left + round(width / 6)
    for k, end in enumerate((right - round(width / 6),) * 2 + (right - round(width / 3),)):
        y = top + round((7 + 5 * k) / 24 * height)
        c.rect(x0, y, end, y + rule, BORDER)
        c.rect(x0, y + rule, end, y + 2 * rule, HIGHLIGHT)

    # The pin over the top edge, a pixel centre in the middle; its shadow
    # falls on the paper below and to the right.
    r = max(2.6, 3.5 * u)
    cx = math.floor((left + right) / 2) + 0.5
    cy = max(r + 0.2, top - 0.5 * u)
    edge = max(1.0, 0.9 * u)
    c.disc(cx + 0.5 * u, cy + 1.2 * u, r, lambda px, py: PIN_EDGE, 0.45)
    c.disc(cx, cy, r, lambda px, py: PIN_EDGE)
    # Lit from the top left.
    inner = r - edge
    hx, hy = cx - 0.3 * inner, cy - 0.3 * inner
    c.disc(cx, cy, inner,
           lambda px, py: mix(PIN_CENTRE, PIN_RIM, min(1.0, math.hypot(px - hx, py - hy) / (inner * 1.3))))
    return c.rgba_rows()


def png_bytes(rows):
    size = len(rows)
    raw = b''.join(b'\0' + bytes(v for px in row for v in px) for row in rows)

    def chunk(kind, data):
        return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data))

    return (b'\x89PNG\r\n\x1a\n'
            + chunk(b'IHDR', struct.pack('>IIBBBBB', size, size, 8, 6, 0, 0, 0))
            + chunk(b'IDAT', zlib.compress(raw, 9))
            + chunk(b'IEND', b''))


def dib_bytes(rows):
    """32-bit BGRA, bottom-up, followed by the 1-bit mask (set = clear)."""
    size = len(rows)
    mask_stride = (size + 31) // 32 * 4
    header = struct.pack('<IiiHHIIiiII', 40, size, size * 2, 1, 32, 0,
                         size * size * 4 + mask_stride * size, 0, 0, 0, 0)
    colour = bytearray()
    mask = bytearray()
    for row in reversed(rows):
        bits = bytearray(mask_stride)
        for x, (r, g, b, a) in enumerate(row):
            colour += bytes((b, g, r, a))
            if a == 0:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bits
    return header + bytes(colour) + bytes(mask)


def ico_bytes(images):
    """images: (size, rows) largest first."""
    blobs = [png_bytes(rows) if size >= PNG_FROM else dib_bytes(rows) for size, rows in images]
    offset = 6 + 16 * len(images)
    out = struct.pack('<HHH', 0, 1, len(images))
    for (size, _), blob in zip(images, blobs):
        out += struct.pack('<BBBBHHII', size % 256, size % 256, 0, 0, 1, 32, len(blob), offset)
        offset += len(blob)
    return out + b''.join(blobs)


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    out = os.path.join(here, '..', 'resources', 'Pinnacleboard.ico')
    png_dir = None
    args = list(argv)
    while args:
        arg = args.pop(0)
        if arg == '--png':
            png_dir = args.pop(0)
        else:
            out = arg
    images = [(size, draw(size)) for size in sorted(SIZES, reverse=True)]
    with open(out, 'wb') as f:
        f.write(ico_bytes(images))
    if png_dir:
        os.makedirs(png_dir, exist_ok=True)
        for size, rows in images:
            with open(os.path.join(png_dir, 'icon_%d.png' % size), 'wb') as f:
                f.write(png_bytes(rows))


if __name__ == '__main__':
    main(sys.argv[1:])
