#!/usr/bin/env python3
"""Writes the seeds of corpus/. The fonts are made here from nothing; the rest follows what the targets read.

The other files there were found by the fuzzers: each shows a fault, or the want of one safeguard.
"""
from itertools import accumulate
from pathlib import Path
from struct import pack

CORPUS = Path(__file__).resolve().parent / "corpus"


def words(*values):
    return b"".join(pack(">H", value & 0xFFFF) for value in values)


def longs(*values):
    return pack(f">{len(values)}I", *values)


def starts(items):
    """Where each item starts when they are joined, and where the last one ends."""
    return list(accumulate(map(len, items), initial=0))


def join(*parts):
    """Each number is one byte, and a text is one as Input::Text reads it."""
    def encode(part):
        if isinstance(part, str):
            return bytes([len(part)]) + b"".join(
                c.encode("latin-1") if ord(c) < 0xFF else b"\xFF" + c.encode("utf-16-le") for c in part)
        return bytes([part]) if isinstance(part, int) else part
    return b"".join(map(encode, parts))


# ---- Fonts


def font_file(kind, tables):
    head, body = kind + words(len(tables), 0, 0, 0), b""
    for tag, table in sorted(tables.items()):
        head += tag.encode() + longs(0, 12 + 16 * len(tables) + len(body), len(table))
        body += table + bytes(-len(table) % 4)
    return head + body


def name_table(platform):
    records, storage = b"", b""
    for number, text in (1, "Seed"), (2, "Bold"), (4, "Seed Bold"), (6, "Seed-Bold"):
        name = text.encode("utf-16-be" if platform == 3 else "ascii")
        records += words(platform, platform == 3, 0x409 * (platform == 3), number, len(name), len(storage))
        storage += name
    return words(0, 4, 6 + len(records)) + records + storage


SEGMENTS = words(3, 1) + longs(12) + words(4, 42, 0, 6, 4, 1, 2,
                                           0x43, 0xE9, -1, 0, 0x41, 0xE9, -1, -0x40, 0, 1, 0, 4, 0, 3)
GROUPS = words(3, 10) + longs(12) + words(12, 0) + longs(40, 0, 2, 0x41, 0x43, 1, 0x1F600, 0x1F600, 4)


def common_tables(long_loca=False, cmap=SEGMENTS, platform=3):
    return {
        "head": words(1, 0) + bytes(8) + longs(0x5F0F3CF5) + words(0, 1000) + bytes(16)
        + words(0, -200, 900, 800, 1, 8, 2, long_loca, 0),
        "hhea": words(1, 0, 800, -200) + bytes(26) + words(3),
        "maxp": words(1, 0, 6) + bytes(26),
        "hmtx": words(500, 0, 600, 0, 700, 0, 0, 0, 0),
        "cmap": words(0, 1) + cmap,
        "name": name_table(platform),
        "OS/2": words(2, 500, 700, 5, 0) + bytes(78) + words(700) + bytes(6),
        "post": words(3, 0, -12, 0) + bytes(24),
    }


def truetype(long_loca, shown=b"", **choices):
    triangle = words(1, 0, 0, 500, 700, 2, 0) + bytes([1, 1, 1]) + words(0, 500, -250, 0, 0, 700) + bytes(1)
    def composite(*parts): return words(-1, 0, 0, 500, 700, *parts)
    glyphs = [b"", triangle, composite(0x23, 1, 0, 0, 0x0A, 3, 0, 0x2000), triangle,
              composite(0x82, 2, 0, 1, 0, 0, 1), composite(0x42, 5, 0, 1, 1)]  # the last one is part of itself
    offsets = starts(glyphs)
    curves = b"".join(pack("<HH", kind, 3) + pack("<6i", *(n << 16 for n in (9, 0, 9, 9, 0, 9))) for kind in (1, 2, 3))
    return font_file(longs(0x10000), common_tables(long_loca, **choices) | {
        "glyf": b"".join(glyphs),
        "loca": longs(*offsets) if long_loca else words(*(offset // 2 for offset in offsets)),
        "cvt ": words(1, 2), "fpgm": b"\xB0\0", "prep": b"\xB0\0",
        "gids": shown,
        "outl": pack("<4I", 16 + len(curves), 24, 0, 0) + curves,
    })


def cff(charset=None):
    def index(*items): return words(len(items)) + join(1, *(1 + start for start in starts(items)), *items)
    def number(value): return b"\x1C" + words(value)

    def head(offset):
        top = number(offset) + join(17, 30, 0x0A, 0x5F, 12, 2)
        if charset:
            top = number(391) + number(392) + join(139, 12, 30) + top + number(offset + len(outlines)) + join(15)
        return join(1, 0, 4, 1) + index(b"Seed") + index(top) + index(b"Seed", b"Order") + words(0)

    outlines = index(*[join(14)] * 6)
    return font_file(b"OTTO", common_tables() | {"CFF ": head(len(head(0))) + outlines + (charset or b"")})


FONTS = {
    "truetype-long-loca": truetype(True),
    "truetype-short-loca-mac-names": truetype(False, cmap=GROUPS, platform=1),
    "truetype-glyphs-beyond-its-count": truetype(False, shown=words(300, 0xFFFF)),
    "cff-by-name": cff(),
    "cff-cid-list": cff(join(0) + words(3, 1, 2, 9, 8)),
    "cff-cid-ranges": cff(join(1, 0, 3, 1, 0, 9, 2)),
    "cff-cid-long-ranges": cff(join(2) + words(3, 4)),
}

# ---- Bitmaps and calls

PLAIN, COMPRESSED, GRAY, PRINTED, ENCRYPTED, NO_FONTS = (pack("<H", n) for n in (0, 1, 0x18, 0x65, 0x1C01, 2))
DEPTHS = 1, 2, 4, 8, 16, 24, 32
SRC_COPY, SRC_AND, SRC_PAINT, SRC_INVERT, PAT_COPY, PAT_INVERT = 0, 1, 2, 3, 9, 11
COPY, XOR, AND = range(3)
BLACK, WHITE, RED = range(3)
PLACE = join(10, 20, 8, 8)


def picture(depth, size=8, masks=False):
    colors = join(*(join(4, pack("<I", mask)) for mask in (0xF800, 0x7E0, 0x1F))) if masks else b""
    if depth <= 8:
        colors = join(BLACK, WHITE, *[RED] * (2 if depth > 1 else 0))
    return join(size, size, DEPTHS.index(depth), masks, 0, 0, 0, colors, 0, 5, b"\x0F\x33\xA5\0\xFF")


BITMAPS = {
    **{f"{depth}-bit": join(COMPRESSED, SRC_COPY, PLACE, 0, 0, 8, 8, RED, picture(depth)) for depth in DEPTHS},
    "bit-fields-in-gray": join(GRAY, SRC_COPY, PLACE, 0, 0, 8, 8, RED, picture(16, masks=True)),
    "mask-from-a-part": join(PLAIN, SRC_AND, PLACE, 3, 2, 4, 4, RED, picture(1, 20)),
    "photograph": join(COMPRESSED, SRC_COPY, 0, 0, 100, 100, 0, 0, 100, 100, RED, picture(24, 100)),
}


(FILL_RECT, FILL, STROKE, STROKE_AND_FILL, LINE, STRETCH, BLIT, TEXT, CHANGE_BRUSH, CHANGE_PEN, CHANGE_PATH,
 CHANGE_CLIP, CHANGE_FONT, CHANGE_BITMAP, CHANGE_PAGE, CALL_FOR_JOB) = range(16)


def fill(mix=COPY): return join(FILL, 0, mix, 1, 0, 0)
def stretch(rop): return join(STRETCH, 0, rop, PLACE, 0, 1, 0)
def blit(rop, source=True): return join(BLIT, 0 if source else 12, rop, PLACE, 0, 0, 8, 8, 0, 0, 0)
def font(flags, name): return join(CHANGE_FONT, pack("<I", flags), 0, 0, 100, 0, 0, 0, bytes(4), name, 0, 0)
def bitmap(depth): return join(CHANGE_BITMAP, picture(depth))


def text(codes, halftone=False):
    positions = (join(9 * i, 50) for i in range(len(codes)))
    return join(TEXT, 0, codes, *positions, 0, 0, 200, 200, halftone, bytes(9))


SHAPES = join(FILL_RECT, 0, 1, 1, 2, 40, 60, 0, 0, fill(), STROKE, 0, COPY, 0, STROKE_AND_FILL, 0, COPY, 0, 0, 0,
              LINE, 0, 2, 0, 0, 9, 9, 0, 0, 0)
HATCH, PATTERN = join(CHANGE_BRUSH, RED, 2, 4), join(CHANGE_BRUSH, RED, 6, 0, picture(1))
DASHED_PEN = join(CHANGE_PEN, RED, 3, pack("<I", 0x11107), 2, 4, 2, 0)
CURVE = join(2, pack("<H", 0x10), 1, 0, 0, pack("<H", 0x84), 3, 9, 0, 9, 9, 0, 9)
REGION_CLIP, PATH_CLIP = join(CHANGE_CLIP, 1, 2, 0, 0, 50, 50, 60, 60, 90, 90), join(CHANGE_CLIP, 2, CURVE)
NEXT_PAGE, END_PAGE, START_JOB, END_JOB = (join(CALL_FOR_JOB, *call) for call in ([0], [2, 1], [3], [4]))
TRUETYPE, BOLD_ITALIC = 8, 0x600

CALLS = {
    "shapes-under-clips": join(PLAIN, SHAPES, REGION_CLIP, DASHED_PEN, CHANGE_PATH, CURVE, SHAPES, PATH_CLIP,
                               SHAPES),
    "hatches-and-patterns": join(COMPRESSED, HATCH, SHAPES, blit(PAT_COPY, False), NEXT_PAGE, PATTERN, SHAPES),
    "text": join(PLAIN, font(TRUETYPE | BOLD_ITALIC, "Seed"), text("ABC"), REGION_CLIP, text("AA", True), text(" "),
                 CHANGE_PATH, CURVE, font(TRUETYPE, "@Seed"), text("AB")),
    "text-without-fonts": join(NO_FONTS, font(TRUETYPE, "Seed"), text("A(\\"), text("A\u3042"), NEXT_PAGE, text("B")),
    "picture-through-a-mask": join(PLAIN, bitmap(24), stretch(SRC_INVERT), bitmap(1), stretch(SRC_AND), bitmap(24),
                                   stretch(SRC_INVERT), bitmap(1), blit(SRC_PAINT), bitmap(8), blit(SRC_AND)),
    "picture-through-a-path": join(GRAY, bitmap(24), stretch(SRC_INVERT), fill(AND), stretch(SRC_INVERT),
                                   blit(PAT_INVERT, False), fill(AND), blit(PAT_INVERT, False),
                                   fill(XOR), fill(AND), fill(XOR)),
    "out-of-order": join(PRINTED, END_PAGE, SHAPES, END_PAGE, END_JOB, SHAPES, START_JOB, SHAPES, NEXT_PAGE, SHAPES),
    "encrypted": join(ENCRYPTED, SHAPES, text("AB"), stretch(SRC_COPY)),
}

# ---- Headers, logs and texts


def header(language, document, texts, code_page=0, density=200, capabilities=b"\xB7"):
    records = join(pack("<I", 1 + language), density, bytes(5), 1, bytes(8), capabilities * 32)
    answers = join(0, 0, 200, 240, 0xC1, 0, 1, 0, 0, 7, 4, 0)
    return join(code_page, language, document, records, answers, 0, 0, pack("<H", 1 + language), *texts, 0)


PLAIN_TEXTS = "Writer - Report.xls", "DESK\\ada", "1, 3-5"
HOSTILE_TEXTS = 'a"\r\n@PJL RESET\r\n', "b; EXIT; \x1B%-12345X", '\\\u010A\u0122\u8868"'
HEADERS = {
    "pcl-xl": header(0, False, PLAIN_TEXTS),
    "pcl-on-a-plain-device": header(1, False, PLAIN_TEXTS, density=40, capabilities=b"\x08"),
    "pcl-with-hostile-texts": header(2, False, HOSTILE_TEXTS, capabilities=b"\xFF"),
    "vrse-in-japanese": header(3, False, HOSTILE_TEXTS, code_page=1),
    "pdf": header(4, True, PLAIN_TEXTS, density=10),
    "pdf-with-hostile-texts": header(4, True, HOSTILE_TEXTS, density=60),
}

HEADING = b"[Date, Job Name, Color Page Count, Monochrome Page Count]\r\n"
RECORDS = b"\r\n".join(b"%s 08:00:00, Report, Color = 1, Mono = 2" % day
                       for day in (b"2023/12/31", b"2024/05/15", b"2024/05/16", b"2024/06/15"))
LOGS = {
    "new": join(0, 0, 1, 2, 5, "Report"),
    "old-and-recent-records": join(0, 0, 3, 2, 5, "Report", HEADING, RECORDS),
    "name-with-a-line-end": join(1, 1, 1, 2, 5, "a\r\n" + "\u8868" * 50, HEADING),
}

STRINGS = ('// "A comment"\r\n[0009]\r\n915   "OK"\r\n 02624 "One text "\r\n  "in two pieces"\r\n\r\n'
           '[0011]\r\n7 "x"\r\n\r\n')
TEXTS = {"narrow": STRINGS.encode("ascii"), "wide": b"\xFF\xFE" + STRINGS.encode("utf-16-le")}

for target, seeds in dict(bitmap=BITMAPS, calls=CALLS, font=FONTS, header=HEADERS, log=LOGS, texts=TEXTS).items():
    (CORPUS / target).mkdir(parents=True, exist_ok=True)
    for name, content in seeds.items():
        (CORPUS / target / name).write_bytes(content)
