#!/usr/bin/python3
"""Peer figures for bench_sampledb: the same table in an in-memory SQLite
database through Python's sqlite3 module (autocommit, like the program),
filled by a bare loop of one prepared insert per record with the same 24
values (X and Y as packed little-endian doubles), then the record table's
ORDER BY (first 256 rows, what a view shows first) and the LIKE search of a
sample name. Prints '<op> <best seconds>' per line."""
import sqlite3
import sys
import time
import uuid
from datetime import date

import numpy as np

records, points, runs = int(sys.argv[1]), int(sys.argv[2]), int(sys.argv[3])

CREATE = ("create table sample (Sam_ID integer PRIMARY KEY AUTOINCREMENT, Sam_RecordName TEXT UNIQUE,"
          "Sam_RecordUserName TEXT,Sam_CompanyName TEXT,Sam_RecordDateTime timestamp NOT NULL DEFAULT "
          "current_timestamp,Sam_DataQuality TEXT,Sam_InstrumentCategory TEXT,Sam_InstrumentName TEXT,"
          "Sam_InstrumentModel TEXT,Sam_SampleName TEXT,Sam_ExperimentCondition TEXT,Sam_DataPoints INTEGER NOT "
          "NULL DEFAULT 0,Sam_DataX blob,Sam_DataY blob,Sam_DataXmin Float,Sam_DataXmax Float,Sam_DataYmin "
          "Float,Sam_DataYmax Float,Sam_IsMeanData INTEGER NOT NULL DEFAULT 0,Sam_DataFileType TEXT,Sam_Note1 "
          "TEXT,Sam_Note2 TEXT,Sam_Note3 TEXT,Sam_GUIDs TEXT)")
COLUMNS = ["Sam_RecordName", "Sam_RecordUserName", "Sam_CompanyName", "Sam_RecordDateTime", "Sam_DataQuality",
           "Sam_InstrumentCategory", "Sam_InstrumentName", "Sam_InstrumentModel", "Sam_SampleName",
           "Sam_ExperimentCondition", "Sam_DataPoints", "Sam_DataX", "Sam_DataY", "Sam_DataXmin", "Sam_DataXmax",
           "Sam_DataYmin", "Sam_DataYmax", "Sam_IsMeanData", "Sam_DataFileType", "Sam_Note1", "Sam_Note2",
           "Sam_Note3", "Sam_GUIDs"]
LISTED = ["Sam_ID"] + [c for c in COLUMNS if c not in ("Sam_DataX", "Sam_DataY")]
INSERT = "insert into sample (%s) values (%s)" % (",".join(COLUMNS), ",".join("?" * len(COLUMNS)))
BASE = "select %s from sample" % ",".join(LISTED)

db = sqlite3.connect(":memory:", isolation_level=None)
db.execute(CREATE)
x = np.linspace(1100, 1100 + 0.7 * (points - 1), points)
xb = x.astype("<f8").tobytes()
today = date.today().isoformat()

t0 = time.perf_counter()
for i in range(records):
    y = np.sin(x * 0.01) + 0.001 * i
    db.execute(INSERT, ("S" if i == 0 else "S_%d" % i, "user%d" % (i % 7), "", today, "", "", "", "",
                        "sample%05d" % i, "", points, xb, y.astype("<f8").tobytes(), float(x[0]), float(x[-1]),
                        float(y.min()), float(y.max()), 0, "", "", "", "", str(uuid.uuid4())))
print("insert", time.perf_counter() - t0)


def best(fn):
    b = float("inf")
    for _ in range(runs):
        t = time.perf_counter()
        fn()
        b = min(b, time.perf_counter() - t)
    return b


print("sort", best(lambda: db.execute(BASE + " order by Sam_RecordUserName DESC").fetchmany(256)))
print("search", best(lambda: db.execute(BASE + " where Sam_SampleName like ?", ("%sample0421%",)).fetchall()))
