"""Calls inside the platform layer run one way: the shared console
(src/platform/shared/console.cpp, the terminal's and the Windows console's)
calls down into each system through console_system.h, and no file of those
systems calls back up into it, through the functions of console.h. The
page's console is its own (platform/web/console.cpp defines console.h), so
its folder is not held to this."""

import os
import re
import tempfile
import unittest
from pathlib import Path

SOURCE = Path(os.environ.get("TRELOMAT_SOURCE_DIR", Path(__file__).resolve().parents[2])) / "src"
SYSTEMS_OVER_THE_SHARED_CONSOLE = ("posix", "win32")
DECLARED = re.compile(r"^[\w:<>&* ]+?\b(console\w+)\s*\(", re.MULTILINE)
COMMENT = re.compile(r"//[^\n]*|/\*.*?\*/", re.DOTALL)


def console_functions(src):
    """The functions that console.h declares."""
    return set(DECLARED.findall((src / "platform" / "console.h").read_text(encoding="utf-8")))


def upward_calls(src):
    """Each use of a console.h function in a system's file, as 'file: name'."""
    names = console_functions(src)
    call = re.compile(r"\b(" + "|".join(sorted(names)) + r")\s*\(")
    found = []
    for system in SYSTEMS_OVER_THE_SHARED_CONSOLE:
        for path in sorted((src / "platform" / system).glob("*")):
            if path.suffix not in (".h", ".cpp"):
                continue
            code = COMMENT.sub("", path.read_text(encoding="utf-8"))
            for name in call.findall(code):
                found.append(f"{path.relative_to(src)}: {name}")
    return found


class CallsRunOneWay(unittest.TestCase):
    def test_console_h_declares_the_console(self):
        self.assertIn("consoleWriteLine", console_functions(SOURCE))
        self.assertIn("consoleReadLine", console_functions(SOURCE))

    def test_no_system_calls_back_into_the_shared_console(self):
        self.assertEqual(upward_calls(SOURCE), [])


class PlantedCalls(unittest.TestCase):
    """The rule on a small tree, with one call planted at a time."""

    CONSOLE_H = "IoResult consoleWrite(std::string_view mazovia);\nIoResult consoleWriteLine(std::string_view mazovia);\n"

    def check(self, file, code):
        with tempfile.TemporaryDirectory() as d:
            src = Path(d)
            (src / "platform").mkdir()
            (src / "platform" / "console.h").write_text(self.CONSOLE_H)
            path = src / file
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(code)
            return upward_calls(src)

    def test_a_call_from_a_system_into_the_console_fails(self):
        for file in ("platform/win32/line_editor.cpp", "platform/posix/console.cpp"):
            with self.subTest(file=file):
                found = self.check(file, "void f() { const IoResult r = consoleWriteLine(view(line)); }\n")
                self.assertEqual(found, [f"{file}: consoleWriteLine"])

    def test_the_seam_and_a_comment_pass(self):
        for file, code in [
            ("platform/posix/console.cpp", "LineRead systemReadTyped(ShortString& line);\n"),
            ("platform/win32/console.cpp", "// consoleWriteLine() echoes the line\n"),
            ("platform/web/console.cpp", "IoResult consoleWrite(std::string_view mazovia) {}\n"),
        ]:
            with self.subTest(file=file):
                self.assertEqual(self.check(file, code), [])


if __name__ == "__main__":
    unittest.main()
