"""Makes BMP files."""
import struct

RGB555 = (0x7C00, 0x03E0, 0x001F)
RGB888 = (0xFF0000, 0x00FF00, 0x0000FF)


def pixel_value(color, depth, palette, masks):
    if depth <= 8:
        return palette.index(color)
    masks = masks or (RGB555 if depth == 16 else RGB888)
    return sum((level * mask // 255) & mask for level, mask in zip(bytes.fromhex(color[1:]), masks))


def packed_row(values, depth):
    if depth > 8:
        row = b"".join(value.to_bytes(depth // 8, "little") for value in values)
    else:
        bits = "".join(f"{value:0{depth}b}" for value in values)
        row = bytes(int(bits[i:i + 8].ljust(8, "0"), 2) for i in range(0, len(bits), 8))
    return row + bytes(-len(row) % 4)


def bmp(cells, depth=24, *, cell_size=1, palette=None, masks=None, header_size=40, image_size=None):
    """A picture of square cells, given as rows of "#rrggbb" from the top.

    Without a palette, one of just the colours used is made, in the order of their values.
    """
    palette = (palette or sorted({color for row in cells for color in row})) if depth <= 8 else []
    rows = [packed_row([pixel_value(color, depth, palette, masks) for color in row for _ in range(cell_size)], depth)
            for row in cells]
    pixels = b"".join(row * cell_size for row in reversed(rows))

    header = struct.pack("<IiiHHIIiiII", header_size, len(cells[0]) * cell_size, len(cells) * cell_size, 1, depth,
                         3 if masks else 0, len(pixels) if image_size is None else image_size, 0, 0, len(palette), 0)
    header = (header + (struct.pack("<3I", *masks) if masks else b"")).ljust(header_size, b"\0")
    header += b"".join(struct.pack("<I", int(color[1:], 16)) for color in palette)
    return struct.pack("<2sIII", b"BM", 14 + len(header) + len(pixels), 0, 14 + len(header)) + header + pixels


def patched(content, offset, layout, value):
    """The bytes with one field, in the notation of struct, overwritten."""
    field = struct.pack(layout, value)
    return content[:offset] + field + content[offset + len(field):]
