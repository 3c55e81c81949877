"""A PDF file as qpdf and poppler see it. Coordinates are those of a job at 600 dpi."""
import html
import json
import re
import subprocess
from collections import Counter

DOTS_PER_POINT = 600 / 72
DOTS_PER_PIXEL = 5


def tool(*command):
    """The output of a tool, which must neither fail nor complain."""
    result = subprocess.run(command, capture_output=True)
    if result.returncode or result.stderr:
        raise AssertionError(f"{command[0]} exited with {result.returncode}: {result.stderr.decode()}")
    return result.stdout


class Document:
    """It only exists if qpdf finds nothing wrong with the file."""

    def __init__(self, path, password=""):
        self.path = path
        self.password = password
        self.qpdf("--check")

    def qpdf(self, *options):
        return tool("qpdf", f"--password={self.password}", *options, self.path)

    def poppler(self, program, *options, output=()):
        return tool(program, "-upw", self.password, "-opw", self.password, *options, self.path, *output)

    def structure(self, key):
        return json.loads(self.qpdf("--json", f"--json-key={key}"))[key]

    def info(self):
        lines = self.poppler("pdfinfo").decode().splitlines()
        return {key: value.strip() for key, _, value in (line.partition(":") for line in lines)}

    def page_sizes(self):
        """In points."""
        report = self.poppler("pdfinfo", "-l", "100000").decode()
        return [(int(width), int(height)) for width, height in re.findall(r"Page +\d+ size: +(\d+) x (\d+)", report)]

    def page_texts(self):
        return [page.strip() for page in self.poppler("pdftotext", output=["-"]).decode().split("\f")[:-1]]

    def text(self):
        return "\n".join(self.page_texts())

    def words(self):
        """Each word's left and right edge."""
        report = self.poppler("pdftotext", "-bbox", output=["-"]).decode()
        return {html.unescape(word): (float(left) * DOTS_PER_POINT, float(right) * DOTS_PER_POINT)
                for left, right, word in re.findall(r'<word xMin="(.+?)".+?xMax="(.+?)".+?>(.+?)</word>', report)}

    def fonts(self):
        """Each font's name, without a subset's tag, and whether it is embedded."""
        rows = [line.split() for line in self.poppler("pdffonts").decode().splitlines()[2:]]
        return [(row[0].split("+")[-1], row[-5] == "yes") for row in rows]

    def render(self, number=1):
        pages = ["-f", str(number), "-l", str(number)]
        return Page(self.poppler("pdftoppm", "-r", str(600 // DOTS_PER_PIXEL), *pages))


class Page:
    """A rendered page."""

    def __init__(self, ppm):
        header = re.match(rb"P6\s(\d+)\s\d+\s255\s", ppm)
        stride = 3 * int(header[1])
        self.rows = [ppm[start:start + stride] for start in range(header.end(), len(ppm), stride)]

    def color(self, x, y):
        start = 3 * (x // DOTS_PER_PIXEL)
        return self.rows[y // DOTS_PER_PIXEL][start:start + 3]

    def colors(self, left, top, right, bottom):
        """How many pixels of each colour an area has."""
        return Counter("#" + self.color(x, y).hex()
                       for y in range(top, bottom, DOTS_PER_PIXEL) for x in range(left, right, DOTS_PER_PIXEL))

    def ink_box(self, top=0, bottom=100_000):
        """Left, top, right and bottom of all that is not white, between two heights; None if there is nothing."""
        inked = [(y, row) for y, row in enumerate(self.rows)
                 if top <= y * DOTS_PER_PIXEL < bottom and row.strip(b"\xff")]
        if not inked:
            return None
        left = min(len(row) - len(row.lstrip(b"\xff")) for _, row in inked) // 3
        right = (max(len(row.rstrip(b"\xff")) for _, row in inked) + 2) // 3
        return tuple(DOTS_PER_PIXEL * pixels for pixels in (left, inked[0][0], right, inked[-1][0] + 1))

    def ink(self):
        """The area, in square dots, that all the ink would cover as solid black."""
        return sum(255 * len(row) - sum(row) for row in self.rows if row.strip(b"\xff")) / 765 * DOTS_PER_PIXEL ** 2
