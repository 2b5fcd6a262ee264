#!/usr/bin/env python3
"""Draws knob.png, the filmstrip of the effect panels' knob: 31 frames of 38 x 38 pixels, from top to bottom."""

import math
import pathlib
import struct
import zlib

SIDE = 38
FRAMES = 31
SUPERSAMPLING = 6
SWEEP = math.radians(270)  # centred on twelve o'clock

# Radii in pixels. The narrowest cells show only 16 pixels to the right of the centre.
CAP, BODY, RIM, TICKS_FROM, TICKS_TO = 7.6, 11.8, 9.7, 13.0, 15.4


def fade(distance, reach):
    return math.exp(-((distance / reach) ** 2))


def grey(level):
    return (level, level, level + 4)


def paint(x, y, value_angle):
    """Yields the (colour, alpha) layers at a point, bottom first. The origin is the centre and y points down."""
    radius = math.hypot(x, y)
    angle = math.atan2(x, -y)
    light = -y / BODY  # from above

    yield (0, 0, 0), 0.5 * fade(max(0.0, math.hypot(x, y - 1.2) - BODY + 0.5), 1.5)

    tick = max(-3, min(3, round(angle / (SWEEP / 6))))
    if TICKS_FROM < radius < TICKS_TO and abs(angle - tick * SWEEP / 6) * radius < 0.65:
        yield (242, 242, 236), 1.0

    if radius < BODY:
        yield grey(10 if radius > BODY - 0.6 else 30 + 10 * light), 1.0

    if abs(radius - RIM) < 1.05 and -SWEEP / 2 < angle < value_angle:
        yield (168, 24, 22), 1.0

    if radius < CAP:
        bevel = 50 * y / -CAP if radius > CAP - 0.9 else 0
        yield grey(max(8, 54 + 26 * light + bevel)), 1.0

    to_dot = math.hypot(x - RIM * math.sin(value_angle), y + RIM * math.cos(value_angle))
    yield (60, 255, 80), 0.65 * fade(to_dot, 2.9)
    if to_dot < 1.7:
        yield (90, 255, 100), 1.0
        yield (235, 255, 230), fade(to_dot, 0.9)


def pixel(column, row, value_angle):
    offsets = [(i + 0.5) / SUPERSAMPLING - SIDE / 2 for i in range(SUPERSAMPLING)]
    total = [0.0] * 4  # premultiplied

    for dy in offsets:
        for dx in offsets:
            sample = [0.0] * 4
            for colour, alpha in paint(column + dx, row + dy, value_angle):
                sample = [top * alpha + below * (1 - alpha) for top, below in zip((*colour, 1), sample)]
            total = [a + b for a, b in zip(total, sample)]

    alpha = round(255 * total[3] / SUPERSAMPLING**2)
    return bytes([round(channel / total[3]) for channel in total[:3]] + [alpha]) if alpha else bytes(4)


def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def main():
    rows = [
        b"\0" + b"".join(pixel(column, row, SWEEP * (frame / (FRAMES - 1) - 0.5)) for column in range(SIDE))
        for frame in range(FRAMES)
        for row in range(SIDE)
    ]
    pathlib.Path(__file__).with_name("knob.png").write_bytes(
        b"\x89PNG\r\n\x1a\n"
        + chunk(b"IHDR", struct.pack(">IIBBBBB", SIDE, SIDE * FRAMES, 8, 6, 0, 0, 0))  # 8-bit RGBA
        + chunk(b"IDAT", zlib.compress(b"".join(rows), 9))
        + chunk(b"IEND", b"")
    )


if __name__ == "__main__":
    main()
