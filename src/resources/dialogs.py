"""The dialog templates. Places are (x, y, width, height) in dialog units, and controls stand in their tab order."""
import re
from dataclasses import dataclass, replace
from pathlib import Path

BUTTON, EDIT, STATIC, COMBO_BOX = 0x80, 0x81, 0x82, 0x85

WS_CHILD, WS_VISIBLE, WS_DISABLED = 0x40000000, 0x10000000, 0x08000000
WS_BORDER, WS_VSCROLL, WS_GROUP, WS_TABSTOP = 0x800000, 0x200000, 0x20000, 0x10000
WS_EX_RIGHT, WS_EX_RTLREADING, WS_EX_LEFTSCROLLBAR = 0x1000, 0x2000, 0x4000
BS_DEFPUSHBUTTON, BS_AUTOCHECKBOX, BS_AUTORADIOBUTTON, BS_LEFT, BS_RIGHT = 0x1, 0x3, 0x9, 0x100, 0x200
SS_RIGHT, SS_BLACKFRAME, SS_SUNKEN = 0x2, 0x7, 0x1000
ES_PASSWORD, ES_AUTOHSCROLL = 0x20, 0x80
CBS_DROPDOWNLIST = 0x3

DIALOG_STYLE = 0x80C820C4  # a modal pop-up with a caption, a system menu, a help button and a font of its own


def read_ids(enum):
    header = Path(__file__).with_name("ResourceIds.h").read_text(encoding="utf-8")
    body = re.search(rf"enum {enum} : \w+ {{(.*?)}}", header, re.DOTALL)[1]
    return {name: int(number) for name, number in re.findall(r"(\w+) = (\d+),", body)}


TEMPLATE_IDS = read_ids("class TemplateId")
CONTROL_IDS = read_ids("Id")


@dataclass(frozen=True)
class Control:
    name: str
    place: tuple
    window_class: int
    style: int
    text: str = ""
    extended_style: int = 0


@dataclass(frozen=True)
class Dialog:
    title: str
    size: tuple
    controls: list
    face: str = "MS Sans Serif"
    points: int = 8


SHOWN = WS_CHILD | WS_VISIBLE


def label(name, place):
    return Control(name, place, STATIC, SHOWN | WS_GROUP)


def line(name, place):
    return Control(name, place, STATIC, SHOWN | SS_BLACKFRAME | SS_SUNKEN)


def button(name, place, text="", style=SHOWN):
    return Control(name, place, BUTTON, style | WS_TABSTOP, text)


def check_box(name, place, text="", style=0):
    return button(name, place, text, SHOWN | BS_AUTOCHECKBOX | BS_LEFT | style)


def radio_button(name, place, style=0):
    return Control(name, place, BUTTON, SHOWN | BS_AUTORADIOBUTTON | BS_LEFT | style)


def edit(name, place, style=0):
    return Control(name, place, EDIT, SHOWN | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL | style)


def password(name, place):
    return edit(name, place, ES_PASSWORD | WS_DISABLED)


def drop_down_list(name, place):
    return Control(name, place, COMBO_BOX, SHOWN | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWNLIST)


def ok_and_cancel(ok_x, cancel_x, y):
    return [button("Ok", (ok_x, y, 50, 14), "&OK", SHOWN | BS_DEFPUSHBUTTON),
            button("Cancel", (cancel_x, y, 50, 14), "&Cancel")]


def right_to_left(control, place):
    """The control in another place, reading from the right. Paths and passwords go on reading from the left."""
    style, extended_style = control.style, WS_EX_RTLREADING
    if control.window_class == EDIT or control.window_class == STATIC and style & SS_SUNKEN:
        extended_style = 0
    elif control.window_class == STATIC:
        style |= SS_RIGHT
    elif control.window_class == COMBO_BOX:
        extended_style |= WS_EX_RIGHT | WS_EX_LEFTSCROLLBAR
    elif style & BS_LEFT:
        style ^= BS_LEFT | BS_RIGHT
        extended_style |= WS_EX_RIGHT
    return replace(control, place=place, style=style, extended_style=extended_style)


def mirrored(dialog, **places):
    """The dialog for right-to-left languages. A control that is named gets that place instead of its mirror image."""
    def mirror(x, y, width, height):
        return dialog.size[0] - x - width, y, width, height

    return replace(dialog, controls=[right_to_left(control, places.get(control.name) or mirror(*control.place))
                                     for control in dialog.controls])


OPTIONS = Dialog("PDF Options", (198, 132), [
    check_box("EmbedFonts", (6, 9, 141, 10), "&Embed fonts"),
    check_box("Compress", (6, 21, 139, 10), "Compress &data"),
    check_box("Security", (6, 41, 75, 10), "Securi&ty"),
    button("SecuritySettings", (16, 53, 66, 14), "Settings*...", SHOWN | WS_DISABLED),
    check_box("SaveToFile", (6, 71, 75, 10), "Save and &print"),
    button("SaveSettings", (16, 84, 66, 14), "Settings*...", WS_CHILD | WS_DISABLED),
    *ok_and_cancel(91, 144, 111),
    line("OptionsUpperLine", (3, 35, 192, 1)),
    line("OptionsLowerLine", (3, 103, 192, 1)),
])

OPTIONS_RIGHT_TO_LEFT = mirrored(
    replace(OPTIONS, size=(157, 100), controls=[item for item in OPTIONS.controls if item.window_class == BUTTON]),
    EmbedFonts=(7, 7, 143, 10),
    Compress=(74, 24, 76, 10),
    Security=(75, 41, 75, 10),
    SecuritySettings=(8, 41, 66, 14),
    SaveToFile=(75, 58, 75, 10),
    SaveSettings=(8, 58, 66, 14),
    Ok=(61, 79, 50, 14),
    Cancel=(7, 79, 50, 14),
)

SECURITY = Dialog("Security Settings", (220, 166), [
    label("EncryptionLabel", (7, 9, 122, 9)),
    drop_down_list("Encryption", (133, 7, 80, 70)),
    line("SecurityUpperLine", (7, 26, 206, 1)),
    label("PasswordsHeading", (7, 31, 80, 9)),
    check_box("RequireOwnerPassword", (7, 43, 206, 10)),
    label("OwnerPasswordLabel", (19, 58, 110, 9)),
    password("OwnerPassword", (133, 56, 80, 13)),
    label("OwnerConfirmLabel", (19, 74, 110, 9)),
    password("OwnerConfirm", (133, 72, 80, 13)),
    check_box("RequireUserPassword", (7, 91, 206, 10)),
    label("UserPasswordLabel", (19, 106, 110, 9)),
    password("UserPassword", (133, 104, 80, 13)),
    label("UserConfirmLabel", (19, 122, 110, 9)),
    password("UserConfirm", (133, 120, 80, 13)),
    line("SecurityLowerLine", (7, 139, 206, 1)),
    *ok_and_cancel(109, 163, 145),
])

SAVE_TO_FILE = Dialog("Save to File Settings", (223, 127), [
    radio_button("SaveOnly", (7, 7, 209, 10), WS_GROUP | WS_TABSTOP),
    radio_button("SaveAndPrint", (7, 20, 209, 10)),
    check_box("AutoSave", (7, 38, 209, 10), style=WS_GROUP),
    drop_down_list("FileName", (19, 52, 197, 50)),
    label("FolderLabel", (19, 70, 197, 9)),
    edit("Folder", (19, 82, 133, 13)),
    button("Browse", (156, 81, 60, 14)),
    *ok_and_cancel(112, 166, 106),
])

DIALOGS = {
    "Options": OPTIONS,
    "OptionsInSegoeUI": replace(OPTIONS, face="Segoe UI"),
    "OptionsRightToLeft": OPTIONS_RIGHT_TO_LEFT,
    "Security": SECURITY,
    # PdfSecurityDLG::AdjustLayout moves the heading the rest of the way to the right margin.
    "SecurityRightToLeft": mirrored(SECURITY, PasswordsHeading=(70, 31, 80, 9)),
    "SaveToFile": SAVE_TO_FILE,
    "SaveToFileRightToLeft": mirrored(SAVE_TO_FILE),
}
