"""The command line, and jobs that are bad, absurd or cannot be delivered."""
import os
import random
import shutil

from bmp import bmp, patched
from harness import BLACK, MODULE, ON_WINDOWS, RED, SANS, SERIF, SystemTest, call, job, rect, text

LARGEST, SMALLEST = 2 ** 31 - 1, -2 ** 31


class CommandLineTest(SystemTest):
    def test_bad_usage(self):
        self.write("job.json", job())
        for arguments, named in [
            ([], "usage"), (["job.json"], "job.json"), (["job.json", "--save"], "--save"),
            (["job.json", "--save", ""], "--save"), (["job.json", "--save", "a.pdf", "--fast"], "--fast"),
            (["job.json", "--save", "a" * 260], "too long"), (["job.json", "--dialog"], "--dialog"),
            (["job.json", "--save", "a.pdf", "--language", "7"], "--language"),
            (["--dialog", "--language", "German"], "--language"), (["none.json", "--print", "-"], "none.json"),
            (["job.json", "--save", "a.pdf", "--module", "job.json"], "cannot be loaded"),
        ]:
            with self.subTest(arguments):
                self.assertFails(self.printhost(*arguments), 2, named)
        self.assertEqual(os.listdir(self.folder), ["job.json"])

    def test_paths_start_at_the_job_file_and_may_hold_any_character(self):
        self.write("ジョブ 1/písmo.ttf", SERIF.read_bytes())
        self.write("ジョブ 1/образ.bmp", bmp([[RED]], 8))
        self.write("ジョブ 1/työ.json", job(text("Hello"), call("stretch", bitmap="b", to=[0, 0, 100, 100]),
                                          fonts={"sans": "písmo.ttf"}, bitmaps={"b": "образ.bmp"}))
        shutil.copy(MODULE, self.folder / "μονάδα.lib")
        result = self.printhost("ジョブ 1/työ.json", "--save", "報告 😀.pdf", "--module", "μονάδα.lib")
        self.assertEqual((result.returncode, result.stdout, result.stderr), (0, b"", b""))
        self.assertEqual(self.document("報告 😀.pdf").text(), "Hello")

    if not ON_WINDOWS:  # there it would wait for a person
        def test_the_dialog_needs_windows(self):
            self.assertFails(self.printhost("--dialog", "--language", "0x0407"), 1, "cannot be shown")

    def test_output_that_cannot_be_written(self):
        self.write("job.json", job(text("Hello")))
        for option, target in [("--save", "missing/a.pdf"), ("--print", "missing/a.prn"), ("--print", "/dev/full")]:
            with self.subTest(target):
                self.assertFails(self.printhost("job.json", option, target), 1, "job.json", target)

        reader, writer = os.pipe()
        os.close(reader)
        with self.subTest("a closed pipe"), os.fdopen(writer) as pipe:
            self.assertFails(self.printhost("job.json", "--print", "-", stdout=pipe), 1, "job.json")


class BadJobTest(SystemTest):
    def assertRefused(self, content, *pieces):
        result = self.printhost(self.write("job.json", content), "--save", "a.pdf", "--print", "a.prn")
        self.assertFails(result, 2, "job.json: ", *pieces)
        self.assertEqual(list(self.folder.glob("a.*")), [])

    def test_files_that_are_no_job(self):
        for content in [b"", b'{"pages": [', b'{"title": "\xff"}', b'{"dpi": 1e999}', b"[" * 100_000 + b"]" * 100_000]:
            with self.subTest(content[:20]):
                self.assertRefused(content)

    def test_the_key_at_fault_is_named(self):
        def field(**keys):
            return job(fields=[{"record": "devmode", "offset": 0, **keys}])

        for content, key in [
            ({}, "pages: is missing"), (job(colour=True), "colour: unknown key"), (job(**{"a\nb": 1}), "a?b"),
            (job(title=7), "title"), (job(dpi=0), "dpi"), (job(paper="B7"), "paper"), (job(pdfLevel=14), "pdfLevel"),
            (job(compress=1), "compress"), (job(copies=70000), "copies"), (job(duplex="on"), "duplex"),
            (job(security={"level": 4}), "security.level"), (job(security={"user": "x" * 32}), "security.user"),
            (job(security={"owner": "秘密"}), "security.owner"), (job(autoName={}), "autoName.folder"),
            (field(record="other", u8=1), "fields[0].record"), (field(u8=256), "fields[0].u8"),
            (field(), "fields[0]"), (field(u8=1, u16=1), "fields[0]"),
            (field(offset=217, u32=1), "fields[0].offset"), (field(offset=218, text="ab"), "fields[0].offset"),
            (job(fonts={"f": "none.ttf"}), "fonts.f: none.ttf"), (job(fonts={"f": "job.json"}), "fonts.f"),
            (job(pages=[{"calls": []}, {"calls": [], "repeat": -1}]), "pages[1].repeat"),
            (job(rect(0, 0, 1, 1), call("circle")), "pages[0].calls[1].op"),
            (job(text("a", font="serif")), "calls[0].font"), (job(text("a", at=[1.5, 2])), "at[0]"),
            (job(text("a", at=[1, LARGEST + 1])), "at[1]"), (job(text("a", pen={})), "pen: unknown key"),
            (job(rect(0, 0, 1, 1, "red")), "brush"), (job(rect(0, 0, 1, 1, {"hatch": 6})), "brush.hatch"),
            (job(rect(0, 0, 1, 1, {"pattern": "none"})), "brush.pattern"), (job(rect(0, 0, 1, 1, clip={})), "clip"),
            (job(call("stroke", path="M 0 0", pen={"size": 1})), "pen.size"),
            (job(call("blit", to=[0, 0, 1])), "to"), (job(call("blit", to=[0, 0, 1, 1], rop="copy")), "rop"),
            *((job(call("fill", path=path, brush=BLACK)), "path") for path in ["L 1 1", "M 1", "M 1 1 Q", "M 0.5 1"]),
        ]:
            with self.subTest(key):
                self.assertRefused(content, key)

    def test_bad_bitmaps(self):
        good = bmp([[RED, BLACK]], 8)
        for name, content in {
            "no signature": b"GIF" + good, "cut header": good[:30], "cut pixels": good[:-1],
            "pixels elsewhere": patched(good, 10, "<I", 2 ** 32 - 1),
            "long header": patched(good, 14, "<I", 2 ** 32 - 1),
            "no width": patched(good, 18, "<i", 0), "huge": patched(good, 22, "<i", 2 ** 29),
            "top-down": patched(good, 22, "<i", -1), "depth": patched(good, 28, "<H", 7),
            "compressed": patched(good, 30, "<I", 1),
        }.items():
            with self.subTest(name):
                self.assertRefused(job(bitmaps=self.bitmaps(logo=content)), "bitmaps.logo: logo.bmp")


class HostileJobTest(SystemTest):
    def test_absurd_sizes_still_give_a_sound_document(self):
        bitmaps = self.bitmaps(deep=bmp([[RED, BLACK]]), flat=bmp([[RED, BLACK]], 1))
        calls = []
        for a, b in [(0, 0), (LARGEST, LARGEST), (SMALLEST, LARGEST), (LARGEST, SMALLEST), (1, -1)]:
            path = f"M {a} {b} C {b} {a} {a} {a} {b} {b} Z"
            calls += [rect(a, a, b, b, clip={"rects": [[b, b, a, a]]}), call("line", points=[[a, b], [b, a]]),
                      call("fillStroke", path=path, brush={"hatch": 2},
                           pen={"width": LARGEST, "style": 7, "dashes": [LARGEST]}),
                      *(text("Wo", (a, b), b, angle=a, bold=True, italic=True, **keys)
                        for keys in [{}, {"vertical": True}, {"mix": 0xA803A9}]),
                      *(call(op, bitmap=name, to=[a, a, b, b]) for op in ["stretch", "blit"] for name in bitmaps),
                      call("blit", bitmap="flat", to=[0, 0, a, b], rop="0x8800C6", **{"from": [b, b]})]
        calls += [text(""), call("line", points=[]), call("rect", rects=[], brush=RED),
                  call("fill", path="", brush=RED)]
        self.assertEqual(self.save(job(*calls, bitmaps=bitmaps)).info()["Pages"], "1")

    def test_a_damaged_font_is_printed_or_refused(self):
        font = SANS.read_bytes()
        for seed in range(12):
            with self.subTest(seed=seed):
                chance = random.Random(seed)
                damaged = bytearray(font[:len(font) - chance.choice([0, 0, 100_000])])
                for place in [chance.randrange(400), *(chance.randrange(len(damaged)) for _ in range(3000))]:
                    damaged[place] = chance.randrange(256)
                sample = "The quick Ångström ﬁx \U0001D5A0"
                self.write("job.json", job(text(sample), text(sample, vertical=True), text(sample, mix=0xA803A9),
                                           fonts={"sans": self.write("damaged.ttf", bytes(damaged))}))
                result = self.printhost("job.json", "--save", "a.pdf")
                if result.returncode == 0:
                    self.document("a.pdf")
                else:
                    self.assertFails(result, 2, "fonts.sans")
