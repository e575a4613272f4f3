#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes Quendo's word pictures from a word list and the Noto Emoji set.

Reads the word list of one language (--language CODE, default it: Italian
reads data/words.txt, another language data/words-CODE.txt): a split word such
as "gat-to" and the emoji code points of its picture ("1f408") on each line.
For every word it renders the emoji centred on a white 400 x 400 square and
writes a baseline JPEG named after the word ("gat-to.jpg", UTF-8 bytes) into
the language's picture folder (data/immagini, data/immagini-CODE).

By default only pictures that are missing are made, so adding a line to the
list and running this again adds just that word; --all remakes every picture.
The whole list is checked before anything is written: a malformed line, a
repeated word or a code point that the emoji set does not have stops the run
with a message naming the line, and nothing is written.

What it needs, and installs when it runs as root and they are missing:
  rsvg-convert (Debian librsvg2-bin), convert (Debian imagemagick), npm.
The emoji set is npm's @iconify-json/noto (Noto Emoji, Apache 2.0), fetched
with `npm pack` into a temporary folder that is deleted afterwards; --noto DIR
uses an unpacked copy instead. Nothing of it is kept in the project.
"""

import argparse
import json
import os
import shutil
import subprocess
import sys
import tarfile
import tempfile
import unicodedata
from pathlib import Path

NOTO_PACKAGE = "@iconify-json/noto@1.2.9"

PICTURE_SIZE = 400          # pixels, square
EMOJI_SIZE = 340            # the emoji's box inside it; the rest is white margin
MAX_BYTES = 40 * 1024       # a picture larger than this gets a lower quality
QUALITIES = (92, 88, 84, 80, 76, 72)
FILE_NAME_LIMIT = 255       # bytes, the file system's limit for one name

# What a word may spell in each language: its letters, accented ones
# included, in lower case. The game's folder names follow core/PictureNames.
BASIC_LETTERS = "abcdefghijklmnopqrstuvwxyz"
LANGUAGES = {  # code: (name, letters, list file, picture folder)
    "it": ("Italian", BASIC_LETTERS + "àèéìíòóùú", "words.txt", "immagini"),
    "en": ("English", BASIC_LETTERS, "words-en.txt", "immagini-en"),
    "fr": ("French", BASIC_LETTERS + "àâæçéèêëîïôœùûüÿ", "words-fr.txt", "immagini-fr"),
    "de": ("German", BASIC_LETTERS + "äöüß", "words-de.txt", "immagini-de"),
    "es": ("Spanish", BASIC_LETTERS + "áéíñóúü", "words-es.txt", "immagini-es"),
}

REPO = Path(__file__).resolve().parents[2]

TOOLS = {  # command: Debian package that provides it
    "rsvg-convert": "librsvg2-bin",
    "convert": "imagemagick",
    "npm": "npm",
}


class ListError(Exception):
    """The word list cannot be used; the message names every bad line."""


def say(text):
    print(text, flush=True)


def fail(text):
    print(f"make-pictures: {text}", file=sys.stderr)
    sys.exit(1)


# ---------------------------------------------------------------- word list

def read_word_list(path, language="it"):
    """Returns [(line number, word, code points)]; raises ListError."""
    entries, problems, seen = [], [], {}
    text = path.read_text(encoding="utf-8")
    for number, line in enumerate(text.splitlines(), start=1):
        content = line.split("#", 1)[0].strip()
        if not content:
            continue
        fields = content.split()
        where = f"{path.name}:{number}"
        if len(fields) != 2:
            problems.append(f"{where}: expected a split word and code points, got {content!r}")
            continue
        # Precomposed accents, so that "è" is one letter in the file name.
        word = unicodedata.normalize("NFC", fields[0])
        code_points = fields[1].lower()
        problem = word_problem(word, language) or code_points_problem(code_points)
        if problem:
            problems.append(f"{where}: {word!r}: {problem}")
        elif word in seen:
            problems.append(f"{where}: {word!r} is already on line {seen[word]}")
        else:
            seen[word] = number
            entries.append((number, word, code_points))
    if problems:
        raise ListError("\n".join(problems))
    if not entries:
        raise ListError(f"{path} lists no word")
    return entries


def word_problem(word, language="it"):
    """Why the split word cannot name a picture the game can complete, or None."""
    name, letters = LANGUAGES[language][0], set(LANGUAGES[language][1])
    syllable, hyphen, rest = word.partition("-")
    if not hyphen:
        return 'no "-" between the first syllable and the rest'
    if not syllable or not rest:
        return "the first syllable and the rest must both be non-empty"
    if not set(syllable + rest) <= letters:
        odd = "".join(sorted(set(syllable + rest) - letters))
        return f"{odd!r} is not a lower-case {name} letter"
    if len((word + ".jpg").encode("utf-8")) > FILE_NAME_LIMIT:
        return f"the file name would be longer than {FILE_NAME_LIMIT} bytes"
    return None


def code_points_problem(code_points):
    parts = code_points.split("-")
    if all(p and len(p) <= 6 and all(c in "0123456789abcdef" for c in p) for p in parts):
        return None
    return f"{code_points!r} is not a code point in hex (several joined by \"-\")"


# ---------------------------------------------------------------- tools

def ensure_tools(fetching):
    wanted = [tool for tool in TOOLS if fetching or tool != "npm"]
    missing = [tool for tool in wanted if shutil.which(tool) is None]
    if not missing:
        return
    packages = sorted({TOOLS[tool] for tool in missing})
    if os.geteuid() != 0:
        fail(f"missing {', '.join(missing)}; install the Debian packages {' '.join(packages)}")
    say(f"Installing the Debian packages {' '.join(packages)} (for {', '.join(missing)})")
    run(["apt-get", "update", "-qq"])
    run(["apt-get", "install", "-y", "-qq", "--no-install-recommends", *packages],
        env={**os.environ, "DEBIAN_FRONTEND": "noninteractive"})


def run(command, **options):
    result = subprocess.run(command, capture_output=True, **options)
    if result.returncode != 0:
        message = result.stderr.decode("utf-8", "replace").strip()
        fail(f"{' '.join(map(str, command))} failed: {message}")
    return result.stdout


# ---------------------------------------------------------------- emoji set

class NotoSet:
    """The icons of an unpacked @iconify-json/noto package."""

    def __init__(self, folder):
        try:
            icons = json.loads((folder / "icons.json").read_text(encoding="utf-8"))
            self.names = json.loads((folder / "chars.json").read_text(encoding="utf-8"))
        except (OSError, ValueError) as error:
            fail(f"cannot read the Noto set in {folder}: {error}")
        self.icons = icons["icons"]
        self.aliases = icons.get("aliases", {})
        self.width = icons.get("width", 16)
        self.height = icons.get("height", 16)

    def name_of(self, code_points):
        # The set drops the emoji presentation selector from its keys.
        bare = "-".join(p for p in code_points.split("-") if p != "fe0f")
        return self.names.get(bare) or self.names.get(code_points)

    def svg(self, code_points):
        """The emoji as an SVG document, or None when the set lacks it."""
        name = self.name_of(code_points)
        while name in self.aliases:
            alias = self.aliases[name]
            if set(alias) - {"parent"}:
                return None   # a flipped or rotated variant; none of our words needs one
            name = alias["parent"]
        icon = self.icons.get(name)
        if icon is None:
            return None
        left, top = icon.get("left", 0), icon.get("top", 0)
        width, height = icon.get("width", self.width), icon.get("height", self.height)
        return (f'<svg xmlns="http://www.w3.org/2000/svg" '
                f'xmlns:xlink="http://www.w3.org/1999/xlink" '
                f'viewBox="{left} {top} {width} {height}">{icon["body"]}</svg>')


def fetch_noto(scratch):
    say(f"Fetching the Noto Emoji set ({NOTO_PACKAGE}) from npm into a temporary folder")
    run(["npm", "pack", "--silent", NOTO_PACKAGE, "--pack-destination", str(scratch)],
        cwd=scratch)
    archives = list(scratch.glob("*.tgz"))
    if len(archives) != 1:
        fail(f"npm pack {NOTO_PACKAGE} left no single archive in {scratch}")
    with tarfile.open(archives[0]) as archive:
        if hasattr(tarfile, "data_filter"):
            archive.extractall(scratch, filter="data")
        else:
            archive.extractall(scratch)
    return scratch / "package"


# ---------------------------------------------------------------- pictures

def render(svg, target, scratch):
    """Writes the emoji on white as a baseline JPEG of at most MAX_BYTES."""
    svg_file, png_file, jpeg_file = (scratch / f"picture.{ext}" for ext in ("svg", "png", "jpg"))
    svg_file.write_text(svg, encoding="utf-8")
    margin = (PICTURE_SIZE - EMOJI_SIZE) // 2
    run(["rsvg-convert", "--format=png", "--keep-aspect-ratio",
         f"--width={EMOJI_SIZE}", f"--height={EMOJI_SIZE}",
         f"--page-width={PICTURE_SIZE}", f"--page-height={PICTURE_SIZE}",
         f"--left={margin}", f"--top={margin}", "--background-color=white",
         f"--output={png_file}", str(svg_file)])
    for quality in QUALITIES:
        # TrueColor keeps grey pictures in colour JPEGs; strip drops the
        # profile and comments, which only add bytes.
        run(["convert", str(png_file), "-background", "white", "-alpha", "remove",
             "-alpha", "off", "-type", "TrueColor", "-strip", "-interlace", "none",
             "-sampling-factor", "2x2,1x1,1x1", "-quality", str(quality),
             f"jpeg:{jpeg_file}"])
        data = jpeg_file.read_bytes()
        if len(data) <= MAX_BYTES:
            break
    else:
        fail(f"{target.name}: still {len(data)} bytes at quality {QUALITIES[-1]}")
    if not is_baseline_jpeg(data):
        fail(f"{target.name}: convert did not write a baseline JPEG")
    partial = target.with_name(target.name + ".part")
    partial.write_bytes(data)
    partial.replace(target)
    return len(data), quality


def is_baseline_jpeg(data):
    """True when the first frame header is a baseline one (SOF0)."""
    if data[:2] != b"\xff\xd8":
        return False
    position = 2
    while position + 4 <= len(data) and data[position] == 0xFF:
        marker = data[position + 1]
        if 0xC0 <= marker <= 0xCF and marker not in (0xC4, 0xC8, 0xCC):
            return marker == 0xC0
        position += 2 + int.from_bytes(data[position + 2:position + 4], "big")
    return False


# ---------------------------------------------------------------- main

def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--language", choices=list(LANGUAGES), default="it",
                        help="the words' language (default: it)")
    parser.add_argument("--words", type=Path,
                        help="the word list (default: data/words.txt for it, else data/words-CODE.txt)")
    parser.add_argument("--out", type=Path,
                        help="the picture folder (default: data/immagini for it, else data/immagini-CODE)")
    parser.add_argument("--noto", type=Path,
                        help="an unpacked @iconify-json/noto package instead of fetching one")
    parser.add_argument("--all", action="store_true",
                        help="remake every picture, not only the missing ones")
    options = parser.parse_args()
    _, _, list_file, folder = LANGUAGES[options.language]
    options.words = options.words or REPO / "data" / list_file
    options.out = options.out or REPO / "data" / folder

    try:
        entries = read_word_list(options.words, options.language)
    except (OSError, UnicodeDecodeError) as error:
        fail(f"cannot read {options.words}: {error}")
    except ListError as error:
        fail(f"the word list has problems, nothing was written:\n{error}")
    say(f"{len(entries)} words in {options.words}")

    out = options.out
    # The names are UTF-8 bytes whatever the locale says file names are.
    target_of = {word: out / os.fsdecode((word + ".jpg").encode("utf-8"))
                 for _, word, _ in entries}
    to_make = [e for e in entries if options.all or not target_of[e[1]].exists()]

    ensure_tools(fetching=options.noto is None)
    with tempfile.TemporaryDirectory(prefix="quendo-pictures-") as scratch_name:
        scratch = Path(scratch_name)
        noto = NotoSet(options.noto if options.noto else fetch_noto(scratch))

        svgs, missing = {}, []
        for number, word, code_points in entries:
            svgs[word] = noto.svg(code_points)
            if svgs[word] is None:
                missing.append(f"{options.words.name}:{number}: {word}: the Noto set has no "
                               f"picture for {code_points}")
        if missing:
            fail("pictures missing, nothing was written:\n" + "\n".join(missing))

        out.mkdir(parents=True, exist_ok=True)
        for _, word, _ in to_make:
            size, quality = render(svgs[word], target_of[word], scratch)
            say(f"  wrote {word}.jpg ({size} bytes, quality {quality})")

    say(f"Made {len(to_make)} pictures; {len(entries) - len(to_make)} were already there.")
    listed = {target.name for target in target_of.values()}
    strays = sorted(p.name for p in out.iterdir() if p.name not in listed)
    for stray in strays:
        say(f"note: {os.fsdecode(stray)} in {options.out} is not in the word list")


if __name__ == "__main__":
    main()
