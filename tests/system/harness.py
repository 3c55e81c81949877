"""Runs printhost on jobs that a test builds, and hands back the result as other people's tools see it.

CTest sets PRINTHOST to the program and, for the Windows build, EMULATOR to what runs it.
"""
import json
import os
import subprocess
import tempfile
import unittest
from pathlib import Path

from document import Document

PRINTHOST = Path(os.environ["PRINTHOST"])
EMULATOR = os.environ.get("EMULATOR", "").split()
ON_WINDOWS = PRINTHOST.suffix == ".exe"
MODULE = PRINTHOST.with_name("DodEZO.dll" if ON_WINDOWS else "DodEZO.so")

FONTS = Path("/usr/share/fonts")
SANS = FONTS / "truetype/dejavu/DejaVuSans.ttf"
SERIF = FONTS / "truetype/liberation2/LiberationSerif-Regular.ttf"
SERIF_BOLD = FONTS / "truetype/liberation2/LiberationSerif-Bold.ttf"
OPENTYPE = FONTS / "opentype/cantarell/Cantarell-Regular.otf"

BLACK, WHITE = "#000000", "#ffffff"
RED, GREEN, BLUE, YELLOW = "#ff0000", "#00ff00", "#0000ff", "#ffff00"


def call(op, **keys):
    return {"op": op, **keys}


def text(words, at=(600, 600), size=100, font="sans", **keys):
    return call("text", text=words, at=at, size=size, font=font, **keys)


def rect(left, top, right, bottom, brush=BLACK, **keys):
    return call("rect", rects=[[left, top, right, bottom]], brush=brush, **keys)


def box(left, top, right, bottom):
    """A rectangle as a path."""
    return f"M {left} {top} L {right} {top} L {right} {bottom} L {left} {bottom} Z"


def job(*calls, **keys):
    """One page of the calls, unless the keys give the pages. The font "sans" is there unless they give the fonts."""
    return {"fonts": {"sans": SANS}, "pages": [{"calls": calls}], **keys}


class SystemTest(unittest.TestCase):
    """Each test has a folder of its own, in which printhost runs."""

    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.machine = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def write(self, name, content):
        """Stores bytes as they are and anything else as JSON, and gives the name back."""
        path = self.folder / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(content if isinstance(content, bytes) else json.dumps(content, default=str).encode())
        return name

    def bitmaps(self, **files):
        """The "bitmaps" of a job, from the contents of their files."""
        return {name: self.write(f"{name}.bmp", content) for name, content in files.items()}

    def printhost(self, *arguments, stdout=subprocess.PIPE):
        return subprocess.run([*EMULATOR, PRINTHOST, *arguments], cwd=self.folder, stdin=subprocess.DEVNULL,
                              stdout=stdout, stderr=subprocess.PIPE, env={**os.environ, "DODEZO_ROOT": self.machine})

    def play(self, content, *options):
        """Runs a job that must succeed, and gives its standard output."""
        result = self.printhost(self.write("job.json", content), *options)
        self.assertEqual((result.returncode, result.stderr.decode()), (0, ""))
        return result.stdout

    def save(self, content, password=""):
        """The saved document of a job."""
        self.play(content, "--save", "saved.pdf")
        return self.document("saved.pdf", password)

    def print(self, content):
        """The job stream of a printed job."""
        return self.play(content, "--print", "-")

    def draw(self, *calls, **keys):
        """The rendered page of a job of one page."""
        return self.save(job(*calls, **keys)).render()

    def document(self, name, password=""):
        return Document(self.folder / name, password)

    def assertFails(self, result, status, *pieces):
        """The exit status, and one line on standard error that holds the pieces."""
        message = result.stderr.decode()
        self.assertEqual(result.returncode, status, message)
        self.assertRegex(message, r"\Aprinthost: [^\r\n]+\n\Z")
        for piece in pieces:
            self.assertIn(piece, message)

    def assertNear(self, actual, expected, tolerance=10):
        """Two rows of numbers. The default is two pixels of a rendered page."""
        self.assertIsNotNone(actual)
        if any(abs(a - b) > tolerance for a, b in zip(actual, expected, strict=True)):
            self.fail(f"{actual} is not within {tolerance} of {expected}")

    def assertColors(self, page, colors, tolerance=12):
        """The colours at some points of a rendered page, as {(x, y): "#rrggbb"}."""
        for point, color in colors.items():
            seen = page.color(*point)
            if any(abs(a - b) > tolerance for a, b in zip(seen, bytes.fromhex(color[1:]))):
                self.fail(f"at {point} there is #{seen.hex()}, not {color}")
