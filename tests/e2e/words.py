# SPDX-FileCopyrightText: 2026 Prognoz pogody authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""Words that mix Latin and Cyrillic letters: speech reads a Latin letter inside a Russian word in
English, and braille shows another letter. And Cyrillic words, where a text should be English."""
import unicodedata


def words(text):
    """The runs of letters in text."""
    word = ""
    for c in text + " ":
        if c.isalpha():
            word += c
        elif word:
            yield word
            word = ""


def mixed_script_words(text):
    return [word for word in words(text)
            if {"LATIN", "CYRILLIC"} <= {unicodedata.name(c, "?").split()[0] for c in word}]


def cyrillic_words(text):
    return [word for word in words(text) if any(unicodedata.name(c, "?").startswith("CYRILLIC") for c in word)]
