"""Prints the id (Class.method) of every test case of one end-to-end script,
one per line, so that long scripts whose cases stand alone can run as
separate tests, each with its own time limit."""
import os
import sys
import unittest

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, here)


def cases(suite):
    for item in suite:
        if isinstance(item, unittest.TestSuite):
            yield from cases(item)
        else:
            yield item


module = os.path.splitext(os.path.basename(sys.argv[1]))[0]
for case in cases(unittest.defaultTestLoader.loadTestsFromName(module)):
    print(case.id().split(".", 1)[1])
