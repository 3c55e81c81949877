"""Printed jobs, read as a printer reads them. Settings are given by offset, as a driver core stores them."""
import re

from harness import RED, SystemTest, job, rect, text

EXIT = b"\x1b%-12345X"
FILE_SIZE = re.compile(rb"@PJL SET LPARM:PDF KFILESIZE=(\d+)\r\n")
ENTER_PDF = b"@PJL ENTER LANGUAGE=PDF \r\n"


def field(record, offset, **value):
    return {"record": record, "offset": offset, **value}


PLAIN_NAME = field("main", 938, u8=1)
MODULE_COLLATES = [field("module", 8, bits=1 << 12), field("main", 16, bits=1 << 7)]
PRIVATE_PRINT = [field("model", 206, bits=1), field("module", 8, bits=1 << 1), field("main", 240, u32=1 << 20 | 3)]
COUNTS_PAGES = field("model", 206, bits=1 << 22)


class PrintingTest(SystemTest):
    def take_apart(self, stream, password=""):
        """Each repetition's header, document and footer. The document ends where its header says."""
        while stream:
            header, _, rest = stream.partition(ENTER_PDF)
            size = int(FILE_SIZE.search(header)[1])
            end = rest.index(EXIT, rest.index(b"@PJL EOJ", size)) + len(EXIT)
            yield header, self.document(self.write("cut.pdf", rest[:size]), password), rest[size:end]
            stream = rest[end:]

    def test_every_repetition_is_a_whole_job(self):
        stream = self.print(job(text("Three times"), title="Größe", copies=3, duplex="long", paper="Legal",
                                fields=[PLAIN_NAME, *MODULE_COLLATES]))
        repetitions = 0
        for header, document, footer in self.take_apart(stream):
            repetitions += 1
            self.assertEqual(FILE_SIZE.sub(b"<size>", header),
                             EXIT + '@PJL JOB NAME="Größe"\r\n'.encode() + b"<size>"
                             b"@PJL SET RESOLUTION=600\r\n"
                             b"@PJL SET BITSPERPIXEL=2 \r\n"
                             b"@PJL SET QTY=1\r\n"
                             b"@PJL SET MEDIATYPE=AUTO\n"
                             b"@PJL SET PAPER=LEGAL\r\n"
                             b"@PJL SET DUPLEX=ON \r\n"
                             b"@PJL SET BINDING=LONGEDGE \r\n"
                             b"@PJL SET KGLOSS=LOW \r\n"
                             b"@PJL SET ECONOMODE=OFF \r\n")
            self.assertIn("Three times", document.text())
            self.assertEqual(footer, EXIT + '@PJL EOJ NAME="Größe"\r\n@PJL RDYMSG DISPLAY=""\r\n'.encode() + EXIT)
        self.assertEqual(repetitions, 3)

    def test_the_device_gets_the_password_of_a_document_that_is_saved_too(self):
        content = job(text("Sealed"), security={"level": 5, "user": "open"})
        stream = self.play(content, "--save", "saved.pdf", "--print", "-")
        [(header, document, _)] = self.take_apart(stream, "open")
        self.assertRegex(header, rb"KPASSWORD=[0-9A-F]{8}\r\n")
        self.assertIn("Sealed", document.text())

    def test_the_password_line_carries_the_bytes_that_open_the_document(self):
        def printed(level, password):
            """The encoded bytes of the password line, and the document, which qpdf has opened with the password."""
            content = job(text("Sealed"), security={"level": level, "user": password})
            stream = self.play(content, "--save", "saved.pdf", "--print", "-")
            [(header, document, _)] = self.take_apart(stream, password)
            return bytes.fromhex(re.search(rb"KPASSWORD=([0-9A-F]*)\r\n", header)[1].decode()), document

        # The encoding is a fixed key stream, which a known password gives away.
        known = b"0123456789"
        key_stream = bytes(a ^ b for a, b in zip(printed(5, known.decode())[0], known, strict=True))
        password = "pässwörd"
        for level, sent in [(5, password.encode()), (3, password.encode("cp1252"))]:
            with self.subTest(level=level):
                encoded, document = printed(level, password)
                self.assertEqual(bytes(a ^ b for a, b in zip(encoded, key_stream[:len(encoded)], strict=True)), sent)
                if level == 5:
                    self.assertEqual(document.text(), "Sealed")

    def test_a_private_job_is_held_and_its_names_start_no_command(self):
        attack = 'x"\r\n@PJL SET HOLD=OFF'
        stream = self.print(job(title=attack, fields=[
            PLAIN_NAME, *PRIVATE_PRINT, field("main", 737, text=attack),
            field("module", 6024, u8=1), field("module", 6026, wide=attack)]))
        [(header, _, _)] = self.take_apart(stream)
        self.assertIn(b'@PJL SET HOLD=ON \r\n@PJL SET HOLDTYPE=PRIVATE \r\n@PJL SET HOLDKEY="5813"\r\n'
                      b'@PJL SET USERNAME="x@PJL SET HOLD=OFF"\r\n@PJL SET JOBNAME="x@PJL SET HOLD=OFF"\r\n', header)
        self.assertNotIn(b"\n@PJL SET HOLD=OFF", stream)

    def test_the_footer_counts_colour_pages(self):
        pages = [{"calls": [rect(0, 0, 9, 9, brush)]} for brush in (RED, "#808080")]
        [(_, _, footer)] = self.take_apart(self.print(job(pages=pages, copies=2, fields=[COUNTS_PAGES])))
        self.assertEqual(footer.partition(EXIT)[0],
                         b"!R! CMNT Page=1,2; CMNT Page=0,2; EXIT;\n!R! CMNT Color=2,Mono=2; EXIT;\n")
