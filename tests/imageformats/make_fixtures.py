#!/usr/bin/env python3
"""Makes the picture fixtures of the image-format tests into a folder (argument 1).

GIFs, APNGs and TIFFs come from Pillow; the DNG files from a small TIFF writer below. For every
APNG, Pillow's own reading of it (frame count, delays, loop count and composed RGBA frames) is
written next to it as NAME.json and NAME.N.rgba, which the tests compare against.
"""
import io
import json
import os
import struct
import sys

from PIL import Image, ImageDraw

out = sys.argv[1]


def path(name):
    return os.path.join(out, name)


# --- GIF -------------------------------------------------------------------------------------

def gif_frames():
    frames = []
    for i, colour in enumerate([(200, 30, 30), (30, 160, 40), (20, 40, 220), (240, 220, 10)]):
        im = Image.new("RGB", (40, 30), (250, 250, 250))
        d = ImageDraw.Draw(im)
        d.rectangle([4 + 6 * i, 3, 20 + 6 * i, 18], fill=colour)
        d.line([0, 29 - i, 39, i], fill=(i * 60, 0, 255 - i * 60))
        frames.append(im)
    return frames


f = gif_frames()
f[0].save(path("anim.gif"), save_all=True, append_images=f[1:], duration=[50, 120, 70, 200], loop=3)
f[0].save(path("forever.gif"), save_all=True, append_images=f[1:3], duration=[30, 40, 50], loop=0)
# Palette frames with a transparent index and background disposal.
pal = []
for i in range(3):
    im = Image.new("P", (24, 20), 0)
    im.putpalette([0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255] + [0] * (252 * 3))
    d = ImageDraw.Draw(im)
    d.rectangle([2 + 5 * i, 2, 10 + 5 * i, 12], fill=1 + i)
    pal.append(im)
pal[0].save(path("transparent.gif"), save_all=True, append_images=pal[1:], duration=100, loop=0,
            transparency=0, disposal=2)
Image.new("RGB", (9, 7), (10, 120, 200)).save(path("still.gif"))

# --- APNG ------------------------------------------------------------------------------------


def apng_frames(n, size=(36, 28), alpha=True):
    frames = []
    for i in range(n):
        im = Image.new("RGBA", size, (0, 0, 0, 0) if alpha else (255, 255, 255, 255))
        d = ImageDraw.Draw(im)
        d.rectangle([3 + 4 * i, 2 + 2 * i, 15 + 4 * i, 14 + 2 * i], fill=(40 * i, 200 - 30 * i, 90, 255))
        d.ellipse([20 - 2 * i, 10, 32 - 2 * i, 24], fill=(250, 60 * i % 256, 20, 255))
        frames.append(im)
    return frames


apngs = {
    # name: (frames, save options)
    "plain_over.apng": (apng_frames(4), dict(duration=[10, 333, 667, 50], loop=0, blend=1, disposal=0)),
    "background.apng": (apng_frames(4), dict(duration=100, loop=3, blend=0, disposal=1)),
    "previous.apng": (apng_frames(5), dict(duration=[40, 50, 60, 70, 80], loop=1, blend=[0, 1, 1, 1, 1],
                                            disposal=[2, 2, 0, 2, 1])),
    "mixed.apng": (apng_frames(5, alpha=False), dict(duration=[20, 30, 40, 50, 60], loop=2, blend=[0, 1, 0, 1, 1],
                                                      disposal=[0, 1, 2, 0, 1])),
    "hidden.apng": (apng_frames(4), dict(duration=[0, 100, 200, 300], loop=0, default_image=True)),
}
for name, (frames, options) in apngs.items():
    frames[0].save(path(name), save_all=True, append_images=frames[1:], format="PNG", **options)
    ref = Image.open(path(name))
    info = {"frames": ref.n_frames, "loop": ref.info.get("loop"), "durations": [],
            "width": ref.size[0], "height": ref.size[1]}
    for i in range(ref.n_frames):
        ref.seek(i)
        info["durations"].append(ref.info.get("duration"))
        with open(path("%s.%d.rgba" % (name, i)), "wb") as fh:
            fh.write(ref.convert("RGBA").tobytes())
    with open(path(name + ".json"), "w") as fh:
        json.dump(info, fh)

Image.new("RGBA", (13, 11), (20, 30, 40, 255)).save(path("plain.png"))
Image.new("RGB", (50, 40), (10, 200, 30)).save(path("interlaced.png"), interlace=1)

# --- TIFF ------------------------------------------------------------------------------------

tif = Image.new("RGB", (21, 17), (0, 0, 0))
ImageDraw.Draw(tif).rectangle([0, 0, 10, 8], fill=(255, 0, 0))
tif.save(path("plain.tif"))
tif.save(path("plain.tiff"))

# --- DNG -------------------------------------------------------------------------------------
# A minimal DNG: IFD 0 holds the preview (8-bit RGB, or a JPEG), its SubIFD the CFA raw data.

SHORT, LONG, RATIONAL, SRATIONAL, BYTE, ASCII = 3, 4, 5, 10, 1, 2
SIZES = {SHORT: 2, LONG: 4, RATIONAL: 8, SRATIONAL: 8, BYTE: 1, ASCII: 1}


def pack_values(kind, values):
    if kind == SHORT:
        return struct.pack("<%dH" % len(values), *values)
    if kind == LONG:
        return struct.pack("<%dI" % len(values), *values)
    if kind == RATIONAL:
        return b"".join(struct.pack("<II", n, d) for n, d in values)
    if kind == SRATIONAL:
        return b"".join(struct.pack("<ii", n, d) for n, d in values)
    if kind == ASCII:
        return values
    return bytes(values)


class Tiff:
    def __init__(self):
        self.data = bytearray(b"II*\x00\x00\x00\x00\x00")

    def blob(self, payload):
        if len(self.data) % 2:
            self.data += b"\x00"
        offset = len(self.data)
        self.data += payload
        return offset

    def ifd(self, entries, next_offset=0):
        # entries: (tag, kind, values); values of more than 4 bytes go out of line.
        prepared = []
        for tag, kind, values in sorted(entries, key=lambda e: e[0]):
            raw = pack_values(kind, values)
            count = len(values)
            if len(raw) > 4:
                prepared.append((tag, kind, count, struct.pack("<I", self.blob(raw))))
            else:
                prepared.append((tag, kind, count, raw.ljust(4, b"\x00")))
        if len(self.data) % 2:
            self.data += b"\x00"
        offset = len(self.data)
        self.data += struct.pack("<H", len(prepared))
        for tag, kind, count, value in prepared:
            self.data += struct.pack("<HHI", tag, kind, count) + value
        self.data += struct.pack("<I", next_offset)
        return offset


def preview_picture(width, height):
    im = Image.new("RGB", (width, height), (0, 0, 255))
    ImageDraw.Draw(im).rectangle([0, 0, width // 2 - 1, height - 1], fill=(255, 0, 0))
    return im


def make_dng(name, orientation, jpeg, raw_size=(64, 48), preview_size=(32, 24), broken_preview=False,
             declared_raw=None, truncate=None, stripped=False, compression=1):
    t = Tiff()
    pw, ph = preview_size
    pic = preview_picture(pw, ph)
    if jpeg:
        buf = io.BytesIO()
        pic.save(buf, "JPEG", quality=95)
        preview = buf.getvalue()
        if broken_preview:
            preview = preview[:2] + b"\x00" * (len(preview) - 2)
    else:
        preview = pic.tobytes()
        if broken_preview:
            preview = preview[: len(preview) // 4]
    rw, rh = raw_size
    raw = bytearray()
    for y in range(rh):
        for x in range(rw):
            # RGGB mosaic of a soft gradient.
            raw += struct.pack("<H", 1000 + 40 * x + 20 * y + (800 if (x + y) % 2 else 0))
    # A stripped file keeps its tags but points its raw data past the end of the file.
    raw_offset = 10_000_000 if stripped else t.blob(bytes(raw))
    preview_offset = t.blob(preview)
    dw, dh = declared_raw or raw_size
    sub = t.ifd([
        (254, LONG, [0]), (256, LONG, [dw]), (257, LONG, [dh]), (258, SHORT, [16]), (259, SHORT, [compression]),
        (262, SHORT, [32803]), (273, LONG, [raw_offset]), (277, SHORT, [1]), (278, LONG, [dh]),
        (279, LONG, [len(raw)]), (284, SHORT, [1]), (33421, SHORT, [2, 2]), (33422, BYTE, [0, 1, 1, 2]),
        (50714, LONG, [0]), (50717, LONG, [8000]),
    ])
    entries = [
        (254, LONG, [1]), (256, LONG, [pw]), (257, LONG, [ph]), (258, SHORT, [8, 8, 8]),
        (259, SHORT, [7 if jpeg else 1]), (262, SHORT, [6 if jpeg else 2]), (271, ASCII, b"Vandrel\x00"),
        (272, ASCII, b"Test Camera\x00"), (273, LONG, [preview_offset]), (274, SHORT, [orientation]),
        (277, SHORT, [3]), (278, LONG, [ph]), (279, LONG, [len(preview)]), (284, SHORT, [1]),
        (330, LONG, [sub]), (50706, BYTE, [1, 4, 0, 0]), (50707, BYTE, [1, 1, 0, 0]),
        (50708, ASCII, b"Vandrel Test Camera\x00"),
        (50721, SRATIONAL, [(1, 1), (0, 1), (0, 1), (0, 1), (1, 1), (0, 1), (0, 1), (0, 1), (1, 1)]),
        (50728, RATIONAL, [(1, 1), (1, 1), (1, 1)]), (50778, SHORT, [21]),
    ]
    first = t.ifd(entries)
    t.data[4:8] = struct.pack("<I", first)
    data = bytes(t.data)
    if truncate:
        data = data[:truncate]
    with open(path(name), "wb") as fh:
        fh.write(data)


make_dng("bitmap_o1.dng", 1, jpeg=False)
make_dng("bitmap_o6.dng", 6, jpeg=False)
make_dng("jpeg_o1.dng", 1, jpeg=True)
make_dng("jpeg_o6.dng", 6, jpeg=True)
make_dng("badpreview.dng", 1, jpeg=True, broken_preview=True)
make_dng("badbitmap.dng", 1, jpeg=False, broken_preview=True)
make_dng("huge.dng", 1, jpeg=False, declared_raw=(60000, 60000))
make_dng("truncated.dng", 1, jpeg=False, truncate=4000)
make_dng("stripped.dng", 1, jpeg=False, stripped=True)
# Lossless-JPEG raw data declared at 8000 x 6000, with the few bytes of a 64 x 48 picture.
make_dng("compressed_huge.dng", 1, jpeg=False, declared_raw=(8000, 6000), compression=7)
