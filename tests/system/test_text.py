"""Text: where it stands, how it looks, and what a reader can extract."""
import struct

from harness import BLUE, OPENTYPE, RED, SANS, SERIF, SERIF_BOLD, WHITE, SystemTest, job, text

HALFTONE = 0xA803A9

# Of the letter H in DejaVu Sans, in thousandths of an em: the edges of its ink, its height and its advance.
H_LEFT, H_RIGHT, H_TOP, H_ADVANCE = 98, 654, 729, 752


def as_collection(font):
    """A collection that has the font as its only face."""
    header = struct.pack(">4sIII", b"ttcf", 0x10000, 1, 16)
    moved = bytearray(font)
    for entry in range(struct.unpack_from(">H", font, 4)[0]):
        place = 20 + 16 * entry
        struct.pack_into(">I", moved, place, struct.unpack_from(">I", font, place)[0] + len(header))
    return header + moved


class TextTest(SystemTest):
    def test_text_is_drawn_in_its_colour_at_its_place_and_can_be_extracted(self):
        document = self.save(job(text("HH", at=(1000, 2000), size=1000, color=BLUE)))
        page = document.render()
        self.assertNear(page.ink_box(), (1000 + H_LEFT, 2000 - H_TOP, 1000 + H_ADVANCE + H_RIGHT, 2000))
        self.assertColors(page, {(1150, 1500): BLUE, (1370, 1400): WHITE})
        self.assertEqual(document.text(), "HH")
        self.assertEqual(document.fonts(), [("DejaVuSans", True)])

    def test_a_long_line_does_not_drift(self):
        words = self.save(job(text("0" * 80 + " end", at=(100, 600), size=85))).words()
        self.assertNear(words["0" * 80], (100, 100 + 80 * 85 * 1303 / 2048), tolerance=2)

    def test_each_kind_of_font_file(self):
        sample = "Grüße (señor) \\ Привет"
        collection = self.write("faces.ttc", as_collection(SERIF.read_bytes()))
        for file, name in [(SERIF, "LiberationSerif"), (collection, "LiberationSerif"),
                           (OPENTYPE, "Cantarell-Regular")]:
            with self.subTest(file):
                document = self.save(job(text(sample, size=300, font="f"), fonts={"f": file}))
                self.assertEqual(document.text(), sample)
                self.assertEqual(document.fonts(), [(name, True)])
                self.assertGreater(document.render().ink(), 100_000)

    def test_files_of_one_family_are_fonts_of_their_own_and_sizes_are_not(self):
        document = self.save(job(text("one", font="regular"), text("two", (600, 900), font="bold"),
                                 text("three", (600, 1200), 200, "regular"),
                                 fonts={"regular": SERIF, "bold": SERIF_BOLD}))
        self.assertCountEqual(document.fonts(), [("LiberationSerif", True), ("LiberationSerif-Bold", True)])
        self.assertEqual(document.text().split(), ["one", "two", "three"])

    def test_without_embedding_only_latin_text_does_without_the_font(self):
        for sample, embedded in [("Café (50%)", False), ("Ωμέγα", True)]:
            with self.subTest(sample):
                document = self.save(job(text(sample), embedFonts=False))
                self.assertEqual(document.fonts(), [("DejaVuSans", embedded)])
                self.assertEqual(document.text(), sample)

    def test_a_character_beyond_the_first_plane_keeps_its_glyph(self):
        def ink(character, **keys):
            return self.draw(text(character, at=(1000, 2000), size=1000, **keys)).ink()

        for keys in [{}, {"vertical": True}]:
            with self.subTest(keys):
                # Mathematical sans-serif A has the shape of the plain letter, and a missing glyph is a box.
                self.assertAlmostEqual(ink("\U0001D5A0", **keys) / ink("A", **keys), 1, delta=0.02)


class StyleTest(SystemTest):
    def letters(self, **keys):
        return self.draw(text("HH", at=(2500, 2500), size=1000, **keys))

    def test_rotation_is_anticlockwise_about_the_origin(self):
        near, far, high = H_LEFT, H_ADVANCE + H_RIGHT, H_TOP
        half = 0.5 ** 0.5
        for angle, corners in [(900, (-high, -far, 0, -near)), (1800, (-far, 0, -near, high)),
                               (-900, (0, near, high, far)),
                               (450, ((near - high) * half, -(far + high) * half, far * half, -near * half))]:
            for keys in [{}, {"vertical": True}, {"mix": HALFTONE}]:
                with self.subTest(angle=angle, **keys):
                    page = self.letters(angle=angle, **keys)
                    self.assertNear(page.ink_box(), [2500 + offset for offset in corners], tolerance=15)

    def test_bold_is_simulated_unless_the_face_is_bold(self):
        for file, least, most in [(SERIF, 1.2, 1.9), (SERIF_BOLD, 1, 1)]:
            with self.subTest(file):
                plain, bold = (self.draw(text("HH", (500, 1500), 1000, "f", bold=bold), fonts={"f": file}).ink()
                               for bold in (False, True))
                self.assertTrue(least <= bold / plain <= most, bold / plain)

    def test_italic_leans_to_the_right(self):
        page = self.letters(italic=True)
        foot, head = page.ink_box(2490, 2500), page.ink_box(2500 - H_TOP, 2510 - H_TOP)
        self.assertNear([foot[0], head[0]], [2500 + H_LEFT, 2500 + H_LEFT + 0.29 * H_TOP])

    def test_a_vertical_face_is_drawn_as_outlines(self):
        for file in [SANS, OPENTYPE]:
            with self.subTest(file):
                def save(**keys):
                    return self.save(job(text("Sog 8", (500, 1500), 900, "f", color=RED, **keys), fonts={"f": file}))

                as_text = save().render()
                document = save(vertical=True)
                self.assertEqual(document.fonts(), [])
                self.assertNear(document.render().ink_box(), as_text.ink_box())
                self.assertAlmostEqual(document.render().ink() / as_text.ink(), 1, delta=0.1)

    def test_halftone_text_has_half_the_ink(self):
        solid, halftone = self.letters(), self.letters(mix=HALFTONE)
        self.assertNear(halftone.ink_box(), solid.ink_box())
        self.assertAlmostEqual(halftone.ink() / solid.ink(), 0.5, delta=0.15)

    def test_halftone_text_in_a_font_without_truetype_outlines_is_ordinary_text(self):
        self.assertEqual(self.save(job(text("Draft", font="f", mix=HALFTONE), fonts={"f": OPENTYPE})).text(), "Draft")
