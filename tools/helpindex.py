#!/usr/bin/python3
"""Writes each help folder's index.html: one entry per page, in page-number order, titled by the page's
own <title>. Run it after adding or removing help pages (a merge of two branches that both added pages
only needs a rerun). With --check it changes nothing and exits 1 when an index is out of date."""
import pathlib, re, sys

ROOT = pathlib.Path(__file__).resolve().parent.parent / 'data' / 'Doku'
HEAD = {'ENGLISH': ('en', 'QX-Manager help'), 'GERMAN': ('de', 'QX-Manager Hilfe')}
TITLE = re.compile(r'<title>(.*?)</title>', re.S)


def render(folder: pathlib.Path, lang: str, caption: str) -> str:
    pages = sorted((p for p in folder.glob('*.html') if p.stem.isdigit()), key=lambda p: int(p.stem))
    lines = ['<!DOCTYPE html>', f'<html lang="{lang}">',
             f'<head><meta charset="utf-8"><title>{caption}</title></head>', '<body>', f'<h1>{caption}</h1>', '<ul>']
    for p in pages:
        m = TITLE.search(p.read_text(encoding='utf-8'))
        title = m.group(1).strip() if m else p.stem
        lines.append(f'<li><a href="{p.name}">{title}</a></li>')
    lines += ['</ul>', '</body>', '</html>', '']
    return '\n'.join(lines)


def main() -> int:
    check = '--check' in sys.argv[1:]
    stale = []
    for name, (lang, caption) in HEAD.items():
        folder = ROOT / f'Help_{name}'
        text = render(folder, lang, caption)
        index = folder / 'index.html'
        if index.exists() and index.read_text(encoding='utf-8') == text:
            continue
        if check:
            stale.append(str(index))
        else:
            index.write_text(text, encoding='utf-8')
    for s in stale:
        print(f'{s} is out of date: run tools/helpindex.py', file=sys.stderr)
    return 1 if stale else 0


if __name__ == '__main__':
    sys.exit(main())
