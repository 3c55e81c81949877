"""What the built library shows to the system's loader."""
import re

from document import tool
from harness import MODULE, ON_WINDOWS, SystemTest

EXPORTS = ["DllMain", "GetClass", "InstallModule", "RunQVModuleCmd"]
WINDOWS_LIBRARIES = {"advapi32", "comctl32", "comdlg32", "gdi32", "kernel32", "msvcrt", "ole32", "secur32", "shell32",
                     "shlwapi", "user32", "version", "winspool", "ws2_32"}
LINUX_LIBRARIES = {"ld-linux-x86-64", "libc", "libcrypto", "libgcc_s", "libm", "libstdc++", "libz",
                   "libasan", "libubsan"}


class LibraryTest(SystemTest):
    def headers(self):
        return tool("x86_64-w64-mingw32-objdump" if ON_WINDOWS else "objdump", "-p", MODULE).decode()

    def test_it_has_exactly_four_exports(self):
        if ON_WINDOWS:
            exports = re.findall(r"^\t\[ *\d+\] (\w+)$", self.headers(), re.MULTILINE)
        else:
            exports = tool("nm", "--dynamic", "--defined-only", "--just-symbols", MODULE).decode().split()
        self.assertCountEqual(exports, EXPORTS)

    def test_it_imports_only_libraries_of_the_system(self):
        imports = {name.lower() for name in re.findall(r"(?:DLL Name:|NEEDED) +([^.\s]+)", self.headers())}
        self.assertTrue(imports)
        self.assertLessEqual(imports, WINDOWS_LIBRARIES if ON_WINDOWS else LINUX_LIBRARIES)
