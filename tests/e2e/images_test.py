"""Board images in the other BMP layouts that the drawing accepts."""

import os
import struct

from wine_runner import WineGame
from play_test import board_with

IMAGES = ["background.bmp", "yellowstone.bmp", "redstone.bmp", "stonemask.bmp"]
V5_HEADER_SIZE = 124
BITFIELDS = 3
SRGB_SPACE = 0x73524742


def v5_from_24_bit(data):
    """The same picture as a 32-bit BMP with a V5 header and bit fields (masks in the header)."""
    offset, = struct.unpack_from("<I", data, 10)
    width, height = struct.unpack_from("<ii", data, 18)
    bits, = struct.unpack_from("<H", data, 28)
    if bits != 24:
        raise ValueError("not a 24-bit BMP")
    stride = (width * 3 + 3) // 4 * 4
    rows = []
    for y in range(abs(height)):
        row = data[offset + y * stride:offset + y * stride + width * 3]
        rows.append(b"".join(row[i:i + 3] + b"\xff" for i in range(0, len(row), 3)))
    pixels = b"".join(rows)
    header = struct.pack("<IiiHHIIiiII", V5_HEADER_SIZE, width, height, 1, 32, BITFIELDS,
                         len(pixels), 2835, 2835, 0, 0)
    header += struct.pack("<IIIII", 0xff0000, 0xff00, 0xff, 0xff000000, SRGB_SPACE)
    header = header.ljust(V5_HEADER_SIZE, b"\0")
    start = 14 + V5_HEADER_SIZE
    return b"BM" + struct.pack("<IHHI", start + len(pixels), 0, 0, start) + header + pixels


def check_v5_images(session):
    """With the four images as 32-bit V5 files with bit fields, the board and the stones show."""
    folder = session.new_folder()
    os.makedirs(os.path.join(folder, "bmp"))
    for name in IMAGES:
        with open(os.path.join(session.bmp, name), "rb") as f:
            converted = v5_from_24_bit(f.read())
        with open(os.path.join(folder, "bmp", name), "wb") as f:
            f.write(converted)
    game = WineGame(session, session.program, folder)
    session.games.append(game)
    game.calibrate()
    game.play_two_player_moves([3, 3])
    game.wait_for_board("a yellow and a red stone", board_with({3: "YR"}), timeout=30)
    game.close()


SCENARIOS = [("V5 board images", check_v5_images)]
