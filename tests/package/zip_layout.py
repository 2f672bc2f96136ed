"""What every zip of a release holds to, whoever builds it: one folder
named as the zip, its files in the order of their names, one time for all
of them, and modes that no umask chose (cmake/tools/write_zip.py)."""

import stat


def assert_zip_layout(test, archive, folder):
    entries = archive.infolist()
    names = [e.filename for e in entries]
    test.assertEqual(names, sorted(names), "in the order of their names")
    test.assertTrue(all(n.startswith(folder + "/") and not n.endswith("/") for n in names),
                    f"every file in {folder}/, and no folder entries")
    test.assertEqual(len({e.date_time for e in entries}), 1, "one time for all")
    for e in entries:
        with test.subTest(e.filename):
            test.assertEqual(e.create_system, 3, "modes in Unix's form")
            mode = e.external_attr >> 16
            test.assertTrue(stat.S_ISREG(mode))
            test.assertIn(stat.S_IMODE(mode), (0o644, 0o755))
            test.assertEqual(e.extra, b"")
