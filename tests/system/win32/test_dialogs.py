"""The whole way from the real dialogs to a document. CTest sets CHOOSE_SETTINGS to the program that plays the user."""
import os
import struct
import subprocess

from harness import EMULATOR, MODULE, SystemTest, job, text


class DialogsTest(SystemTest):
    def test_a_job_is_encrypted_saved_and_printed_as_chosen(self):
        subprocess.run([*EMULATOR, os.environ["CHOOSE_SETTINGS"], MODULE, "open sesame"], cwd=self.folder, check=True,
                       timeout=120)
        words = struct.iter_unpack("<I", (self.folder / "settings").read_bytes())
        fields = [{"record": "module", "offset": 4 * index, "u32": word} for index, (word,) in enumerate(words)]

        stream = self.print(job(text("Secret"), title="Plans", fields=fields))

        document = self.document("saved/Plans.pdf", "open sesame")
        parameters = document.structure("encrypt")["parameters"]
        self.assertEqual((parameters["method"], parameters["bits"], document.text()), ("AESv3", 256, "Secret"))
        self.assertEqual(subprocess.run(["qpdf", "--requires-password", document.path]).returncode, 0)
        self.assertIn(document.path.read_bytes(), stream)
