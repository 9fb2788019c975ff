#!/usr/bin/env python3
"""Plots a `wendelkin simulate --json` report to PNG pictures for docs/balance.md.

    python3 tools/balance/plot_simulation.py REPORT.json OUT_PREFIX

writes OUT_PREFIX-levels.png (monster level over play time, one line a run), OUT_PREFIX-gold.png (gold earned
over play time) and OUT_PREFIX-deaths.png (deaths by the monster level they came at). Standard library only:
the pictures are drawn pixel by pixel and written with zlib.
"""
import json
import struct
import sys
import zlib

W, H = 720, 420
LEFT, RIGHT, TOP, BOTTOM = 70, 20, 40, 50
INK, GRID, PAPER = (42, 27, 45), (220, 212, 200), (255, 250, 240)
RUNS = [(216, 67, 59), (63, 95, 184), (124, 198, 83), (125, 79, 203), (247, 197, 72), (255, 143, 42),
        (95, 240, 255), (242, 134, 138)]

# A 3x5 font for the few characters the axes need.
GLYPHS = {
    '0': "111101101101111", '1': "010110010010111", '2': "111001111100111", '3': "111001111001111",
    '4': "101101111001001", '5': "111100111001111", '6': "111100111101111", '7': "111001001001001",
    '8': "111101111101111", '9': "111101111001111", '.': "000000000000010", 'm': "000000111111101",
    'i': "010000010010010", 'n': "000000110101101", 'l': "110010010010111", 'v': "000000101101010",
    'g': "000111101111001", 'o': "000000111101111", 'd': "001001111101111", 'e': "000111111100111",
    'a': "000110011101111", 't': "010111010010011", 'h': "100100111101101", 's': "011100010001110",
    'k': "100101110101101", ' ': "000000000000000", 'b': "100100111101111", 'y': "000101111001110",
    'r': "000000111100100", 'u': "000000101101111", 'p': "000111101111100", 'c': "000000111100111",
}


class Picture:
    def __init__(self):
        self.px = bytearray(PAPER * (W * H))

    def dot(self, x, y, c):
        if 0 <= x < W and 0 <= y < H:
            i = (y * W + x) * 3
            self.px[i:i + 3] = bytes(c)

    def line(self, x0, y0, x1, y1, c, width=1):
        x0, y0, x1, y1 = int(x0), int(y0), int(x1), int(y1)
        dx, dy = abs(x1 - x0), -abs(y1 - y0)
        sx, sy = (1 if x0 < x1 else -1), (1 if y0 < y1 else -1)
        err = dx + dy
        while True:
            for ox in range(width):
                for oy in range(width):
                    self.dot(x0 + ox, y0 + oy, c)
            if x0 == x1 and y0 == y1:
                return
            e2 = 2 * err
            if e2 >= dy:
                err += dy
                x0 += sx
            if e2 <= dx:
                err += dx
                y0 += sy

    def rect(self, x0, y0, x1, y1, c):
        for y in range(int(y0), int(y1)):
            for x in range(int(x0), int(x1)):
                self.dot(x, y, c)

    def text(self, x, y, s, c=INK, scale=2):
        for ch in s.lower():
            g = GLYPHS.get(ch, GLYPHS[' '])
            for i, bit in enumerate(g):
                if bit == '1':
                    self.rect(x + (i % 3) * scale, y + (i // 3) * scale, x + (i % 3 + 1) * scale,
                              y + (i // 3 + 1) * scale, c)
            x += 4 * scale

    def save(self, path):
        raw = b''.join(b'\0' + bytes(self.px[y * W * 3:(y + 1) * W * 3]) for y in range(H))
        def chunk(tag, data):
            return struct.pack('>I', len(data)) + tag + data + struct.pack('>I', zlib.crc32(tag + data) & 0xffffffff)
        with open(path, 'wb') as f:
            f.write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', W, H, 8, 2, 0, 0, 0)) +
                    chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b''))


def nice(top):
    step = 1
    while top / step > 8:
        step = step * 2 if str(step)[0] in '15' else step * 5 // 2
    return step


def axes(pic, title, xmax, ymax, xlabel):
    x0, y0, x1, y1 = LEFT, H - BOTTOM, W - RIGHT, TOP
    xs, ys = nice(xmax), nice(ymax)
    for v in range(0, int(ymax) + 1, ys):
        y = y0 - (y0 - y1) * v / ymax
        pic.line(x0, y, x1, y, GRID)
        pic.text(8, y - 5, str(v))
    for v in range(0, int(xmax) + 1, xs):
        x = x0 + (x1 - x0) * v / xmax
        pic.line(x, y0, x, y0 + 6, INK)
        pic.text(x - 6, y0 + 12, str(v))
    pic.line(x0, y0, x1, y0, INK, 2)
    pic.line(x0, y0, x0, y1, INK, 2)
    pic.text(LEFT, 10, title, scale=3)
    pic.text(W - RIGHT - 8 * len(xlabel), H - 18, xlabel)
    return lambda x, y: (x0 + (x1 - x0) * x / xmax, y0 - (y0 - y1) * y / ymax)


def series_plot(runs, key, title, path):
    pic = Picture()
    xmax = max(max((s[0] for s in r['samples']), default=1) for r in runs) / 60 or 1
    ymax = max(max((s[key] for s in r['samples']), default=1) for r in runs) or 1
    at = axes(pic, title, xmax, ymax * 1.05, 'minutes')
    for n, r in enumerate(runs):
        pts = [at(s[0] / 60, s[key]) for s in r['samples']]
        for a, b in zip(pts, pts[1:]):
            pic.line(a[0], a[1], b[0], b[1], RUNS[n % len(RUNS)], 2)
    pic.save(path)


def deaths_plot(runs, path):
    pic = Picture()
    counts = {}
    for r in runs:
        for d in r['deaths']:
            counts[d['level']] = counts.get(d['level'], 0) + 1
    top_level = max(max(counts, default=1), max(r['topLevel'] for r in runs), 1)
    at = axes(pic, 'deaths by level', top_level + 1, max(counts.values(), default=1) * 1.1, 'level')
    for level, n in counts.items():
        x0, y0 = at(level - 0.35, 0)
        x1, y1 = at(level + 0.35, n)
        pic.rect(x0, y1, x1, y0, RUNS[0])
    pic.save(path)


def main(argv):
    if len(argv) != 3:
        sys.exit(__doc__)
    with open(argv[1]) as f:
        runs = json.load(f)['runs']
    if not runs:
        sys.exit('no runs in the report')
    series_plot(runs, 1, 'monster level', argv[2] + '-levels.png')
    series_plot(runs, 2, 'gold earned', argv[2] + '-gold.png')
    deaths_plot(runs, argv[2] + '-deaths.png')


if __name__ == '__main__':
    main(sys.argv)
