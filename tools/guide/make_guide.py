#!/usr/bin/env python3
"""Writes the guide for carers, assets/guide/<code>/*.html, from the texts in tools/guide/<code>.json.

    tools/guide/make_guide.py

Names of controls are written as {key}, a message key of the interface catalogue, and are filled in from
src/l10n/translations/kalvo_<code>.ts, so that the guide names every control as the program shows it.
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


def page(code, texts, title, body):
    direction = ' dir="rtl"' if code in RTL else ""
    return (f'<!DOCTYPE html>\n<html lang="{code}"{direction}>\n<head><meta charset="utf-8">'
            '<meta name="viewport" content="width=device-width, initial-scale=1">\n'
            f'<title>{html.escape(title)} – {html.escape(texts["guide"])}</title>'
            '<link rel="stylesheet" href="../guide.css"></head>\n'
            f'<body><nav><a href="index.html">{html.escape(texts["guide"])}</a></nav>\n'
            f'<h1>{html.escape(title)}</h1>\n{body}\n</body></html>\n')


def main():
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
            (out / f"{p}.html").write_text(page(code, texts, texts[p]["title"], f"<ol>\n{steps}</ol>\n{notes}"),
                                           encoding="utf-8")
        print(code)


if __name__ == "__main__":
    main()
