#!/usr/bin/python3
"""One-off: MOVES FILES AND FOLDERS (git mv) so that the same role has the same file name in every
driver family and test folders are named for what they test, and REWRITES EVERY REFERENCE to the
moved paths (CMake source lists and include folders, #include lines, README paths, comments, the
Makefile, .ci) plus the CMake target names that carry a moved folder's name. Remove it once it has
been applied.

    python3 tools/dev/rename_roles.py          # apply, stage the result, print what it did
    python3 tools/dev/rename_roles.py --dry-run

It refuses to run on a tree with uncommitted changes, and it is idempotent: once applied, a second
run finds nothing to move and nothing to rewrite. Afterwards: build, run the tests and
`python3 tools/readme_paths.py`, then commit.

How a reference is found: every run of path characters in a tracked text file is split at '/', and
each tail of it ("qxm/pavi/core/backend.h", "core/cdevmenu.cpp", "heavy.cpp", "tests/kiv_sim") is
looked up among the tree's paths (before the move) that end so. Of those, the ones nearest to the
referring file (longest shared folder prefix) count; when all of them move and give the same new
tail, the tail is rewritten, when only some do the reference is ambiguous and is left and reported.
"""
import argparse, collections, difflib, fnmatch, os, pathlib, re, subprocess, sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
SELF = pathlib.Path(__file__).resolve().relative_to(ROOT).as_posix()

# (old, new). A folder moves as a whole. Globs are expanded at run time, so that files another
# change added since (another update_*.cpp) move with their room.
MOVES = [
    # The device menu: "menu" in three families, "cdevmenu" in two.
    ('drivers/ostra/core/cdevmenu.cpp', 'drivers/ostra/core/menu.cpp'),
    ('drivers/ostra/core/cdevmenu_items.cpp', 'drivers/ostra/core/menu_items.cpp'),
    ('drivers/ostra/include/qxm/ostra/core/cdevmenu.h', 'drivers/ostra/include/qxm/ostra/core/menu.h'),
    ('drivers/sorn/core/cdevmenu.cpp', 'drivers/sorn/core/menu.cpp'),
    ('drivers/sorn/include/qxm/sorn/core/cdevmenu.h', 'drivers/sorn/include/qxm/sorn/core/menu.h'),
    ('tests/ostra_core/cdevmenu_test.cpp', 'tests/ostra_core/menu_test.cpp'),
    ('tests/sorn_core/cdevmenu_test.cpp', 'tests/sorn_core/menu_test.cpp'),
    # The device records and the device functions: "device" in three families.
    ('drivers/pavi/core/backend.cpp', 'drivers/pavi/core/device.cpp'),
    ('drivers/pavi/include/qxm/pavi/core/backend.h', 'drivers/pavi/include/qxm/pavi/core/device.h'),
    ('drivers/dresk/core/records.cpp', 'drivers/dresk/core/device.cpp'),
    # The parameter set with its read and write orders: "config" in four families.
    ('drivers/dresk/core/params.cpp', 'drivers/dresk/core/config.cpp'),
    # Test folders named for what they test.
    ('tests/framework_d1', 'tests/framework_exports'),
    ('tests/framework_d2', 'tests/framework_helpers'),
    ('tests/ostra_sim', 'tests/ostra_devsim'),
    ('tests/kiv_sim', 'tests/kiv_devsim'),
    ('tests/sorn_sim', 'tests/sorn_devsim'),
    # A complete back end that records every call, not a stub.
    ('tests/fixtures/ostra_stub', 'tests/fixtures/recording_backend'),
    ('tests/fixtures/recording_backend/include/qxm/ostra_stub', 'tests/fixtures/recording_backend/include/qxm/recording_backend'),
    ('tests/fixtures/recording_backend/include/qxm/recording_backend/ostra_stub.h',
     'tests/fixtures/recording_backend/include/qxm/recording_backend/recording_backend.h'),
    ('tests/fixtures/recording_backend/src/ostra_stub.cpp', 'tests/fixtures/recording_backend/src/recording_backend.cpp'),
    # The Qt view's tables, trees, canvases, pictures, splitters and images.
    ('ui/qt/src/heavy.cpp', 'ui/qt/src/tables_canvases.cpp'),
    # host/src/report keeps the debug report log; the update module (with its FTP client) and the
    # printout get rooms of their own.
    ('host/src/report/update*.cpp', 'host/src/update/'),
    ('host/src/report/ftp.cpp', 'host/src/update/ftp.cpp'),
    ('host/src/report/convert.cpp', 'host/src/print/convert.cpp'),
]

# Names that are not paths but carry a moved folder's name: CMake targets and variables. Applied
# to build files, READMEs, the Makefile and .ci only.
TOKENS = [
    (r'\bframework_d1_test\b', 'framework_exports_test'),
    (r'\b(ostra|kiv|sorn)_sim_test(s?)\b', r'\1_devsim_test\2'),
    (r'\bqxm_ostra_stub\b', 'qxm_recording_backend'),
]
TOKEN_FILES = re.compile(r'(^|/)(CMakeLists\.txt|[^/]*\.cmake|[^/]*\.md|Makefile)$|^\.ci/')

# References too short to resolve by themselves: (file, old text, new text), applied once the
# path named first in the old text has moved.
LITERAL = [
    ('bench/pavi_sim_bench.h', 'drivers/pavi/include/qxm/pavi/core/backend.h', 'after "backend.h"',
     'after "qxm/pavi/core/device.h"'),
]

# A bullet of host/README.md that described the three rooms in one folder.
HOST_README = 'host/README.md'
HOST_OLD = re.compile(r'- `src/report/` — the debug report log \((`report`, with the registers whose values it never\n'
                      r'  writes: `report_secrets`)\), the configuration printout from HTML templates \(`convert`\), the\n'
                      r'  update module with its FTP client \(TLS\), package check \(size, signature\) and download panel\n'
                      r'  \(`update\*`, `ftp`\)\.\n')
HOST_NEW = ('- `src/report/` — the debug report log (\\1).\n'
            '- `src/update/` — the update module with its FTP client (TLS), package check (size,\n'
            '  signature) and download panel (`update*`, `ftp`).\n'
            '- `src/print/` — the configuration printout from HTML templates (`convert`).\n')

# The grid of drivers/README.md: one row per role, one column per family.
DRIVERS_README = 'drivers/README.md'
FAMILIES = [('Ostra', 'ostra'), ('Kiv', 'kiv'), ('Sorn', 'sorn'), ('Pavi', 'pavi'), ('display unit', 'dresk')]
ROLES = [
    ('device records, device functions', 'core/device.cpp'),
    ('device menu', 'core/menu.cpp'),
    ('parameter set, read and write orders', 'core/config.cpp'),
    ('configuration notebook', 'core/notebook.cpp'),
    ('configuration callbacks', 'core/callbacks_config.cpp'),
    ('visualisation dispatcher', 'visu/visu.cpp'),
    ('exported entry point', 'plugin/plugin.cpp'),
]
GRID_HEAD = 'The same role has the same file in every family (— where a family has no such file):\n'

PATH_RUN = re.compile(r'[A-Za-z0-9_.+\-/*]+')
TEXT_EXT = re.compile(r'(\.(c|cc|cpp|h|hpp|txt|cmake|md|py|sh|yml|yaml|json|in|toml|cfg|ini)|Makefile)$')


def git(*args, check=True):
    return subprocess.run(['git', *args], cwd=ROOT, check=check, text=True, capture_output=True).stdout


def tracked():
    return [p for p in git('ls-files', '-z').split('\0') if p]


def tree_paths(files):
    paths = set(files)
    for f in files:
        parts = f.split('/')
        for i in range(1, len(parts)):
            paths.add('/'.join(parts[:i]))
    return paths


def expand_moves(files):
    """The moves as (old, new) pairs of paths that exist when their turn comes, in order (a move
    names the paths as the moves before it left them); folders as folders."""
    paths = tree_paths(files)
    out = []
    for old, new in MOVES:
        olds = sorted(p for p in paths if fnmatch.fnmatchcase(p, old)) if '*' in old else [old]
        for o in olds:
            n = new + o.rsplit('/', 1)[1] if new.endswith('/') else new
            if o not in paths:
                if n not in paths:
                    print(f'note: neither {o} nor {n} is in the tree; nothing to move')
                continue
            if n in paths:
                sys.exit(f'rename_roles: both {o} and {n} exist; merge them by hand first')
            out.append((o, n))
            paths = {n + p[len(o):] if p == o or p.startswith(o + '/') else p for p in paths}
            parent = n.rsplit('/', 1)[0]
            while parent and parent not in paths:
                paths.add(parent)
                parent = parent.rpartition('/')[0]
    return out


def mapper(moves):
    def mapped(p):
        for o, n in moves:
            if p == o or p.startswith(o + '/'):
                p = n + p[len(o):]
        return p
    return mapped


def common(a, b):
    n = 0
    for x, y in zip(a, b):
        if x != y:
            break
        n += 1
    return n


def rewrite_refs(text, here, index, mapped, report):
    """Rewrites the path tails in text that name a moved path (seen from the file `here`)."""
    folder = here.split('/')[:-1]

    def fix(m):
        run = m.group(0)
        lead = len(run) - len(run.lstrip('/'))
        body = run[lead:].rstrip('./')
        tail_end = run[lead + len(body):]
        if not body or '*' in body:
            return run
        parts = body.split('/')
        # The longest tail of the run that names something in the tree.
        for i in range(len(parts)):
            tail = '/'.join(parts[i:])
            k = len(parts) - i
            # A bare name counts only as a file name ("heavy.cpp"), never as a word ("ostra_stub").
            if k == 1 and '.' not in tail:
                break
            cands = index.get(tail)
            if not cands:
                continue
            best = max(common(folder, c.split('/')) for c, _ in cands)
            near = [(c, stem) for c, stem in cands if common(folder, c.split('/')) == best]

            def new_tail_of(c, stem):
                t = '/'.join(mapped(c).split('/')[-k:])
                return t.rpartition('.')[0] if stem else t

            news = {new_tail_of(c, stem) for c, stem in near}
            moved = [c for c, stem in near if new_tail_of(c, stem) != tail]
            if not moved:
                return run
            if len(news) != 1 or len(moved) != len(near):
                report.append(f'ambiguous, left: {here}: {body}')
                return run
            new_tail = news.pop()
            if new_tail == tail:
                return run
            return run[:lead] + '/'.join(parts[:i] + [new_tail]) + tail_end
        return run

    return PATH_RUN.sub(fix, text)


def keep_rulers(old, new):
    """A comment ruler ("// ---- name (heavy.cpp) ----") keeps its length after a rewrite."""
    a, b = old.split('\n'), new.split('\n')
    if len(a) != len(b):
        return new
    for i, (x, y) in enumerate(zip(a, b)):
        if x != y and len(y) > len(x) and re.search(r'-{4,}$', y):
            cut = min(len(y) - len(x), len(re.search(r'-+$', y).group(0)) - 4)
            b[i] = y[:len(y) - cut]
    return '\n'.join(b)


def grid(root):
    head = '| role | ' + ' | '.join(f for f, _ in FAMILIES) + ' |\n'
    rule = '|---' * (len(FAMILIES) + 1) + '|\n'
    rows = ''
    for role, rel in ROLES:
        cells = [f'`{rel}`' if (root / 'drivers' / d / rel).exists() else '—' for _, d in FAMILIES]
        rows += f'| {role} | ' + ' | '.join(cells) + ' |\n'
    return GRID_HEAD + '\n' + head + rule + rows


def place_grid(text, root):
    g = grid(root)
    if GRID_HEAD in text:
        start = text.index(GRID_HEAD)
        end = text.find('\n\n', start + len(GRID_HEAD) + 1)
        end = len(text) if end < 0 else end + 1
        return text[:start] + g + text[end:]
    # After the table of the family folder's shape.
    m = re.search(r'\| `plugin/` \|[^\n]*\n', text)
    if not m:
        return None
    return text[:m.end()] + '\n' + g + text[m.end():]


def main():
    ap = argparse.ArgumentParser(description=__doc__.split('\n\n')[0])
    ap.add_argument('--dry-run', action='store_true', help='print what it would do, change nothing')
    args = ap.parse_args()

    if git('status', '--porcelain') and not args.dry_run:
        sys.exit('rename_roles: the tree has uncommitted changes; commit or stash them first')

    files = tracked()
    paths = tree_paths(files)
    moves = expand_moves(files)
    mapped = mapper(moves)

    # Every tail of every path, for the lookup (before the move). Files also by their stem, from
    # two parts on ("core/cdevmenu"), as READMEs name modules.
    index = collections.defaultdict(list)
    for p in paths:
        parts = p.split('/')
        for i in range(len(parts)):
            index['/'.join(parts[i:])].append((p, False))
            stem, dot, _ = parts[-1].rpartition('.')
            if dot and stem and len(parts) - i >= 2:
                index['/'.join(parts[i:-1] + [stem])].append((p, True))

    done = []
    for o, n in moves:
        done.append(f'move  {o} -> {n}')
        if not args.dry_run:
            (ROOT / n).parent.mkdir(parents=True, exist_ok=True)
            if (ROOT / n).exists() and (ROOT / o).is_dir():
                # The target folder exists (an earlier move put a file there): move the rest in.
                for f in [f for f in git('ls-files', '-z', o).split('\0') if f]:
                    (ROOT / mapped(f)).parent.mkdir(parents=True, exist_ok=True)
                    git('mv', f, mapped(f))
            else:
                git('mv', o, n)

    report = []
    changed = []
    for f in files:
        if f == SELF or not TEXT_EXT.search(f.rsplit('/', 1)[-1]) and not f.startswith('.ci/'):
            continue
        now = mapped(f)
        src = ROOT / (f if args.dry_run else now)
        try:
            text = src.read_text(encoding='utf-8')
        except (UnicodeDecodeError, FileNotFoundError, IsADirectoryError):
            continue
        new = rewrite_refs(text, f, index, mapped, report) if moves else text
        for lf, moved_path, a, b in LITERAL:
            if now == lf and mapped(moved_path) != moved_path:
                new = new.replace(a, b)
        new = keep_rulers(text, new)
        if TOKEN_FILES.search(now) and moves:
            for pat, rep in TOKENS:
                new = re.sub(pat, rep, new)
        if now == HOST_README:
            new = HOST_OLD.sub(HOST_NEW, new)
            if 'src/update/' not in new:
                report.append(f'by hand: {HOST_README}: describe src/update/ and src/print/')
        if now == DRIVERS_README and not args.dry_run:
            placed = place_grid(new, ROOT)
            if placed is None:
                report.append(f'by hand: {DRIVERS_README}: no shape table to put the role grid after')
            else:
                new = placed
        if new != text:
            changed.append(now)
            for line in difflib.unified_diff(text.splitlines(), new.splitlines(), lineterm='', n=0):
                if line[:1] in '+-' and not line.startswith(('+++', '---')):
                    done.append(f'edit  {now}: {line[:110]}')
            if not args.dry_run:
                src.write_text(new, encoding='utf-8')

    # Renamed includes may fall out of their sorted order.
    sources = [c for c in changed if re.search(r'\.(c|cc|cpp|h|hpp)$', c)]
    if not args.dry_run:
        if sources:
            subprocess.run(['clang-format', '-i', *sources], cwd=ROOT, check=True)
        if changed:
            git('add', '-A', '--', *changed)

    for line in done + report:
        print(line)
    if not done:
        print('rename_roles: nothing to do (already applied)')
    elif not args.dry_run:
        print(f'rename_roles: {len(moves)} moves, {len(changed)} files rewritten, staged; '
              'build, test, check the READMEs (tools/readme_paths.py), then commit')


if __name__ == '__main__':
    main()
