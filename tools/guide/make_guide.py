#!/usr/bin/env python3
"""Writes the guide for carers, assets/guide/<code>/*.html, from the texts in tools/guide/<code>.json.

    tools/guide/make_guide.py

Names of controls are written as {key}, a message key of the interface catalogue, and are filled in from
src/l10n/translations/kalvo_<code>.ts, so that the guide names every control as the program shows it.

backend/README.md (how to stand up the cloud backend) becomes assets/guide/backend.html, linked from every
language's cloud page, with the SQL file it names beside it.
"""
import html
import json
import re
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
PAGES = ["first-steps", "editing", "scanning", "backup", "exchange", "cloud"]
RTL = {"ar", "ur", "fa", "he", "ps", "sd", "ug", "pnb"}


def catalogue(code):
    text = (ROOT / f"src/l10n/translations/kalvo_{code}.ts").read_text(encoding="utf-8")
    return {m.group(1): html.unescape(m.group(2))
            for m in re.finditer(r'<message id="([^"]+)">\s*<source>.*?</source>\s*<translation>(.*?)</translation>',
                                 text, re.S)}


def fill(sentence, labels, quotes):
    def label(m):
        return quotes[0] + html.escape(labels[m.group(1)]) + quotes[1]
    return re.sub(r"\{(\w+)\}", label, html.escape(sentence, quote=False))


def inline(text):
    text = html.escape(text, quote=False)
    text = re.sub(r"`([^`]+)`", r"<code>\1</code>", text)
    text = re.sub(r"\*\*([^*]+)\*\*", r"<strong>\1</strong>", text)
    text = re.sub(r"\*([^*]+)\*", r"<em>\1</em>", text)
    # The SQL file is shipped next to the page; other links into the source tree keep their text only.
    text = re.sub(r"\[([^\]]+)\]\((?:[\w/]+/)?([\w]+\.sql)\)", r'<a href="\2">\1</a>', text)
    return re.sub(r"\[([^\]]+)\]\([^)]+\)", r"\1", text)


def markdown_page(source):
    """The small part of Markdown that backend/README.md uses: headings, paragraphs, lists, code blocks."""
    out, paragraph, items, item_tag, code = [], [], [], None, None
    def flush():
        nonlocal paragraph, items, item_tag
        if paragraph:
            out.append(f"<p>{inline(' '.join(paragraph))}</p>")
        if items:
            out.append(f"<{item_tag}>" + "".join(f"<li>{inline(i)}</li>" for i in items) + f"</{item_tag}>")
        paragraph, items, item_tag = [], [], None
    for line in source.splitlines():
        if code is not None:
            if line.startswith("```"):
                out.append(f"<pre><code>{html.escape(chr(10).join(code))}</code></pre>")
                code = None
            else:
                code.append(line)
            continue
        if line.startswith("```"):
            flush()
            code = []
        elif line.startswith("#"):
            flush()
            level = len(line) - len(line.lstrip("#"))
            out.append(f"<h{level}>{inline(line[level:].strip())}</h{level}>")
        elif re.match(r"^(- |\d+\. )", line):
            if paragraph:
                flush()
            item_tag = "ol" if line[0].isdigit() else "ul"
            items.append(re.sub(r"^(- |\d+\. )", "", line))
        elif line.startswith("  ") and items:
            items[-1] += " " + line.strip()
        elif not line.strip():
            flush()
        else:
            if items:
                flush()
            paragraph.append(line.strip())
    flush()
    title = re.sub(r"<[^>]+>", "", out[0]) if out else "Backend"
    return ('<!DOCTYPE html>\n<html lang="en">\n<head><meta charset="utf-8">'
            '<meta name="viewport" content="width=device-width, initial-scale=1">\n'
            f'<title>{html.escape(title)}</title><link rel="stylesheet" href="guide.css"></head>\n'
            '<body>\n' + "\n".join(out) + '\n</body></html>\n')


def page(code, texts, title, body):
    direction = ' dir="rtl"' if code in RTL else ""
    return (f'<!DOCTYPE html>\n<html lang="{code}"{direction}>\n<head><meta charset="utf-8">'
            '<meta name="viewport" content="width=device-width, initial-scale=1">\n'
            f'<title>{html.escape(title)} – {html.escape(texts["guide"])}</title>'
            '<link rel="stylesheet" href="../guide.css"></head>\n'
            f'<body><nav><a href="index.html">{html.escape(texts["guide"])}</a></nav>\n'
            f'<h1>{html.escape(title)}</h1>\n{body}\n</body></html>\n')


def main():
    sql = ROOT / "backend/supabase/profile_snapshots.sql"
    (ROOT / "assets/guide" / sql.name).write_text(sql.read_text(encoding="utf-8"), encoding="utf-8")
    (ROOT / "assets/guide/backend.html").write_text(
        markdown_page((ROOT / "backend/README.md").read_text(encoding="utf-8")), encoding="utf-8")
    for source in sorted((ROOT / "tools/guide").glob("*.json")):
        code = source.stem
        texts = json.loads(source.read_text(encoding="utf-8"))
        labels = catalogue(code)
        out = ROOT / "assets/guide" / code
        out.mkdir(parents=True, exist_ok=True)
        links = "".join(f'<li><a href="{p}.html">{html.escape(texts[p]["title"])}</a></li>\n' for p in PAGES)
        (out / "index.html").write_text(
            page(code, texts, texts["guide"], f'<p>{html.escape(texts["intro"])}</p>\n<ul>\n{links}</ul>'),
            encoding="utf-8")
        for p in PAGES:
            quotes = texts.get("quotes", ["“", "”"])  # the language's own quotation marks around control names
            steps = "".join(f"<li>{fill(s, labels, quotes)}</li>\n" for s in texts[p]["steps"])
            notes = "".join(f"<p>{fill(s, labels, quotes)}</p>\n" for s in texts[p].get("notes", []))
            if "backend" in texts[p]:  # the set-up of a server of one's own, in English only
                notes += f'<p><a href="../backend.html" hreflang="en">{html.escape(texts[p]["backend"])}</a></p>\n'

            (out / f"{p}.html").write_text(page(code, texts, texts[p]["title"], f"<ol>\n{steps}</ol>\n{notes}"),
                                           encoding="utf-8")
        print(code)


if __name__ == "__main__":
    main()
