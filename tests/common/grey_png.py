#!/usr/bin/env python3
"""Writes a grey 8-bit PNG of any size in little memory: grey_png.py OUT WIDTH HEIGHT.

A large but cheap picture for the tests of oversized input: the rows are compressed as they
are made, so a 22000 x 22000 picture takes well under a megabyte on disk."""
import struct
import sys
import zlib


def chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)


def main():
    out, width, height = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
    packer = zlib.compressobj(9)
    row = b"\x00" + bytes([128]) * width
    data = bytearray()
    for _ in range(height):
        data += packer.compress(row)
    data += packer.flush()
    with open(out, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 0, 0, 0, 0)))
        f.write(chunk(b"IDAT", bytes(data)))
        f.write(chunk(b"IEND", b""))


if __name__ == "__main__":
    main()
