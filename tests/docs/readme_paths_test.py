#!/usr/bin/python3
"""The README path check on throw-away trees: which names it finds and which it reports."""
import pathlib, sys, tempfile, unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / 'tools'))
import readme_paths  # noqa: E402

# The tree every case runs in: a driver folder beside a shared one, and an include folder.
FILES = [
    'drivers/ostra/core/device.cpp',
    'drivers/ostra/panels/cdisplay_pages.cpp',
    'drivers/ostra/include/qxm/ostra/visu/vmean.h',
    'drivers/shared/panels/src/display_tables.cpp',
    'drivers/shared/panels/src/meas_rows.cpp',
    'data/Doku/PrintInfo/Device_113.html',
    'ui/builder/src/engine.cpp',
]


class Check(unittest.TestCase):
    def run_readme(self, text, folder='drivers/ostra'):
        with tempfile.TemporaryDirectory() as d:
            root = pathlib.Path(d)
            for f in FILES:
                (root / f).parent.mkdir(parents=True, exist_ok=True)
                (root / f).write_text('')
            (root / folder).mkdir(parents=True, exist_ok=True)
            (root / folder / 'README.md').write_text(text, encoding='utf-8')
            return readme_paths.check(root)

    def test_found(self):
        cases = [
            '`core/device.cpp`',                            # below the README's folder
            '`device.cpp`',                                 # a bare file name below it
            '`drivers/shared/panels/src/meas_rows.cpp`',    # from the tree's root
            '`shared/panels/src/display_tables.cpp`',       # from a folder above
            '`ui/builder`',                                 # a folder (not a build folder)
            '`qxm/ostra/visu/vmean.h`',                     # below an include folder
            '`visu/vmean`',                                 # without its extension
            '`panels/{cdisplay_pages,cdisplay_*}.cpp`',    # alternatives
            '`panels/cdisplay_*.cpp`',                      # a pattern
            '`Doku/PrintInfo/Device_NNN.html`',             # the program folder, a placeholder
            '`include/qxm/<family>/`',                      # a placeholder
            '`Settings/OstraTreiber.security`',             # written at run time
            '`build/run-data`', '`~/.local/share`', '`/dev/ttyS0`',  # outside the tree
            '`a value`', '`admin_name=`', '`CDISPPAR`',     # no paths
        ]
        for name in cases:
            with self.subTest(name=name):
                self.assertEqual(self.run_readme(f'See {name}.\n'), [])

    def test_reported(self):
        cases = [
            ('`panels/cdisppar.cpp`', 1),                    # no such file
            ('`core/vmean.h`', 1),                           # the name is elsewhere, not there
            ('`drivers/shared/panels/cdio.h`', 1),
            ('`visu/vmean.cpp`', 1),                         # only the header exists
            ('`panels/{cdisplay_pages,gone}.cpp`', 1),       # one alternative missing
            ('`core/device.cpp` and\n`vmeans.h`', 1),        # the line of the wrong one
        ]
        for name, count in cases:
            with self.subTest(name=name):
                found = self.run_readme(f'Text\n{name}\n')
                self.assertEqual(len(found), count, found)
                self.assertTrue(found[0].startswith('drivers/ostra/README.md:'), found)
        self.assertIn('README.md:3:', self.run_readme('Text\n`core/device.cpp` and\n`vmeans.h`\n')[0])

    def test_bare_names_resolve_only_below_the_readme(self):
        # meas_rows.cpp exists, but not below drivers/ostra: a README names its own files bare.
        self.assertEqual(len(self.run_readme('`meas_rows.cpp`\n')), 1)
        self.assertEqual(self.run_readme('`meas_rows.cpp`\n', folder='drivers/shared'), [])


if __name__ == '__main__':
    unittest.main()
