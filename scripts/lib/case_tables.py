"""Writes a header with the simple case mappings of Unicode 4.0, packed.

Usage: case_tables.py FOLDER HEADER

FOLDER holds UnicodeData.txt and DerivedAge.txt of any later version. Keeping the mappings between characters that
existed in 4.0 gives exactly those of 4.0.
"""

import itertools
import sys
import textwrap
from pathlib import Path

VERSION = (4, 0)
CODE_POINT_COUNT = 0x2FA1E
PAGE_SIZE = 512
UPPER_FIELD, LOWER_FIELD = 12, 13
LONGEST_SHORT_RUN, LONGEST_RUN = 64, 16448

TEMPLATE = """\
// Written by scripts/generate-case-tables from the Unicode Character Database. Do not edit.

#pragma once

#include "core/text/casing/UnicodeCaseTables.h"

namespace orlo {{

// clang-format off
inline constexpr std::uint8_t kPackedCaseDeltas[] = {{
{deltas}
}};

inline constexpr std::uint8_t kPackedLowerPages[] = {{
{lower}
}};

inline constexpr std::uint8_t kPackedUpperPages[] = {{
{upper}
}};

inline constexpr PackedCaseTables kUnicodeCaseData{{
    .codePointCount = 0x{count:X},
    .pageCount = {pages},
    .deltas = kPackedCaseDeltas,
    .lowerPages = kPackedLowerPages,
    .upperPages = kPackedUpperPages,
}};
// clang-format on

}} // namespace orlo
"""


def records(path):
    for line in path.read_text(encoding="utf-8").splitlines():
        if content := line.partition("#")[0].strip():
            yield [field.strip() for field in content.split(";")]


def old_characters(folder):
    characters = set()
    for span, age in records(folder / "DerivedAge.txt"):
        if tuple(map(int, age.split("."))) <= VERSION:
            bounds = [int(bound, 16) for bound in span.split("..")]
            characters.update(range(bounds[0], bounds[-1] + 1))
    return characters


def case_map(folder, field, characters):
    pairs = ((int(row[0], 16), int(row[field], 16)) for row in records(folder / "UnicodeData.txt") if row[field])
    return {source: target for source, target in pairs if source in characters and target in characters}


def page_numbers(mapping, pages):
    """Returns the page of each block of code points. A page not seen before is added to `pages`."""
    numbers = []
    for start in range(0, CODE_POINT_COUNT, PAGE_SIZE):
        page = tuple((mapping.get(c, c) - c) & 0x7FFF for c in range(start, start + PAGE_SIZE))
        numbers.append(pages.setdefault(page, len(pages)))
    return numbers


def run_prefix(length, first_byte):
    if length == 1 and first_byte < 0x80:
        return b""
    if length <= LONGEST_SHORT_RUN:
        return bytes([0xC0 + length - 1])
    return (0x8000 + length - LONGEST_SHORT_RUN - 1).to_bytes(2, "big")


def pack(values, width):
    packed = bytearray()
    for value, group in itertools.groupby(values):
        encoded = value.to_bytes(width, "big")
        for left in range(len(list(group)), 0, -LONGEST_RUN):
            packed += run_prefix(min(left, LONGEST_RUN), encoded[0]) + encoded
    return packed


def listing(data):
    text = " ".join(f"0x{byte:02X}," for byte in data)
    return textwrap.fill(text, width=120, initial_indent="    ", subsequent_indent="    ")


def main():
    folder, header = map(Path, sys.argv[1:])
    characters = old_characters(folder)
    lower, upper = (case_map(folder, field, characters) for field in (LOWER_FIELD, UPPER_FIELD))

    pages = {}
    lower_pages, upper_pages = page_numbers(lower, pages), page_numbers(upper, pages)
    header.write_text(
        TEMPLATE.format(
            deltas=listing(pack(itertools.chain.from_iterable(pages), 2)),
            lower=listing(pack(lower_pages, 1)),
            upper=listing(pack(upper_pages, 1)),
            count=CODE_POINT_COUNT,
            pages=len(pages),
        )
    )
    print(f"{len(lower)} lower and {len(upper)} upper mappings in {len(pages)} pages")


if __name__ == "__main__":
    main()
