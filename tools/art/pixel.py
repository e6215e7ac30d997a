"""Small pixel-art toolkit: pixel masks, a paintable canvas and a PNG writer.

Everything here is deterministic and uses only the standard library, so the
generated files are the same on every machine.
"""

import math
import struct
import zlib

OUTLINE = (26, 19, 38, 255)


class Mask:
    """A set of integer pixel positions; the building block of every shape."""

    def __init__(self, pts=()):
        self.p = set(pts)

    def __or__(self, o):
        return Mask(self.p | o.p)

    def __sub__(self, o):
        return Mask(self.p - o.p)

    def __and__(self, o):
        return Mask(self.p & o.p)

    def __contains__(self, xy):
        return xy in self.p

    def __iter__(self):
        return iter(sorted(self.p, key=lambda q: (q[1], q[0])))

    def __len__(self):
        return len(self.p)

    def shift(self, dx, dy):
        return Mask((x + dx, y + dy) for x, y in self.p)

    def flip_x(self, w):
        return Mask((w - 1 - x, y) for x, y in self.p)

    def bbox(self):
        xs = [x for x, _ in self.p]
        ys = [y for _, y in self.p]
        return min(xs), min(ys), max(xs), max(ys)

    def edge(self):
        """Pixels of the mask that touch the outside (4-neighbourhood)."""
        return Mask(
            (x, y)
            for x, y in self.p
            if any((x + dx, y + dy) not in self.p for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))
        )

    def grow(self, diag=False):
        """The mask plus a one-pixel ring around it."""
        out = set(self.p)
        nb = [(1, 0), (-1, 0), (0, 1), (0, -1)]
        if diag:
            nb += [(1, 1), (-1, 1), (1, -1), (-1, -1)]
        for x, y in self.p:
            for dx, dy in nb:
                out.add((x + dx, y + dy))
        return Mask(out)

    def where(self, pred):
        return Mask(q for q in self.p if pred(*q))


def ellipse(cx, cy, rx, ry):
    """Filled ellipse; centre and radii in pixel-edge units (centre 16 = between pixels 15 and 16)."""
    pts = []
    for y in range(int(cy - ry) - 1, int(cy + ry) + 2):
        for x in range(int(cx - rx) - 1, int(cx + rx) + 2):
            dx = (x + 0.5 - cx) / max(rx, 0.01)
            dy = (y + 0.5 - cy) / max(ry, 0.01)
            if dx * dx + dy * dy <= 1.0:
                pts.append((x, y))
    return Mask(pts)


def circle(cx, cy, r):
    return ellipse(cx, cy, r, r)


def rect(x0, y0, x1, y1):
    """Filled rectangle, both corners included."""
    return Mask((x, y) for y in range(y0, y1 + 1) for x in range(x0, x1 + 1))


def poly(pts):
    """Filled polygon sampled at pixel centres; points in pixel-edge units."""
    ys = [p[1] for p in pts]
    out = []
    n = len(pts)
    for y in range(int(math.floor(min(ys))), int(math.ceil(max(ys))) + 1):
        sy = y + 0.5
        xs = []
        for i in range(n):
            (x0, y0), (x1, y1) = pts[i], pts[(i + 1) % n]
            if (y0 <= sy < y1) or (y1 <= sy < y0):
                xs.append(x0 + (sy - y0) * (x1 - x0) / (y1 - y0))
        xs.sort()
        for a, b in zip(xs[::2], xs[1::2]):
            for x in range(int(math.ceil(a - 0.5)), int(math.floor(b - 0.5)) + 1):
                out.append((x, y))
    return Mask(out)


def line(x0, y0, x1, y1):
    """One-pixel line between two pixel positions (Bresenham)."""
    x0, y0, x1, y1 = int(round(x0)), int(round(y0)), int(round(x1)), int(round(y1))
    pts = []
    dx, dy = abs(x1 - x0), -abs(y1 - y0)
    sx, sy = (1 if x0 < x1 else -1), (1 if y0 < y1 else -1)
    err = dx + dy
    while True:
        pts.append((x0, y0))
        if x0 == x1 and y0 == y1:
            break
        e2 = 2 * err
        if e2 >= dy:
            err += dy
            x0 += sx
        if e2 <= dx:
            err += dx
            y0 += sy
    return Mask(pts)


def thick(x0, y0, x1, y1, w):
    """A straight stroke of width w between two points in pixel-edge units."""
    dx, dy = x1 - x0, y1 - y0
    ln = math.hypot(dx, dy) or 1.0
    nx, ny = -dy / ln * w / 2, dx / ln * w / 2
    return poly([(x0 + nx, y0 + ny), (x1 + nx, y1 + ny), (x1 - nx, y1 - ny), (x0 - nx, y0 - ny)])


def polyline(pts, w=1):
    m = Mask()
    for a, b in zip(pts, pts[1:]):
        m = m | (line(*a, *b) if w <= 1 else thick(*a, *b, w))
    return m


def arc_band(cx, cy, r0, r1, a0, a1):
    """Ring segment between radii r0..r1 and angles a0..a1 (degrees, 0 = right, counter-clockwise, y up)."""
    pts = []
    for y in range(int(cy - r1) - 1, int(cy + r1) + 2):
        for x in range(int(cx - r1) - 1, int(cx + r1) + 2):
            dx, dy = x + 0.5 - cx, cy - (y + 0.5)
            d = math.hypot(dx, dy)
            if r0 <= d <= r1:
                a = math.degrees(math.atan2(dy, dx)) % 360
                lo, hi = a0 % 360, a1 % 360
                if (lo <= a <= hi) if lo <= hi else (a >= lo or a <= hi):
                    pts.append((x, y))
    return Mask(pts)


class Canvas:
    """An RGBA picture; None is a transparent pixel."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = [None] * (w * h)
        # Light comes from the top left; a sprite drawn to be mirrored sets it from the top right.
        self.light = (-0.55, -0.65)

    def inside(self, x, y):
        return 0 <= x < self.w and 0 <= y < self.h

    def get(self, x, y):
        return self.px[y * self.w + x] if self.inside(x, y) else None

    def put(self, x, y, c):
        if self.inside(x, y):
            self.px[y * self.w + x] = c

    def fill(self, mask, c):
        for x, y in mask.p:
            self.put(x, y, c)
        return self

    def opaque(self):
        return Mask((i % self.w, i // self.w) for i, c in enumerate(self.px) if c is not None)

    def part(self, mask, ramp, shade="edge", line=False, center=None, radius=None, light=None, levels=None):
        """Paint a shape with a colour ramp (dark..light) using a top-left light.

        line draws a one-pixel outline ring around the shape first, so parts that
        overlap stay readable. shade: 'edge' lights the top-left rims and darkens the
        bottom-right ones, 'sphere' shades like a ball, 'flat' uses one colour,
        'vgrad'/'hgrad' grade along one axis.
        """
        if not mask.p:
            return self
        if line:
            self.fill(mask.grow() - mask, OUTLINE)
        n = len(ramp)
        x0, y0, x1, y1 = mask.bbox()
        if center is None:
            center = ((x0 + x1 + 1) / 2, (y0 + y1 + 1) / 2)
        if radius is None:
            radius = (max((x1 - x0 + 1) / 2, 1), max((y1 - y0 + 1) / 2, 1))
        lx, ly = light or self.light
        sx = -1 if lx <= 0 else 1
        lz = math.sqrt(max(0.0, 1 - lx * lx - ly * ly))
        lv = levels or [(-0.2, 1), (0.35, 2), (0.75, 3), (9, 4)]
        for x, y in mask.p:
            if shade == "flat":
                idx = min(2, n - 1)
            elif shade == "sphere":
                nx = (x + 0.5 - center[0]) / radius[0]
                ny = (y + 0.5 - center[1]) / radius[1]
                d = nx * nx + ny * ny
                nz = math.sqrt(max(0.0, 1 - min(d, 1)))
                inten = nx * lx + ny * ly + nz * lz
                idx = 0
                for th, i in lv:
                    if inten < th:
                        idx = i
                        break
                idx = min(idx, n - 1)
            elif shade in ("vgrad", "hgrad"):
                t = (y - y0) / max(1, y1 - y0) if shade == "vgrad" else (x - x0) / max(1, x1 - x0)
                idx = max(1, min(n - 2, int(round((1 - t) * (n - 3) + 1))))
            else:
                up = (x, y - 1) not in mask.p or (x + sx, y) not in mask.p
                dn = (x, y + 1) not in mask.p or (x - sx, y) not in mask.p
                idx = 2
                if up and not dn:
                    idx = 3
                elif dn and not up:
                    idx = 1
                idx = min(idx, n - 1)
            self.put(x, y, ramp[idx])
        return self

    def outline(self, c=OUTLINE, diag=False):
        """Surround every opaque region with a one-pixel outline."""
        m = self.opaque()
        self.fill(m.grow(diag) - m, c)
        return self

    def blit(self, other, dx=0, dy=0):
        for y in range(other.h):
            for x in range(other.w):
                c = other.px[y * other.w + x]
                if c is not None:
                    self.put(x + dx, y + dy, c)
        return self

    def copy(self):
        c = Canvas(self.w, self.h)
        c.px = list(self.px)
        c.light = self.light
        return c

    def flip_h(self):
        c = Canvas(self.w, self.h)
        for y in range(self.h):
            for x in range(self.w):
                c.px[y * self.w + x] = self.px[y * self.w + self.w - 1 - x]
        return c

    def flip_v(self):
        c = Canvas(self.w, self.h)
        for y in range(self.h):
            c.px[y * self.w : (y + 1) * self.w] = self.px[(self.h - 1 - y) * self.w : (self.h - y) * self.w]
        return c

    def shifted(self, dx, dy):
        c = Canvas(self.w, self.h)
        return c.blit(self, dx, dy)

    def rotated_cw(self):
        """Quarter turn clockwise (square canvases only)."""
        c = Canvas(self.h, self.w)
        for y in range(self.h):
            for x in range(self.w):
                c.px[x * c.w + (self.h - 1 - y)] = self.px[y * self.w + x]
        c.light = self.light
        return c

    def scaled(self, k):
        c = Canvas(self.w * k, self.h * k)
        for y in range(c.h):
            row = y // k * self.w
            for x in range(c.w):
                c.px[y * c.w + x] = self.px[row + x // k]
        return c

    def recolor(self, fn):
        c = self.copy()
        c.px = [fn(p) if p is not None else None for p in c.px]
        return c

    def save(self, path):
        write_png(path, self.w, self.h, self.px)


def _chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)


def png_bytes(w, h, px):
    """Encode pixels as PNG: palette-indexed when the picture has 256 colours or fewer."""
    colors = []
    index = {}
    for c in px:
        key = c if c is not None else (0, 0, 0, 0)
        if key[3] == 0:
            key = (0, 0, 0, 0)
        if key not in index:
            index[key] = len(colors)
            colors.append(key)
    head = b"\x89PNG\r\n\x1a\n"
    if len(colors) <= 256:
        # Transparent entries first keeps the tRNS chunk short.
        colors.sort(key=lambda c: (c[3] == 255, index[c]))
        index = {c: i for i, c in enumerate(colors)}
        depth = 8 if len(colors) > 16 else (4 if len(colors) > 4 else (2 if len(colors) > 2 else 1))
        per = 8 // depth
        rows = []
        for y in range(h):
            idx = [index[(c if c is not None and c[3] else (0, 0, 0, 0))] for c in px[y * w : (y + 1) * w]]
            out = bytearray([0])
            for i in range(0, w, per):
                v = 0
                for j in range(per):
                    v = (v << depth) | (idx[i + j] if i + j < w else 0)
                out.append(v)
            rows.append(bytes(out))
        ihdr = struct.pack(">IIBBBBB", w, h, depth, 3, 0, 0, 0)
        plte = b"".join(bytes(c[:3]) for c in colors)
        alphas = [c[3] for c in colors]
        last = max((i for i, a in enumerate(alphas) if a < 255), default=-1)
        body = _chunk(b"IHDR", ihdr) + _chunk(b"PLTE", plte)
        if last >= 0:
            body += _chunk(b"tRNS", bytes(alphas[: last + 1]))
    else:
        rows = []
        for y in range(h):
            out = bytearray([0])
            for c in px[y * w : (y + 1) * w]:
                out.extend(c if c is not None else (0, 0, 0, 0))
            rows.append(bytes(out))
        body = _chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
    body += _chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) + _chunk(b"IEND", b"")
    return head + body


def write_png(path, w, h, px):
    with open(path, "wb") as f:
        f.write(png_bytes(w, h, px))


def read_png(path):
    """Decode the PNGs this module writes (and plain 8-bit RGB/RGBA ones) for the contact sheet."""
    data = open(path, "rb").read()
    pos = 8
    idat = b""
    plte = b""
    trns = b""
    while pos < len(data):
        ln = struct.unpack(">I", data[pos : pos + 4])[0]
        kind = data[pos + 4 : pos + 8]
        chunk = data[pos + 8 : pos + 8 + ln]
        pos += 12 + ln
        if kind == b"IHDR":
            w, h, depth, ctype = struct.unpack(">IIBB", chunk[:10])
        elif kind == b"PLTE":
            plte = chunk
        elif kind == b"tRNS":
            trns = chunk
        elif kind == b"IDAT":
            idat += chunk
    raw = zlib.decompress(idat)
    chans = {3: 1, 6: 4, 2: 3}[ctype]
    bpp = max(1, chans * depth // 8)
    stride = (w * chans * depth + 7) // 8
    prev = bytearray(stride)
    px = []
    i = 0
    for _ in range(h):
        f = raw[i]
        line_ = bytearray(raw[i + 1 : i + 1 + stride])
        i += 1 + stride
        for k in range(stride):
            a = line_[k - bpp] if k >= bpp else 0
            b = prev[k]
            c = prev[k - bpp] if k >= bpp else 0
            if f == 1:
                line_[k] = (line_[k] + a) & 255
            elif f == 2:
                line_[k] = (line_[k] + b) & 255
            elif f == 3:
                line_[k] = (line_[k] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                pr = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
                line_[k] = (line_[k] + pr) & 255
        prev = line_
        if ctype == 3:
            per = 8 // depth
            for x in range(w):
                v = (line_[x // per] >> (8 - depth * (x % per + 1))) & ((1 << depth) - 1)
                alpha = trns[v] if v < len(trns) else 255
                px.append(None if alpha == 0 else (plte[3 * v], plte[3 * v + 1], plte[3 * v + 2], alpha))
        else:
            for x in range(w):
                q = line_[x * chans : (x + 1) * chans]
                c = tuple(q) + ((255,) if chans == 3 else ())
                px.append(None if c[3] == 0 else c)
    cv = Canvas(w, h)
    cv.px = px
    return cv
