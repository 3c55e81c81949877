#!/usr/bin/env python3
"""Holds the sources to the rules of docs/architecture.md: who may include whom, and where system code lives."""
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
FOUNDATION = {"platform", "base", "host"}
DOCUMENT = FOUNDATION | {"crypto", "writer", "pdf"}
MAY_INCLUDE = {
    "platform": set(),
    "base": {"platform"},
    "host": {"platform", "base"},
    "crypto": FOUNDATION,
    "writer": FOUNDATION | {"crypto"},
    "pdf": DOCUMENT,
    "printer": DOCUMENT,
    "jobheader": FOUNDATION | {"crypto"},
    "pdl": DOCUMENT | {"printer", "jobheader"},
    "resources": FOUNDATION,
    "ui": FOUNDATION | {"resources"},
    "module": FOUNDATION | {"pdl", "ui"},
    "printhost": FOUNDATION,
}
PORTABLE_HEADER = re.compile(r"[a-z_]+|zlib\.h|nlohmann/.*|CLI/.*")


def faults(path):
    layer = path.relative_to(ROOT).parts[1]
    for_one_system = {"win32", "posix"} & set(path.parts)
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if own := re.match(r'#include "(\w+)/', line):
            if own[1] != layer and own[1] not in MAY_INCLUDE[layer]:
                yield number, f"{layer} may not include {own[1]}"
        if for_one_system:
            continue
        if (system := re.match(r"#include <(.*)>", line)) and not PORTABLE_HEADER.fullmatch(system[1]):
            yield number, "a system header outside a win32/ or posix/ folder"
        if re.match(r"#\s*if", line):
            yield number, "conditional compilation outside a win32/ or posix/ folder"


sources = sorted(path for top in ("src", "tools") for path in (ROOT / top).rglob("*") if path.suffix in (".h", ".cpp"))
found = [f"{path.relative_to(ROOT)}:{number}: {fault}" for path in sources for number, fault in faults(path)]
sys.exit("\n".join(found) or None)
