"""Lines, rectangles, paths, pens, brushes and clips."""
from bmp import bmp
from harness import BLACK, BLUE, GREEN, RED, WHITE, YELLOW, SystemTest, box, call, job, rect, text

FRAME = box(500, 500, 1500, 1500) + " " + box(800, 800, 1200, 1200)


class ShapeTest(SystemTest):
    def test_rectangles_of_one_call_land_where_they_are_put(self):
        page = self.draw(call("rect", rects=[[600, 600, 1200, 900], [2000, 3000, 2400, 3500]], brush="#3366cc"))
        self.assertNear(page.ink_box(), (600, 600, 2400, 3500))
        self.assertColors(page, {(900, 750): "#3366cc", (2200, 3200): "#3366cc", (1500, 2000): WHITE}, tolerance=1)

    def test_a_line_joins_its_points_and_takes_no_dashes_from_the_pen_before(self):
        page = self.draw(call("stroke", path="M 500 300 L 2000 300", pen={"width": 20, "style": 1}),
                         call("line", points=[[500, 1002], [2000, 1002], [2000, 1500]], color=RED))
        self.assertNear(page.ink_box(top=500), (500, 1000, 2000, 1500))
        self.assertEqual(page.colors(510, 1000, 1990, 1005).keys(), {RED})

    def test_fill_rules(self):
        for op, keys in [("fill", {}), ("fillStroke", {"pen": {}})]:
            for rule, middle in [("nonzero", RED), ("evenodd", WHITE)]:
                with self.subTest(op=op, rule=rule):
                    page = self.draw(call(op, path=FRAME, brush=RED, rule=rule, **keys))
                    self.assertColors(page, {(600, 600): RED, (1000, 1000): middle})

    def test_a_curve_bends_three_quarters_of_the_way_to_its_control_points(self):
        page = self.draw(call("fill", path="M 1000 2000 C 1000 1000 2000 1000 2000 2000 Z", brush=BLACK))
        self.assertNear(page.ink_box(), (1000, 1250, 2000, 2000))

    def test_fill_and_stroke_each_have_their_colour(self):
        page = self.draw(call("fillStroke", path=box(500, 500, 1500, 1500), brush=YELLOW,
                              pen={"color": BLUE, "width": 100}))
        self.assertNear(page.ink_box(), (450, 450, 1550, 1550))
        self.assertColors(page, {(1000, 1000): YELLOW, (530, 1000): BLUE})

    def test_null_pens_and_the_mix_that_does_nothing_leave_no_mark(self):
        path = box(500, 500, 1500, 1500)
        page = self.draw(call("stroke", path=path, pen={"width": 50, "style": 5}),
                         call("stroke", path=path, pen={"width": 50}, mix=11),
                         call("fill", path=path, brush=RED, mix=11))
        self.assertIsNone(page.ink_box())

    def test_caps_and_joins(self):
        # Of each: a point straight beyond the end or the corner, and one out at the corner of a square around it.
        for name, style, near, far in [("round", 0, BLACK, WHITE), ("square, miter", 0x2100, BLACK, BLACK),
                                       ("flat, bevel", 0x1200, WHITE, WHITE)]:
            with self.subTest(name):
                page = self.draw(call("stroke", path="M 1000 1000 L 2000 1000 L 2000 2000",
                                      pen={"width": 400, "style": style}))
                self.assertColors(page, {(850, 1000): near, (820, 820): far, (2120, 880): near, (2180, 820): far})

    def test_dashes(self):
        flat, geometric = 0x200, 0x10000
        for style, dashes, inked in [(0, [], 1), (1, [], 75 / 125), (2, [], 10 / 60), (7, [1, 3], 1 / 4),
                                     (7 | geometric, [150, 50], 3 / 4), (7, [0, 0], 1)]:
            with self.subTest(style=style, dashes=dashes):
                page = self.draw(call("stroke", path="M 500 1000 L 3500 1000",
                                      pen={"width": 100, "style": flat | style, "dashes": dashes}))
                self.assertAlmostEqual(page.ink() / (3000 * 100), inked, delta=0.09)


class BrushTest(SystemTest):
    def test_the_six_hatches_differ_and_keep_to_their_shape(self):
        pictures = set()
        for hatch in range(6):
            with self.subTest(hatch=hatch):
                page = self.draw(call("fill", path=box(500, 500, 1500, 1500), brush={"hatch": hatch, "color": RED}))
                self.assertNear(page.ink_box(), (500, 500, 1500, 1500), tolerance=50)
                seen = page.colors(600, 600, 1400, 1400)
                self.assertTrue(all(color.startswith("#ff") for color in seen), seen)
                self.assertGreater(seen[WHITE], seen.total() / 4)
                pictures.add(tuple(page.rows))
        self.assertEqual(len(pictures), 6)

    def test_a_pattern_tiles_each_kind_of_shape_with_its_own_colours(self):
        bitmaps = self.bitmaps(tile=bmp([[RED, BLUE], [BLUE, RED]], 4, cell_size=20))
        brush = {"pattern": "tile"}
        for shape in [call("fill", path=FRAME, brush=brush), rect(500, 500, 1500, 1500, brush),
                      call("fillStroke", path=FRAME, brush=brush, pen={})]:
            with self.subTest(shape["op"]):
                page = self.draw(rect(0, 0, 10, 10, GREEN), shape, bitmaps=bitmaps)
                seen = page.colors(520, 520, 1480, 1480)
                self.assertNear([seen[RED] / seen.total(), seen[BLUE] / seen.total()], [0.5, 0.5], tolerance=0.1)

    def test_a_pattern_stands_upright_whatever_its_depth(self):
        steps = [[BLACK, BLACK], [BLACK, WHITE], [WHITE, WHITE]]
        for depth in 1, 8, 24:
            with self.subTest(depth):
                bitmaps = self.bitmaps(tile=bmp(steps, depth, cell_size=40))  # a cell is 120 dots high
                page = self.draw(rect(500, 500, 1500, 1500, {"pattern": "tile"}), bitmaps=bitmaps)
                dark = "".join(str(sum(page.color(x, y)[0] < 128 for x in (780, 900))) for y in range(540, 1400, 120))
                self.assertIn("210210", dark)

    def test_a_brush_paints_alike_however_often_it_is_used(self):
        bitmaps = self.bitmaps(tile=bmp([["#2040c0", WHITE]], 1, cell_size=20))
        calls = [call("blit", to=[500, 500, 1000, 1000], rop="0xF00021", brush={"pattern": "tile"})]
        document = self.save(job(pages=[{"calls": calls, "repeat": 2}], bitmaps=bitmaps))
        self.assertIsNotNone(document.render(1).ink_box())
        self.assertTrue(document.render(1).rows == document.render(2).rows)


class ClipTest(SystemTest):
    def test_every_call_is_clipped(self):
        bitmaps = self.bitmaps(ink=bmp([[BLACK]], 8))
        whole, wide = box(0, 0, 3000, 3000), {"width": 3000}
        for drawing in [rect(0, 0, 3000, 3000), text("\u2588", at=(0, 2500), size=3000),
                        call("fill", path=whole, brush=BLACK), call("stroke", path=whole, pen=wide),
                        call("fillStroke", path=whole, brush=BLACK, pen=wide),
                        call("line", points=[[0, 0], [3000, 3000]], color=BLACK),
                        call("stretch", bitmap="ink", to=[0, 0, 3000, 3000]),
                        call("blit", to=[0, 0, 3000, 3000], rop="0x000042")]:
            with self.subTest(drawing["op"]):
                page = self.draw({**drawing, "clip": {"rects": [[500, 500, 1000, 1000]]}}, bitmaps=bitmaps)
                self.assertNear(page.ink_box(), (500, 500, 1000, 1000))

    def test_regions_and_paths(self):
        page = self.draw(rect(0, 0, 4000, 2000, RED, clip={"path": FRAME}),
                         rect(0, 0, 4000, 2000, BLUE, clip={"rects": [[2000, 500, 2500, 900], [3000, 500, 3500, 900]]}))
        self.assertColors(page, {(600, 600): RED, (1000, 1000): WHITE, (400, 400): WHITE,
                                 (2200, 700): BLUE, (2700, 700): WHITE, (3200, 700): BLUE})

    def test_an_empty_region_hides_everything_but_only_for_its_call(self):
        page = self.draw(rect(0, 0, 3000, 3000, RED, clip={"rects": []}), rect(1000, 1000, 1500, 1500, RED))
        self.assertNear(page.ink_box(), (1000, 1000, 1500, 1500))
        self.assertColors(page, {(1200, 1200): RED})
