"""Pages, versions, security, and the ways in which a document is delivered."""
import os
import re
import subprocess
from pathlib import Path

from document import tool
from harness import EMULATOR, ON_WINDOWS, PRINTHOST, SystemTest, job, rect, text

EXAMPLES = Path(__file__).resolve().parents[2] / "examples"
UEL = b"\x1b%-12345X"


def native(path):
    """A path as the module sees it: Wine shows the root of the file system as drive Z."""
    return "Z:" + str(path).replace("/", "\\") if ON_WINDOWS else str(path)


class PageTest(SystemTest):
    def test_mixed_page_sizes(self):
        mark = [rect(300, 400, 900, 700)]
        pages = [{}, {"paper": "A3"}, {"paper": "A4", "landscape": True}, {"paper": "A5"}, {"paper": "Legal"}, {}]
        document = self.save(job(paper="Letter", pages=[{"calls": mark, **page} for page in pages]))
        self.assertEqual(document.page_sizes(),
                         [(612, 792), (842, 1191), (842, 595), (420, 595), (612, 1008), (612, 792)])
        for number in (1, 2, 3):
            self.assertNear(document.render(number).ink_box(), (300, 400, 900, 700))

    def test_an_inch_is_an_inch_at_any_resolution(self):
        for dpi in [150, 300, 1200]:
            with self.subTest(dpi=dpi):
                document = self.save(job(rect(dpi, dpi, 7 * dpi, 11 * dpi), dpi=dpi))
                self.assertEqual(document.page_sizes(), [(595, 842)])
                self.assertNear(document.render().ink_box(), (600, 600, 4200, 6600))

    def test_page_trees_keep_every_page_in_order(self):
        for count in [1, 11, 101]:
            with self.subTest(count=count):
                labels = [f"Page {number}" for number in range(count)]
                document = self.save(job(pages=[{"calls": [text(label)]} for label in labels]))
                self.assertEqual(document.page_texts(), labels)

    def test_repeated_and_blank_pages(self):
        pages = [{"calls": [text("again")], "repeat": 3}, {"calls": []}, {"calls": [text("end")]}]
        self.assertEqual(self.save(job(pages=pages)).page_texts(), ["again", "again", "again", "", "end"])

    def test_levels_and_compression(self):
        for level, version in [(0, "1.4"), (17, "1.7")]:
            for compress in [True, False]:
                with self.subTest(level=level, compress=compress):
                    document = self.save(job(text("Hello"), pdfLevel=level, compress=compress, title="Übersicht 報告"))
                    self.assertEqual(document.info()["PDF version"], version)
                    self.assertEqual(document.info()["Title"], "Übersicht 報告")
                    self.assertEqual(b">Tj\n" in document.path.read_bytes(), not compress)
                    self.assertEqual(document.text(), "Hello")

    def test_the_example(self):
        result = self.printhost(EXAMPLES / "report.json", "--save", "report.pdf")
        self.assertEqual((result.returncode, result.stderr), (0, b""))
        document = self.document("report.pdf")
        self.assertIn(document.info()["Title"], document.text())
        for number in range(1, 4):
            self.assertIsNotNone(document.render(number).ink_box())


class SecurityTest(SystemTest):
    def test_each_level_opens_with_either_password_and_with_no_other(self):
        for level, method, bits in [(1, "RC4", 40), (2, "RC4", 128), (3, "AESv2", 128), (5, "AESv3", 256)]:
            with self.subTest(level=level):
                security = {"level": level, "user": "open", "owner": "admin"}
                document = self.save(job(text("Secret"), title="Plans", security=security), password="open")
                parameters = document.structure("encrypt")["parameters"]
                self.assertEqual([parameters[key] for key in ("method", "bits", "P")], [method, bits, 192])
                self.assertEqual((document.text(), document.info()["Title"]), ("Secret", "Plans"))
                self.assertTrue(self.document("saved.pdf", "admin").structure("encrypt")["ownerpasswordmatched"])
                self.assertEqual(subprocess.run(["qpdf", "--requires-password", document.path]).returncode, 0)

    def test_an_aes_256_password_outside_ascii_opens_the_document_in_every_reader(self):
        password = "pässwörd"
        document = self.save(job(text("Secret"), title="Pläne", security={"level": 5, "user": password}), password)
        self.assertEqual((document.text(), document.info()["Title"]), ("Secret", "Pläne"))
        title = tool("mutool", "show", "-p", password, document.path, "trailer/Info/Title").decode().strip()
        self.assertEqual(title, "<FEFF" + "Pläne".encode("utf-16-be").hex().upper() + ">")

    def saved_in_one_second(self, content, password):
        """Two documents of one job, from two runs of printhost that start together, and end within one second."""
        self.write("job.json", content)
        for _ in range(20):
            runs = [subprocess.Popen([*EMULATOR, PRINTHOST, "job.json", "--save", name], cwd=self.folder,
                                     stdin=subprocess.DEVNULL, stderr=subprocess.PIPE,
                                     env={**os.environ, "DODEZO_ROOT": self.machine / name})
                    for name in ("first.pdf", "second.pdf")]
            for run in runs:
                self.assertEqual((run.wait(), run.stderr.read()), (0, b""))
            documents = [self.document(name, password) for name in ("first.pdf", "second.pdf")]
            if documents[0].info()["CreationDate"] == documents[1].info()["CreationDate"]:
                return documents
        self.fail("no two runs ended within one second")

    def test_documents_of_one_second_share_neither_their_id_nor_their_key(self):
        id_entry = re.compile(rb"/ID\[<\w+><\w+>\]")
        for security in [None, {"level": 2, "user": "open", "owner": "admin"}, {"level": 3, "user": "open"}]:
            with self.subTest(security=security):
                password = security["user"] if security else ""
                content = job(text("Secret"), title="Plans", **({"security": security} if security else {}))
                documents = self.saved_in_one_second(content, password)
                files = [document.path.read_bytes() for document in documents]
                ids = [id_entry.findall(file) for file in files]
                self.assertEqual([len(found) for found in ids], [1, 1])
                self.assertNotEqual(*ids)
                if security:
                    self.assertNotEqual(*(id_entry.sub(b"", file) for file in files))
                    keys = [document.qpdf("--show-encryption", "--show-encryption-key") for document in documents]
                    self.assertNotEqual(*(re.search(rb"Encryption key = (\w+)", shown)[1] for shown in keys))
                    self.assertEqual([document.text() for document in documents], ["Secret", "Secret"])

    def test_without_an_owner_password_everything_is_permitted(self):
        document = self.save(job(text("Secret"), security={"level": 3, "user": "café"}), password="café")
        self.assertEqual(document.structure("encrypt")["parameters"]["P"], -4)


class DeliveryTest(SystemTest):
    def test_a_job_is_saved_and_printed_at_once(self):
        self.play(job(text("Twice")), "--save", "saved.pdf", "--print", "job.prn")
        document, stream = self.document("saved.pdf"), (self.folder / "job.prn").read_bytes()
        self.assertEqual(document.text(), "Twice")
        self.assertTrue(stream.startswith(UEL) and stream.endswith(UEL))
        self.assertIn(b"@PJL ENTER LANGUAGE=PDF \r\n" + document.path.read_bytes() + UEL, stream)

    def test_the_keys_of_a_job_reach_its_header(self):
        paper_size = {"record": "devmode", "offset": 78, "u16": 13}
        for keys, lines in [
            ({}, ["RESOLUTION=600", "COPIES=1", "PAPER=A4", "DUPLEX=OFF"]),
            ({"dpi": 300, "copies": 4, "paper": "Legal"}, ["RESOLUTION=300", "COPIES=4", "PAPER=LEGAL"]),
            ({"duplex": "long"}, ["DUPLEX=ON", "BINDING=LONGEDGE"]),
            ({"duplex": "short"}, ["DUPLEX=ON", "BINDING=SHORTEDGE"]),
            ({"pages": [{"calls": [], "paper": "A3"}]}, ["PAPER=A3"]),
            ({"pages": [{"calls": [], "paper": "A3"}], "fields": [paper_size]}, ["PAPER=B5"]),
            ({"copies": 4, "fields": [{"record": "main", "offset": 436, "u8": 9}]}, ["COPIES=9"]),
            ({"duplex": "long", "fields": [{"record": "model", "offset": 190, "bits": 1 << 26}]},
             ["DUPLEX=ON", "MTANDEM=OFF"]),
        ]:
            with self.subTest(keys):
                header = self.print(job(**keys)).partition(b"%PDF")[0].decode()
                self.assertLessEqual(set(lines), set(re.findall(r"@PJL SET (\S+)", header)))

    def test_text_fields_are_written_with_their_terminator(self):
        fields = [{"record": "module", "offset": 454, "text": "op"},
                  {"record": "module", "offset": 1396, "wide": "é.pdf"}]
        self.play(job(security={"level": 2, "user": "open"}, fields=fields), "--save", "overruled.pdf")
        self.assertTrue(self.document("é.pdf", "op").structure("encrypt")["userpasswordmatched"])

    def test_automatic_names(self):
        for number, (keys, stamp, name) in enumerate([
            ({}, False, r"QvPdf"), ({"title": "Microsoft Word - Report.final.docx"}, False, r"Report\.final"),
            ({"title": "../a:b?.txt"}, False, r"\.\._a_b_"), ({"title": "報告"}, True, r"報告_\d{6}_\d{9}"),
        ]):
            with self.subTest(name):
                folder = self.folder / f"out{number}"
                folder.mkdir()
                self.play(job(autoName={"folder": folder.name, "stamp": stamp}, **keys))
                [saved] = folder.iterdir()
                self.assertRegex(saved.name, rf"\A{name}\.pdf\Z")
                self.assertEqual(self.document(saved).info()["Pages"], "1")

    def test_an_automatic_name_with_a_stamp_fits_a_long_folder(self):
        for letter, keys in [("f", {}), ("g", {"title": "Plan.docx"})]:
            with self.subTest(**keys):
                folder = self.folder / (letter * (238 - len(native(self.folder))))
                folder.mkdir()
                self.assertEqual(len(native(folder)), 239)  # printhost adds a separator
                self.play(job(autoName={"folder": native(folder), "stamp": True}, **keys))
                [saved] = folder.iterdir()
                self.assertLessEqual(len(native(saved)), 259)
                self.assertRegex(saved.name, r"\AQvPdf_\d{6}_\d\d\.pdf\Z")
                self.assertEqual(self.document(saved).info()["Pages"], "1")
