#!/usr/bin/env python3
"""Decimals of at most 15 significant digits whose nearest double is exactly
a midpoint between two binary32 values while they themselves are not: a
reader that rounds such a decimal to double and then to binary32 takes the
wrong neighbour. Prints each decimal with its correctly rounded binary32
value (bits in hex), worked out in exact rational arithmetic; the table of
tests/number_text_test.cpp holds these lines.

  decimal_midpoints.py [COUNT]
"""
import random
import struct
import sys
from fractions import Fraction


def nearest_binary32(v):
    """v > 0 in the normal range, rounded to the nearest binary32, ties to even."""
    e = v.numerator.bit_length() - v.denominator.bit_length()
    if Fraction(2) ** e > v:
        e -= 1
    scaled = v / Fraction(2) ** (e - 23)  # 2^23 <= scaled < 2^24
    q = scaled.numerator // scaled.denominator
    rest = scaled - q
    if rest > Fraction(1, 2) or (rest == Fraction(1, 2) and q % 2 == 1):
        q += 1
    return Fraction(q) * Fraction(2) ** (e - 23)


def bits(value):
    return struct.unpack('<I', struct.pack('<f', float(value)))[0]


def double_then_single(text):
    return struct.unpack('<f', struct.pack('<f', float(text)))[0]


def hard_decimals(count, seed=20261231):
    rng = random.Random(seed)
    found = []
    while len(found) < count:
        single = struct.unpack('<f', struct.pack('<f', rng.uniform(1, 2) * 2.0 ** rng.randint(-20, 20)))[0]
        upper = struct.unpack('<f', struct.pack('<I', bits(single) + 1))[0]
        midpoint = (Fraction(single) + Fraction(upper)) / 2
        for digits in range(9, 16):
            text = '%.*e' % (digits - 1, float(midpoint))  # the midpoint is a double exactly
            v = Fraction(text)
            if v == midpoint or Fraction(float(v)) != midpoint:
                continue
            right = nearest_binary32(v)
            if float(right) != double_then_single(text):
                found.append((text, right))
                break
    return found


def main(argv):
    count = int(argv[1]) if len(argv) > 1 else 8
    for text, right in hard_decimals(count):
        print('{"%s", 0x%08x},  // %r' % (text, bits(right), float(right)))
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
