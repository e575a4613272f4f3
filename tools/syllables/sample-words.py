#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws words nobody on the team chose from Debian's word lists, to check
the syllable split on: mostly nouns (German nouns by their capital; in the
other languages, words whose ending marks no verb, adverb or plural), four
to twelve letters, no apostrophe, no capital elsewhere, no Roman numeral. The draw is seeded,
so the same command gives the same words.

usage: sample-words.py CODE [COUNT] [SEED]   (CODE: it, en, fr, de, es)
"""
import random
import re
import sys

LISTS = {
    "it": "/usr/share/dict/italian",
    "en": "/usr/share/dict/american-english",
    "fr": "/usr/share/dict/french",
    "de": "/usr/share/dict/ngerman",
    "es": "/usr/share/dict/spanish",
}

# Endings of verb forms, adverbs and plurals, left out to keep to nouns.
NOT_NOUNS = {
    "it": r"(are|ere|ire|ava|ano|ono|ato|ata|ati|ate|ito|ita|iti|ite|mente|i)$",
    "en": r"(s|ed|ing|ly|er|est|ize|ise|ful|ous|ive|able|ible|al|ic|ish|less)$",
    "fr": r"(er|ez|ons|ent|ait|ais|aient|ant|ir|ra|rai|ront|é|ée|és|ées|ment|s|x|ai|asse|ât|ît|ût|a|it|ie|ue|if|ive|eux|euse|al|ale|ique|able|ible|oie|oient|onne|ise|ine|ille|e[lrt]te)$",
    "de": r"(en|ern|es|s)$",
    "es": r"(ar|er|ir|ando|iendo|ado|ada|ido|ida|aba|mente|s|ía|ían)$",
}


def main():
    code = sys.argv[1]
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 150
    seed = int(sys.argv[3]) if len(sys.argv) > 3 else 2025
    word_shape = r"[A-ZÄÖÜ][a-zäöüß]{3,11}" if code == "de" else r"[a-zà-ÿœ]{4,12}"
    with open(LISTS[code], encoding="utf-8") as f:
        words = sorted({line.strip() for line in f})
    words = [w for w in words if re.fullmatch(word_shape, w) and not re.search(NOT_NOUNS[code], w)
             and not re.fullmatch(r"[ivxlcdm]+", w)]  # Roman numerals
    for word in random.Random(seed).sample(words, count):
        print(word)


if __name__ == "__main__":
    main()
