"""Rights at the edges, in a real terminal: no program runs with rights
borrowed from a set-user-ID or set-group-ID file, and the closing deletes
no snapshot that the user may not write.  The tests arrange other users'
files and IDs, so they need root (as CI has) and skip otherwise."""

import os
import shlex
import shutil
import stat

import harness
from harness import NOBODY, TerminalTest

REFUSAL = "refusing to run with borrowed rights"
TITLE = "[Z Y N T H A R]"
PROMPT = ".. press any key .."
SCREEN_FILE = "VXOVXOVX.SCR"
# A command interpreter that notes who runs it.
INTERPRETER = "#!/bin/sh\nid -u > \"$(dirname \"$0\")/ran-as\"\n"


class Rights(TerminalTest):
    def setUp(self):
        if os.geteuid() != 0:
            self.skipTest("other users' files and IDs need root to arrange")

    def users_copy(self):
        """A product copy in a directory of the unprivileged user's own."""
        directory = harness.product_copy()
        os.chown(directory, NOBODY, NOBODY)
        return directory

    def test_a_program_with_a_set_id_bit_refuses_to_run(self):
        directory = self.users_copy()
        if os.statvfs(directory).f_flag & os.ST_NOSUID:
            self.skipTest("the scratch filesystem ignores set-user-ID bits (nosuid)")
        interpreter = os.path.join(directory, "interp.sh")
        with open(interpreter, "w") as f:
            f.write(INTERPRETER)
        os.chmod(interpreter, 0o755)
        cases = [
            ("portalix", [], stat.S_ISUID, 1),
            ("portalix", [], stat.S_ISGID, 1),
            ("BALORNIX.EXE", [], stat.S_ISUID, 3),  # the calculator, as portalix starts it
            ("balornix", ["mass", "H2O"], stat.S_ISUID, 3),
            ("pxbox", ["message", "hello"], stat.S_ISUID, 3),
        ]
        for program, args, bit, status in cases:
            with self.subTest(program=program, bit=oct(bit)):
                path = os.path.join(directory, program)
                os.chmod(path, 0o755 | bit)  # root's file, as in the package
                before = sorted(os.listdir(directory))
                t = self.terminal(cwd=directory, env={"COMSPEC": interpreter})
                t.start([path, *args], user=NOBODY, capture_stdout=True)
                self.assertEqual(t.wait_exit(), status, t.screen().text())
                t.wait_for_text(REFUSAL)
                self.assertEqual(t.stdout(), "")
                # Nothing done: no file written, no command run.
                self.assertEqual(sorted(os.listdir(directory)), before)
                before_modes, after_modes = t.modes_before_after()
                self.assertEqual(before_modes, after_modes)
                self.assertFalse(t.alternate_on())
                os.chmod(path, 0o755)
                t.close()

    def test_a_snapshot_the_user_may_not_write_is_left_with_its_name(self):
        directory = self.users_copy()
        # A screen of root's that only root may write, in the user's own
        # directory, which would let its name go.
        screen = b"\xfd\x00\xb8\x00\x00\xa0\x0f" + b"R\x07" * 2000
        path = os.path.join(directory, SCREEN_FILE)
        with open(path, "wb") as f:
            f.write(screen)
        os.chmod(path, 0o644)
        t = self.terminal(cwd=directory)
        t.start([os.path.join(directory, "portalix")], user=NOBODY)
        t.wait_for_text(TITLE, row=12)
        t.send_keys("Esc")
        t.wait_for_text(PROMPT, row=25, col=31)
        t.send_keys("x")
        self.assertEqual(t.wait_exit(), 1)
        t.wait_for_text("portalix: Permission denied (VXOVXOVX.SCR)")
        with open(path, "rb") as f:
            self.assertEqual(f.read(), screen)
        self.assertFalse(os.path.exists(os.path.join(directory, "VXOVXOVX.CUR")))
        before, after = t.modes_before_after()
        self.assertEqual(before, after)
        self.assertFalse(t.alternate_on())


if __name__ == "__main__":
    harness.main()
