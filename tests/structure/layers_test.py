"""Every #include "layer/..." in src/ points down: to its own layer or to one
that src/layers.txt lets it use. Inside the platform layer, the other layers
see only the interfaces at its top; a system's folder sees the interfaces,
shared/ and itself; shared/ sees the interfaces and itself."""

import os
import re
import tempfile
import unittest
from pathlib import Path

SOURCE = Path(os.environ.get("TRELOMAT_SOURCE_DIR", Path(__file__).resolve().parents[2])) / "src"
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)
SYSTEMS = ("posix", "win32", "web")


def read_layers(src):
    """The layers file: {layer: set of layers it may use besides itself}."""
    layers = {}
    for line in (src / "layers.txt").read_text().splitlines():
        line = line.strip()
        if not line or line.startswith("#"):
            continue
        name, _, below = line.partition(":")
        layers[name.strip()] = set(below.split())
    return layers


def platform_part(path_in_platform):
    """'' for the interfaces at the top, else the folder: shared, posix, ..."""
    parts = Path(path_in_platform).parts
    return parts[0] if len(parts) > 1 else ""


def may_include_platform(including_layer, including_part, included):
    part = platform_part(included)
    if including_layer != "platform":
        return part == ""
    if part in ("", including_part):
        return True
    return part == "shared" and including_part in SYSTEMS


def violations(src):
    """Each include that breaks the rule, as 'file: include (why)'."""
    layers = read_layers(src)
    found = []
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        relative = path.relative_to(src)
        layer = relative.parts[0]
        own_part = platform_part(Path(*relative.parts[1:])) if layer == "platform" else ""
        for included in INCLUDE.findall(path.read_text(encoding="utf-8")):
            target = included.split("/")[0]
            if target not in layers:
                found.append(f"{relative}: {included} (no such layer)")
            elif layer not in layers:
                found.append(f"{relative}: {included} (the file is in no layer)")
            elif target != layer and target not in layers[layer]:
                found.append(f"{relative}: {included} ({layer} may not use {target})")
            elif target == "platform" and not may_include_platform(
                layer, own_part, included[len("platform/"):]
            ):
                found.append(f"{relative}: {included} (a part of the platform that is not ours)")
    return found


class Layers(unittest.TestCase):
    def test_every_include_in_the_sources_points_down(self):
        self.assertEqual(violations(SOURCE), [])

    def test_every_folder_of_the_sources_is_a_layer(self):
        folders = {p.name for p in SOURCE.iterdir() if p.is_dir()}
        self.assertEqual(folders, set(read_layers(SOURCE)))


class PlantedIncludes(unittest.TestCase):
    """The rule itself, on a small tree with one include planted at a time."""

    LAYERS = "text:\nplatform: text\nengine: platform text\ntopics: engine platform text\n"

    def check(self, file, include):
        with tempfile.TemporaryDirectory() as d:
            src = Path(d)
            (src / "layers.txt").write_text(self.LAYERS)
            path = src / file
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(f'#include "{include}"\n')
            return violations(src)

    def test_includes_that_point_down_pass(self):
        for file, include in [
            ("engine/pools.cpp", "platform/random.h"),
            ("topics/greeting.cpp", "engine/pools.h"),
            ("topics/greeting.cpp", "text/utf8.h"),
            ("platform/posix/console.cpp", "platform/shared/plain_lines.h"),
            ("platform/win32/console.cpp", "platform/win32/wide_text.h"),
            ("platform/shared/text_file.cpp", "platform/files.h"),
        ]:
            with self.subTest(file=file, include=include):
                self.assertEqual(self.check(file, include), [])

    def test_includes_that_point_up_or_sideways_fail(self):
        for file, include in [
            ("engine/reply_chain.cpp", "topics/handlers.h"),
            ("text/utf8.cpp", "platform/files.h"),
            ("platform/web/files.cpp", "engine/state.h"),
            ("engine/pools.cpp", "platform/posix/console_parts.h"),
            ("engine/pools.cpp", "platform/shared/plain_lines.h"),
            ("platform/posix/console.cpp", "platform/win32/wide_text.h"),
            ("platform/shared/text_file.cpp", "platform/posix/console_parts.h"),
            ("platform/files.h", "platform/shared/file_output.h"),
            ("engine/pools.cpp", "elsewhere/thing.h"),
        ]:
            with self.subTest(file=file, include=include):
                self.assertEqual(len(self.check(file, include)), 1)


if __name__ == "__main__":
    unittest.main()
