#!/usr/bin/env python3
"""Turns the texts and the dialog templates into the library's resources.

    compile_resources.py OUTPUT

Both systems get the same bytes, a file per resource beside OUTPUT. OUTPUT gathers them: a .rc file as Windows
resources, a .cpp file as ELF notes (see platform/posix/Resources.cpp).
"""
import struct
import sys
from pathlib import Path

from dialogs import CONTROL_IDS, DIALOG_STYLE, DIALOGS, TEMPLATE_IDS

# A byte of these stands for the character of the same value; all others are UTF-16 behind a byte-order mark.
SINGLE_BYTE_LANGUAGES = {"ca", "da", "de", "en", "es", "fi", "fr", "it", "nb", "nl", "pt-BR", "pt-PT", "sv"}
WINDOWS_TYPES = {"Strings": "Strings", "Dialog": 5}


def texts():
    for path in sorted(Path(__file__).with_name("texts").glob("*.txt")):
        number, language = path.stem.split("-", 1)
        text = path.read_text(encoding="utf-8")
        try:
            data = text.encode("latin-1") if language in SINGLE_BYTE_LANGUAGES else f"\ufeff{text}".encode("utf-16-le")
        except UnicodeEncodeError as error:
            sys.exit(f"{path}: {text[error.start]!r} does not fit into a single-byte resource")
        yield "Strings", int(number), data


def wide(text):
    return f"{text}\0".encode("utf-16-le")


def template(dialog):
    """A DLGTEMPLATE with its DLGITEMTEMPLATEs."""
    data = struct.pack("<IIH4hHH", DIALOG_STYLE, 0, len(dialog.controls), 0, 0, *dialog.size, 0, 0)
    data += wide(dialog.title) + struct.pack("<H", dialog.points) + wide(dialog.face)
    for control in dialog.controls:
        data += bytes(-len(data) % 4)
        data += struct.pack("<II4hHHH", control.style, control.extended_style, *control.place,
                            CONTROL_IDS[control.name], 0xFFFF, control.window_class)
        data += wide(control.text) + bytes(2)
    return data


def templates():
    return [("Dialog", TEMPLATE_IDS[name], template(dialog)) for name, dialog in DIALOGS.items()]


def as_resource_script(files):
    return "LANGUAGE 9, 1\n" + "".join(f'{number} {WINDOWS_TYPES[kind]} "{path}"\n' for kind, number, path in files)


def as_notes(files):
    notes = "".join(f"""
.long {len(kind) + 1}, {path.stat().st_size}, {number}
.asciz "{kind}"
.balign 4
.incbin "{path}"
.balign 4
""" for kind, number, path in files)
    return f'asm(R"(\n.pushsection .note.resources, "a", %note\n.balign 4\n{notes}.popsection\n)");\n'


def main(output):
    output.parent.mkdir(parents=True, exist_ok=True)
    files = []
    for kind, number, data in [*texts(), *templates()]:
        path = output.with_name(f"{number}.bin")
        path.write_bytes(data)
        files.append((kind, number, path))
    output.write_text((as_resource_script if output.suffix == ".rc" else as_notes)(files), encoding="utf-8")


if __name__ == "__main__":
    main(Path(sys.argv[1]).resolve())
