"""One word for a thing in all the texts of one system: what Linux calls a
katalog is a folder on Windows and on the page, and no text of a system
has the other system's word. The programs' texts are read from the
programs as built, where every text of theirs is, whichever file wrote
it; the manuals, CZYTAJ.TXT and the page's own texts from the sources."""

import os
import re
import struct
import unittest

SYSTEM = os.environ["TRELOMAT_SYSTEM"]  # posix, win32 or web
SOURCE = os.environ["TRELOMAT_SOURCE_DIR"]
PROGRAMS = [p for p in os.environ["TRELOMAT_PROGRAMS"].split(os.pathsep) if p]

# For each system: the words its texts must not hold, and the word for a
# folder that its programs' texts do hold. Each word stands for its
# inflected forms too (folderu, folderze; katalogu). The page speaks
# Polish only: the English in its module is the C library's.
FORBIDDEN = {
    "posix": ["folder"],
    "win32": ["katalog", "directory"],
    "web": ["katalog"],
}
OWN_WORD = {"posix": "katalog", "win32": "folder", "web": "folder"}
DOCUMENTS = {
    "posix": ["doc/trelomat.6", "doc/trelomat-log.6", "doc/pl/trelomat.6",
              "doc/pl/trelomat-log.6"],
    "win32": ["doc/windows-readme.txt"],
    "web": ["web/index.html", "web/page.js", "web/log_list.js", "web/screen.js",
            "web/keys.js", "web/manifest.webmanifest"],
}


def elf_sections(data, wanted):
    """The named sections of a 64-bit little-endian ELF file."""
    shoff, = struct.unpack_from("<Q", data, 0x28)
    entsize, count, names_index = struct.unpack_from("<HHH", data, 0x3A)
    def header(i):
        name, _, _, _, offset, size = struct.unpack_from("<IIQQQQ", data, shoff + i * entsize)
        return name, offset, size
    _, names_at, _ = header(names_index)
    for i in range(count):
        name_at, offset, size = header(i)
        name = data[names_at + name_at:data.index(b"\0", names_at + name_at)].decode()
        if name in wanted:
            yield data[offset:offset + size]


def pe_sections(data, wanted):
    """The named sections of a PE file (.exe)."""
    pe, = struct.unpack_from("<I", data, 0x3C)
    count, = struct.unpack_from("<H", data, pe + 6)
    optional_size, = struct.unpack_from("<H", data, pe + 20)
    table = pe + 24 + optional_size
    for i in range(count):
        name, _, _, raw_size, raw_at = struct.unpack_from("<8sIIII", data, table + 40 * i)
        if name.rstrip(b"\0").decode() in wanted:
            yield data[raw_at:raw_at + raw_size]


def wasm_data(data):
    """The data segments of a WebAssembly module: its constants."""
    def leb(at):
        value = shift = 0
        while True:
            byte = data[at]
            at += 1
            value |= (byte & 0x7F) << shift
            shift += 7
            if byte < 0x80:
                return value, at
    at = 8
    while at < len(data):
        kind = data[at]
        size, at = leb(at + 1)
        if kind == 11:
            yield data[at:at + size]
        at += size


def program_texts(path):
    """Where a program keeps its texts, as Latin-1 text: Mazovia and UTF-8
    alike hold these ASCII words as they are, and Windows' resources and
    wide texts are UTF-16."""
    with open(path, "rb") as f:
        data = f.read()
    if data.startswith(b"\x7fELF"):
        sections = list(elf_sections(data, {".rodata"}))
    elif data.startswith(b"MZ"):
        sections = list(pe_sections(data, {".rdata", ".rsrc"}))
    elif data.startswith(b"\0asm"):
        sections = list(wasm_data(data))
    else:
        raise AssertionError(f"{path}: neither ELF, PE nor WebAssembly")
    if not sections:
        raise AssertionError(f"{path}: no section of texts found")
    texts = []
    for section in sections:
        texts.append(section.decode("latin-1"))
        texts.append(section.decode("utf-16-le", errors="replace"))
    return "\n".join(texts)


def words_in(text, word):
    """The forms of the word in the text as a sentence has them: "Folder",
    "folderze", but not the "Folder" of a name such as nameIsFolder, nor the
    "folder" of a file's name such as posix/folder_word.cpp."""
    return re.findall(rf"(?<![A-Za-z0-9_/]){word}[a-z]*(?![A-Za-z0-9_])", text, re.IGNORECASE)


class OneWordForAFolder(unittest.TestCase):
    def test_the_programs_texts_hold_no_word_of_another_system(self):
        self.assertTrue(PROGRAMS)
        for path in PROGRAMS:
            texts = program_texts(path)
            with self.subTest(os.path.basename(path)):
                self.assertTrue(words_in(texts, OWN_WORD[SYSTEM]),
                                f"the texts read hold the system's own word {OWN_WORD[SYSTEM]}")
                for word in FORBIDDEN[SYSTEM]:
                    self.assertEqual(words_in(texts, word), [], word)

    def test_the_documents_hold_no_word_of_another_system(self):
        for name in DOCUMENTS[SYSTEM]:
            with open(os.path.join(SOURCE, name), encoding="utf-8-sig") as f:
                text = f.read()
            with self.subTest(name):
                for word in FORBIDDEN[SYSTEM]:
                    self.assertEqual(words_in(text, word), [], word)


if __name__ == "__main__":
    unittest.main()
