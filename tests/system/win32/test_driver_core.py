"""The module as a driver core written in C sees it: every slot called by number, objects destroyed through slot 0, a
job saved from drawing calls and one printed with a print-management login. CTest sets DRIVER_CORE to the program,
which reports each fault on a line of its own, and DRIVER_CORE_CLIENT to the print-management client in C."""
import os
import re
import subprocess

from harness import BLUE, EMULATOR, MODULE, RED, WHITE, SystemTest

ENTER_PDF = b"@PJL ENTER LANGUAGE=PDF \r\n"


class DriverCoreTest(SystemTest):
    def core(self, *arguments):
        result = subprocess.run([*EMULATOR, os.environ["DRIVER_CORE"], MODULE, *arguments], cwd=self.folder,
                                stdin=subprocess.DEVNULL, capture_output=True, timeout=300)
        if result.returncode or result.stdout:
            self.fail(f"exit status {result.returncode}, and these faults:\n{result.stdout.decode()}")

    def test_every_slot_of_the_pdl_object_gives_its_answer(self):
        self.core("pdl")

    def test_every_slot_of_the_control_set_gives_its_answer(self):
        self.core("control-set")

    def test_the_dialog_cannot_be_shown_without_a_host(self):
        self.core("dialog")

    def test_the_exports_hand_out_objects_and_register_the_module(self):
        self.core("exports")

    def test_slot_0_frees_an_object_only_when_asked_to(self):
        self.core("memory")

    def test_a_job_is_saved_from_the_drawing_calls(self):
        self.core("job", "saved.pdf")

        document = self.document("saved.pdf")
        info = document.info()
        self.assertEqual((info["Title"], info["Producer"], info["Creator"]),
                         ("Slots", "Driver core in C", "COPD6064.DLL Version 5.2"))
        self.assertEqual(document.page_sizes(), [(612, 792)])
        # The rectangle runs from 600 to 3000 dots across, and its clip ends at 1800.
        self.assertColors(document.render(), {(700, 700): RED, (1700, 1700): RED, (2000, 1200): WHITE,
                                              (2400, 3000): BLUE, (2400, 3100): WHITE})

    def test_a_printed_job_takes_its_login_from_the_client_by_the_slots_of_its_steps(self):
        self.core("printed-job", "job.prn", os.environ["DRIVER_CORE_CLIENT"])

        stream = (self.folder / "job.prn").read_bytes()
        self.assertTrue(stream.startswith(b"\x1b%-12345X@PJL JOB NAME="), stream[:40])
        # The user whom the client's dialog logged in, and the password from its policy store, sent as it is.
        self.assertIn(b'@PJL SET KLOGINID="Zo\xc3\xab Policy"\r\n@PJL SET KLOGINPWD="s3cr\\t"\r\n', stream)
        size = int(re.search(rb"@PJL SET LPARM:PDF KFILESIZE=(\d+)\r\n", stream)[1])
        start = stream.index(ENTER_PDF) + len(ENTER_PDF)
        self.write("printed.pdf", stream[start:start + size])
        self.assertEqual(self.document("printed.pdf").page_sizes(), [(612, 792)])
