#!/usr/bin/env python3
"""The requirements schema against the documented example and against the
members the program refuses: every example passes, and each object the reader
refuses for a member's type, band or name fails the schema too.

  requirements_schema_test.py DOC-DIR

Exits 77 (skipped) without the Python module jsonschema.
"""
import copy
import json
import os
import sys


def main(argv):
    try:
        import jsonschema
    except ImportError:
        print('skipped: no Python module jsonschema')
        return 77
    doc = argv[1]
    with open(os.path.join(doc, 'requirements.schema.json'), encoding='utf-8') as f:
        schema = json.load(f)
    jsonschema.Draft202012Validator.check_schema(schema)
    validator = jsonschema.Draft202012Validator(schema)
    with open(os.path.join(doc, 'requirements-example.json'), encoding='utf-8') as f:
        example = json.load(f)
    failures = [f'the example: {e.message}' for e in validator.iter_errors(example)]

    motor = {'actuator': 'motor', 'm': 0.5, 'nm': 10, 'rg': 880, 'nyu': 30, 'lbc': 1.5, 'lhp': 6, 'lcl': 4,
             'kmhp': 12, 'kmcl': 8}
    if list(validator.iter_errors(motor)):
        failures.append('a motor\'s requirements are refused')
    # Objects the program refuses (tests/requirements_test.cpp): the schema must too.
    refused = {
        'a typo': {'lhb': 5},
        'a zero load': {'f': 0},
        'a load as text': {'f': '50'},
        'an efficiency in per cent': {'nob': 92},
        'a density in g/cm3': {'rg': 0.9},
        'a torque for a cylinder': {'m': 5},
        'an unknown mode': {'mode': 'both'},
        'an unknown mounting': {'mounting': 'clamped'},
        'a fractional rpm': {'rpm': 1500.5},
    }
    for what, change in refused.items():
        wrong = copy.deepcopy(example)
        wrong.update(change)
        if not list(validator.iter_errors(wrong)):
            failures.append(f'{what} passes the schema')
    for member in ('actuator', 'f', 'nyu'):
        wrong = copy.deepcopy(example)
        del wrong[member]
        if not list(validator.iter_errors(wrong)):
            failures.append(f'the example without {member} passes the schema')
    for line in failures:
        print(line)
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
