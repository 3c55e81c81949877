"""Bitmaps of every depth, and the sequences of raster operations that applications draw transparency with."""
from bmp import RGB888, bmp
from harness import BLACK, BLUE, GREEN, RED, WHITE, YELLOW, SystemTest, box, call, rect, text

SRCAND, SRCINVERT, SRCPAINT = "0x8800C6", "0x660046", "0xEE0086"
PATCOPY, PATINVERT, PATAND = "0xF00021", "0x5A0049", "0xA000C9"
BRUSH_WHERE_ZERO, BRUSH_WHERE_ONE, WHITENESS = "0xB8074A", "0xE20746", "0xFF0062"
XOR, AND = 7, 9

QUARTERS = [[RED, GREEN], [BLUE, YELLOW]]
CORNER = [[BLACK, WHITE], [WHITE, WHITE]]
AREA = [1000, 1000, 400, 400]
CORNER_PATH = box(1000, 1000, 1200, 1200)
GRAY = "#808080"


def quarters(cells):
    """The middles of the four quarters of AREA, with the colours that they are to have."""
    return {(1100 + 200 * x, 1100 + 200 * y): color for y, row in enumerate(cells) for x, color in enumerate(row)}


def corner_on_gray(color):
    return quarters([[color, GRAY], [GRAY, GRAY]])


def stretch(bitmap, rop="0xCC0020", **keys):
    return call("stretch", bitmap=bitmap, to=AREA, rop=rop, **keys)


def blit(rop, **keys):
    return call("blit", to=AREA, rop=rop, **keys)


class PictureTest(SystemTest):
    def test_every_depth_and_kind_of_file(self):
        two_colors = [[RED, BLUE], [BLUE, BLUE]]
        for depth, options in [(1, {}), (4, {}), (8, {}), (16, {}), (24, {}), (32, {}),
                               (8, {"header_size": 108}), (24, {"header_size": 124}), (8, {"image_size": 0}),
                               (16, {"masks": (0xF800, 0x07E0, 0x001F)}), (32, {"masks": RGB888, "header_size": 124}),
                               (32, {"masks": RGB888[::-1]})]:
            with self.subTest(depth=depth, **options):
                cells = two_colors if depth == 1 else QUARTERS
                bitmaps = self.bitmaps(picture=bmp(cells, depth, cell_size=33, **options))
                page = self.draw(stretch("picture"), bitmaps=bitmaps)
                self.assertNear(page.ink_box(), (1000, 1000, 1400, 1400))
                self.assertColors(page, quarters(cells))

    def test_a_negative_size_mirrors(self):
        page = self.draw(call("stretch", bitmap="picture", to=[1400, 1000, -400, 400]),
                         bitmaps=self.bitmaps(picture=bmp(QUARTERS, 8, cell_size=8)))
        self.assertColors(page, quarters([[GREEN, RED], [YELLOW, BLUE]]))

    def test_a_blit_copies_the_part_that_it_names(self):
        for depth in [4, 24]:
            bitmaps = self.bitmaps(picture=bmp(QUARTERS, depth, cell_size=200))
            for start, color in [([0, 0], RED), ([200, 0], GREEN), ([0, 200], BLUE), ([200, 200], YELLOW)]:
                with self.subTest(depth=depth, start=start):
                    page = self.draw(call("blit", bitmap="picture", to=[1000, 1000, 200, 200], **{"from": start}),
                                     bitmaps=bitmaps)
                    self.assertNear(page.ink_box(), (1000, 1000, 1200, 1200))
                    self.assertColors(page, {(1030, 1030): color, (1170, 1170): color})

    def test_monochrome_turns_everything_gray(self):
        bitmaps = self.bitmaps(**{f"d{depth}": bmp(QUARTERS, depth, cell_size=16) for depth in (4, 8, 16, 24, 32)})
        for name in bitmaps:
            with self.subTest(name):
                page = self.draw(stretch(name), rect(500, 500, 700, 700, RED), text("H", (800, 700), color=BLUE),
                                 call("fill", path=box(500, 800, 900, 1200), brush={"hatch": 4, "color": GREEN}),
                                 call("stroke", path="M 500 1300 L 900 1300", pen={"color": RED, "width": 20}),
                                 bitmaps=bitmaps, monochrome=True)
                self.assertColors(page, {(600, 600): "#4d4d4d",
                                         **quarters([["#4d4d4d", "#969696"], ["#1c1c1c", "#e3e3e3"]])}, tolerance=2)
                for color in page.colors(450, 450, 1450, 1450):
                    self.assertRegex(color, r"#(..)\1\1")


class SequenceTest(SystemTest):
    def on_gray(self, *calls, **keys):
        bitmaps = self.bitmaps(picture=bmp(QUARTERS, 24, cell_size=200), mask=bmp(CORNER, 1, cell_size=200),
                               white_first=bmp(CORNER, 1, cell_size=200, palette=[WHITE, BLACK]),
                               deep_mask=bmp(CORNER, 8, cell_size=200),
                               other_mask=bmp([[WHITE, WHITE], [WHITE, BLACK]], 1, cell_size=200),
                               stripes=bmp([[BLACK, WHITE]], 1, cell_size=10))
        page = self.draw(rect(500, 500, 2000, 2000, GRAY), *calls, rect(2500, 500, 3000, 1000, BLUE),
                         bitmaps=bitmaps, **keys)
        self.assertColors(page, {(2700, 700): BLUE})  # no clip and no alpha outlives its sequence
        return page

    def test_sequences_that_paint_one_corner(self):
        whole = box(1000, 1000, 1400, 1400)
        clip_to_corner = call("fill", path=CORNER_PATH, brush=BLACK, mix=AND)
        invert_picture, invert_brush = blit(SRCINVERT, bitmap="picture"), blit(PATINVERT, brush=RED)
        for name, calls in {
            "stretch AND, OR": [stretch("white_first", SRCAND), stretch("picture", SRCPAINT)],
            "stretch AND of 8 bits, OR": [stretch("deep_mask", SRCAND), stretch("picture", SRCPAINT)],
            "brush XOR, path AND, brush XOR": [invert_brush, clip_to_corner, invert_brush],
            "path XOR, AND, XOR": [call("fill", path=whole, brush=RED, mix=XOR), clip_to_corner,
                                   call("fill", path=whole, brush=RED, mix=XOR)],
            "path AND, blit XOR": [clip_to_corner, invert_picture],
            "brush where the bits are 1": [stretch("white_first", BRUSH_WHERE_ONE, brush=RED)],
            "brush where the bits are 0": [blit(BRUSH_WHERE_ZERO, bitmap="mask", brush=RED)],
        }.items():
            with self.subTest(name):
                self.assertColors(self.on_gray(*calls), corner_on_gray(RED))

    def test_a_mask_lets_through_where_it_is_black_whatever_its_palette(self):
        invert_picture, invert_brush = blit(SRCINVERT, bitmap="picture"), blit(PATINVERT, brush=RED)
        for mask in ["mask", "white_first"]:
            for name, calls in {
                "stretch XOR, AND, XOR": [stretch("picture", SRCINVERT), stretch(mask, SRCAND),
                                          stretch("picture", SRCINVERT)],
                "blit XOR, AND, XOR": [invert_picture, blit(SRCAND, bitmap=mask), invert_picture],
                "brush XOR, blit AND, brush XOR": [invert_brush, blit(SRCAND, bitmap=mask), invert_brush],
            }.items():
                with self.subTest(name, mask=mask):
                    self.assertColors(self.on_gray(*calls), corner_on_gray(RED))

    def test_a_lone_and_paints_only_the_black(self):
        self.assertColors(self.on_gray(stretch("mask", SRCAND)), corner_on_gray(BLACK))

    def test_one_picture_through_two_masks(self):
        invert = stretch("picture", SRCINVERT)
        page = self.on_gray(invert, stretch("mask", SRCAND), invert, invert, stretch("other_mask", SRCAND), invert)
        self.assertColors(page, quarters([[RED, GRAY], [GRAY, YELLOW]]))

    def test_a_picture_through_a_pattern_is_faint_where_the_pdf_level_allows(self):
        invert = stretch("picture", SRCINVERT)
        for level, color in [(17, "#996666"), (0, RED)]:
            with self.subTest(level=level):
                page = self.on_gray(invert, blit(PATAND, brush={"pattern": "stripes"}), invert, pdfLevel=level)
                self.assertColors(page, {(1100, 1100): color})

    def test_a_colour_through_a_pattern_inside_a_path(self):
        invert = blit(PATINVERT, brush=RED)
        page = self.on_gray(invert, call("fill", path=CORNER_PATH, brush={"pattern": "stripes"}, mix=AND), invert)
        self.assertCountEqual([color for color, _ in page.colors(1010, 1010, 1190, 1190).most_common(2)], [RED, GRAY])
        self.assertEqual(page.colors(1210, 1000, 1400, 1400).keys(), {GRAY})

    def test_blits_without_a_bitmap(self):
        for drawing, color in [(blit(PATCOPY, brush=GREEN), GREEN), (blit(WHITENESS), WHITE),
                               (blit(PATINVERT, brush=GREEN), GRAY)]:
            with self.subTest(drawing["rop"]):
                self.assertColors(self.on_gray(drawing), {(1200, 1200): color, (1450, 1200): GRAY})
