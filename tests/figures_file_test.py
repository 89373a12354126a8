#!/usr/bin/env python3
"""The figures file of `hydrodrive --figures FILE` from the outside.

  figures_file_test.py values PROGRAM EXAMPLES-DIR DOC-DIR
      runs the program on the examples, on runs that fault and on runs whose
      answers end early, and holds every figure of each file against the binary32
      value that tests/figures/figures.py works out for the same answers: the
      same names, the same bits, written as the shortest decimal that reads back
      to them; the status and the fault as the run ends; and the example file in
      DOC-DIR as the cylinder example's figures.
  figures_file_test.py schema PROGRAM EXAMPLES-DIR DOC-DIR
      validates the same files, and the example in DOC-DIR, against
      DOC-DIR/figures.schema.json. Exits 77 (skipped) without the Python module
      jsonschema.
"""
import json
import math
import os
import struct
import subprocess
import sys
import tempfile
from decimal import Decimal, ROUND_CEILING, ROUND_FLOOR

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), 'figures'))
import figures  # noqa: E402
import pump_checks  # noqa: E402

SKIPPED = 77


def lines_of(path):
    with open(path, encoding='ascii') as f:
        return f.read().splitlines()


def cases(examples):
    """(name, answer lines, exit status) of every run the files are taken from."""
    cylinder = lines_of(os.path.join(examples, 'cylinder.txt'))
    motor = lines_of(os.path.join(examples, 'motor.txt'))
    return [
        ('cylinder example', cylinder, 0),
        ('motor example', motor, 0),
        ('cylinder example, pushing', cylinder[:-1] + ['4'], 0),
        ('cylinder, a pump of a third of the need', cylinder[:4] + ['0.01 25 0.92'] + cylinder[5:], 0),
        # The losses then outgrow the nominal pressure: the cylinder table takes
        # the square root of a negative number.
        ('cylinder, cm3 typed for dm3', cylinder[:4] + ['32 25 0.92'] + cylinder[5:], 1),
        ('motor, nominal pressure 0', ['0'] + motor[1:], 131),
        ('cylinder, nominal pressure 0', ['0'] + cylinder[1:], 131),
        ('motor, input ends before the lengths', motor[:8], 1),
        # Lengths so long that the losses along the lines overflow binary32: the
        # losses' check is made on an infinite figure.
        ('cylinder, lengths that overflow the losses', cylinder[:8] + ['1 9.3e33 3.33e34'] + cylinder[9:], 132),
        ('cylinder, input ends before the working mode', cylinder[:-1], 1),
        ('cylinder, input ends before the pump', cylinder[:4], 1),
        ('input ends at once', [], 1),
    ]


# The cases held against the schema only: the independent model works out the
# figures of a run that goes on to its end, not where binary32 overflows.
SCHEMA_ONLY = {'cylinder, lengths that overflow the losses'}

# The checks that must warn on a case (others may warn too; an empty set: none
# may). The motor example's pump, 2.66 dm3/s, falls short of the need with the
# motor's own efficiencies, 41.469 / 16 / (0.9 x 0.95) = 3.0314 dm3/s, and
# its motor of 250 cm3 turns at 0.95 x 2.66 / 0.25 = 10.108 rev/s with its
# volumetric efficiency, short of NM x KZC = 10 x 1.2. (Its pressure and drain
# lines run at Re 3763.1 and 2687.9, intermittent, and pass: the program's
# turbulent friction there is the larger.)

WARNINGS = {
    'cylinder example': set(),
    'motor example': {'pump.delivery', 'motor.speed'},
    'cylinder, a pump of a third of the need': {'pump.delivery'},
    'cylinder, cm3 typed for dm3': {'pump.delivery', 'pump.units'},
    'cylinder, lengths that overflow the losses': {'losses.total'},
}


class Num(str):
    """A number of the file as written."""


def load_exact(text):
    return json.loads(text, parse_float=Num, parse_int=Num)


def bits(x):
    return struct.unpack('I', struct.pack('f', x))[0]


def shortest_length(value):
    """The fewest characters of a decimal that reads back to the binary32 value,
    in the forms of C's %f and %e (at least two exponent digits): the fewest
    significant digits, written the shorter way. A large whole number may then
    be written with all its own digits in the same length (17139223552, not
    17139224000)."""
    sign = '-' if math.copysign(1, value) < 0 else ''
    exact = abs(Decimal(value))
    if exact == 0:
        return len(sign + '0')
    for n in range(1, 10):
        quantum = Decimal(1).scaleb(exact.adjusted() - (n - 1))
        lengths = []
        for rounding in (ROUND_FLOOR, ROUND_CEILING):
            candidate = exact.quantize(quantum, rounding=rounding)
            if candidate == 0 or bits(figures.decimal_f32(str(candidate))) != bits(abs(value)):
                continue
            digits = ''.join(map(str, candidate.normalize().as_tuple().digits))
            e = candidate.adjusted() + 1  # the value is 0.DIGITS x 10^e
            if e >= len(digits):
                fixed = digits + '0' * (e - len(digits))
            elif e > 0:
                fixed = digits[:e] + '.' + digits[e:]
            else:
                fixed = '0.' + '0' * -e + digits
            scientific = digits[0] + ('.' + digits[1:] if len(digits) > 1 else '') + 'e%+03d' % (e - 1)
            lengths.append(len(sign) + min(len(fixed), len(scientific)))
        if lengths:
            return min(lengths)
    raise AssertionError('no decimal of 9 digits reads back to %r' % value)


class Checker:
    def __init__(self):
        self.failures = 0
        self.passes = 0

    def check(self, name, ok, detail=''):
        if ok:
            self.passes += 1
        else:
            self.failures += 1
            print('FAIL: %s%s' % (name, (': ' + detail) if detail else ''))

    def real(self, name, text, want):
        if not isinstance(text, Num):
            self.check(name, False, 'not a number: %r' % (text,))
            return
        got = figures.decimal_f32(text)
        self.check(name, bits(got) == bits(want), '%s reads back to %r, worked out %r' % (text, got, want))
        self.check(name + ' is the shortest decimal', len(text) == shortest_length(want),
                   '%s, the shortest has %d characters' % (text, shortest_length(want)))

    def figures(self, name, got, want):
        """A row or the values: the same names and every value's bits."""
        self.check(name + ': names', isinstance(got, dict) and set(got) == set(want),
                   'file %s, worked out %s' % (sorted(got) if isinstance(got, dict) else got, sorted(want)))
        if isinstance(got, dict):
            for key in sorted(set(got) & set(want)):
                self.real('%s: %s' % (name, key), got[key], want[key])

    def rows(self, name, got, want):
        self.check(name + ': rows', isinstance(got, list) and len(got) == len(want),
                   '%d rows, worked out %d' % (len(got) if isinstance(got, list) else -1, len(want)))
        for i, (g, w) in enumerate(zip(got or [], want)):
            self.figures('%s row %d' % (name, i + 1), g, w)

    def document(self, name, doc, status, want):
        """One figures file against the run's status and its worked-out figures."""
        self.check(name + ': status', doc.get('status') == Num(str(status)), 'status %r' % doc.get('status'))
        self.check(name + ': fault', doc.get('fault') == want['fault'], '%r, worked out %r' % (doc.get('fault'), want['fault']))
        for key in ('actuator', 'mode'):
            self.check('%s: %s' % (name, key), doc.get(key) == want[key], '%r, worked out %r' % (doc.get(key), want[key]))
        self.figures(name + ': values', doc.get('values'), want['values'])
        self.rows(name + ': pumpTable', doc.get('pumpTable'), want['pumpTable'])
        self.rows(name + ': cylinderTable', doc.get('cylinderTable'), want['cylinderTable'])
        # The warnings a design's figures call for, and the need the pump's
        # delivery is held against: what the actuator the run chose takes of
        # it, or before the choice NH / P over the actuator's own share
        # (pump_checks.py), in binary32.
        if name in WARNINGS:
            warned = {c.get('id') for c in doc.get('checks', []) if c.get('verdict') == 'warn'}
            wanted = WARNINGS[name]
            only = name.endswith(' example')
            self.check(name + ': warnings', (wanted == warned if only else wanted <= warned) if wanted else not warned,
                       'warned %s, worked out %s' % (sorted(warned), sorted(wanted)))
        for c in doc.get('checks', []):
            if c.get('id') == 'pump.delivery' and c.get('verdict') != 'not-reached':
                self.real(name + ': the need of pump.delivery', c.get('low'), pump_checks.take(want))
        # A check of a single figure holds the figure's own value.
        for c in doc.get('checks', []):
            if c.get('value') is not None and c.get('figure') in want['values']:
                self.real('%s: check %s' % (name, c.get('id')), c['value'], want['values'][c['figure']])


def run_program(program, lines, work):
    figures_file = os.path.join(work, 'figures.json')
    if os.path.exists(figures_file):
        os.remove(figures_file)
    answers = ''.join(line + '\n' for line in lines).encode('ascii')
    done = subprocess.run([program, '--figures', figures_file, 'r.txt'], input=answers, cwd=work,
                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=120)
    with open(figures_file, 'rb') as f:
        return done.returncode, f.read()


def main(argv):
    if len(argv) != 5 or argv[1] not in ('values', 'schema'):
        print(__doc__, file=sys.stderr)
        return 2
    mode, program, examples, doc_dir = argv[1:]
    program = os.path.abspath(program)
    validate = None
    if mode == 'schema':
        try:
            import jsonschema
        except ImportError:
            print('skipped: no Python module jsonschema')
            return SKIPPED
        with open(os.path.join(doc_dir, 'figures.schema.json'), encoding='utf-8') as f:
            schema = json.load(f)
        jsonschema.Draft202012Validator.check_schema(schema)
        validator = jsonschema.Draft202012Validator(schema)
        validate = lambda doc: [e.message for e in validator.iter_errors(doc)]  # noqa: E731

    out = Checker()
    with tempfile.TemporaryDirectory() as work:
        for name, lines, status in cases(examples):
            returncode, data = run_program(program, lines, work)
            out.check(name + ': exit status', returncode == status, 'status %d' % returncode)
            try:
                text = data.decode('utf-8')
            except UnicodeDecodeError:
                out.check(name + ': UTF-8', False)
                continue
            if validate:
                doc = json.loads(text)
                errors = validate(doc)
                out.check(name + ': matches the schema', not errors, '; '.join(errors))
                # A check made on a figure that is not finite is a warning, never a check that holds.
                for c in doc.get('checks', []):
                    if c.get('id') in WARNINGS.get(name, ()):
                        out.check('%s: %s warns' % (name, c['id']), c.get('verdict') == 'warn', repr(c.get('verdict')))
            elif name not in SCHEMA_ONLY:
                out.document(name, load_exact(text), returncode, figures.figures_of(lines))

    with open(os.path.join(doc_dir, 'figures-example.json'), encoding='utf-8') as f:
        text = f.read()
    if validate:
        errors = validate(json.loads(text))
        out.check('doc example matches the schema', not errors, '; '.join(errors))
    else:
        out.document('doc example', load_exact(text), 0, figures.figures_of(lines_of(os.path.join(examples, 'cylinder.txt'))))
    print('%d passed, %d failed' % (out.passes, out.failures))
    return 1 if out.failures else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
