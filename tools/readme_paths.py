#!/usr/bin/python3
"""Checks that every path a README.md names (in `backticks`) exists in the tree (or in the folder
given); exits 1 and lists the README, line and path of each one that does not.

A name counts as a path when it holds a '/' or ends in a source file's extension. It is found when it
names a file or folder
  - below the README's own folder (as the end of a path there: `core/device.cpp`, `bus.h`),
  - relative to the README's folder or one of the folders above it (`drivers/shared/panels`,
    `shared/menus` from a driver's folder),
  - below an include/ folder (`qxm/abi/errors.h`),
  - or as a name without its extension (`visu/vharm` for visu/vharm.h and visu/vharm.cpp).
`*` and `{a,b}` match as in a shell. Names with a placeholder (`<family>`, `NNN`) match any text there.
Paths outside the tree are not checked: absolute ones, `~` and `$HOME`, the build folders, and what the
program keeps in its data folder at run time (RUN_TIME). The program folder's `Doku/`, `Language/` and
`Pictures/` are the tree's data/ folder."""
import fnmatch, os, pathlib, re, sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
SKIP_DIRS = {'.git'}
BUILD_DIR = re.compile(r'build(-[a-z]+)?')
SOURCE_EXT = re.compile(r'\.(c|cpp|h|hpp|cmake|txt|md|py|sh|json|html|xml|ini|tsv|qxp)$')
# Written at run time (into the data folder or a build folder), never part of the tree.
RUN_TIME = ('Settings/', 'Simulation/', 'screenshots/', 'Konfiguration.html')
PROGRAM_FOLDER = ('Doku/', 'Language/', 'Pictures/')
NAME = re.compile(r'`([^`\n]+)`')


def tree(root):
    paths = []
    for dirpath, dirnames, filenames in os.walk(root):
        dirnames[:] = [d for d in dirnames if d not in SKIP_DIRS and not BUILD_DIR.fullmatch(d)]
        rel = pathlib.Path(dirpath).relative_to(root).as_posix()
        for n in dirnames + filenames:
            paths.append(n if rel == '.' else f'{rel}/{n}')
    return paths


def expand(name):
    m = re.search(r'\{([^{}]*)\}', name)
    if not m:
        return [name]
    return [e for alt in m.group(1).split(',') for e in expand(name[:m.start()] + alt + name[m.end():])]


def is_path(name):
    if ' ' in name or '=' in name or name.startswith(('/', '~', '$', 'build/', 'build-')) or '://' in name:
        return False
    if name.startswith(RUN_TIME):
        return False
    return '/' in name or bool(SOURCE_EXT.search(name))


def found_one(p, folder, paths):
    below = folder + '/' if folder else ''
    parts = folder.split('/') if folder else []
    ups = ['/'.join(parts[:i]) + '/' for i in range(len(parts), 0, -1)] + ['']
    for s in (p, p + '.*'):
        if any(fnmatch.fnmatchcase(t, below + '*/' + s) for t in paths):
            return True
        if any(fnmatch.fnmatchcase(t, up + s) for up in ups for t in paths):
            return True
        if '/' in s and any(fnmatch.fnmatchcase(t, '*include/' + s) for t in paths):
            return True
    return False


def found(name, folder, paths):
    """Whether every path the name stands for (each of its {a,b} alternatives) is in the tree."""
    pattern = re.sub(r'<[^<>]*>|NNN', '*', name.rstrip('/'))
    if pattern.startswith(PROGRAM_FOLDER):
        pattern = 'data/' + pattern
    return all(found_one(p, folder, paths) for p in expand(pattern))


def check(root):
    """The names no file or folder of the tree at root answers, as 'README:line: message'."""
    paths = tree(root)
    missing = []
    for readme in sorted(p for p in paths if p.endswith('README.md')):
        folder = readme.rpartition('/')[0]
        text = (root / readme).read_text(encoding='utf-8')
        for m in NAME.finditer(text):
            name = m.group(1)
            if is_path(name) and not found(name, folder, paths):
                line = text.count('\n', 0, m.start()) + 1
                missing.append(f'{readme}:{line}: `{name}` names no file or folder of the tree')
    return missing


def main() -> int:
    root = pathlib.Path(sys.argv[1]).resolve() if len(sys.argv) > 1 else ROOT
    missing = check(root)
    for s in missing:
        print(s, file=sys.stderr)
    return 1 if missing else 0


if __name__ == '__main__':
    sys.exit(main())
