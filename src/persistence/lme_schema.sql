-- The empty usage database lme.lmt. The build turns this file into the template that sits
-- beside the program; the program copies the template over lme.lml when that is missing or
-- empty and never creates or alters tbl_pattern itself.
--
-- tbl_pattern: one row per computer, user and day. Flags (processed, uploaded) are 0 for
-- false and any other value for true. tbl_debug is not here: the debug log creates it on
-- first use.

CREATE TABLE tbl_pattern (
  AutoID     INTEGER PRIMARY KEY AUTOINCREMENT,
  client     INTEGER NOT NULL DEFAULT 0,
  machine    TEXT    NOT NULL DEFAULT '',
  "user"     TEXT    NOT NULL DEFAULT '',
  dYear      INTEGER NOT NULL DEFAULT 0,
  dMonth     INTEGER NOT NULL DEFAULT 0,
  dDay       INTEGER NOT NULL DEFAULT 0,
  pattern    TEXT    NOT NULL DEFAULT '',
  usageLimit INTEGER NOT NULL DEFAULT 0,
  usageFirst INTEGER NOT NULL DEFAULT 0,
  usageLast  INTEGER NOT NULL DEFAULT 0,
  usageTotal INTEGER NOT NULL DEFAULT 0,
  logonTotal INTEGER NOT NULL DEFAULT 0,
  processed  INTEGER NOT NULL DEFAULT 0,
  uploaded   INTEGER NOT NULL DEFAULT 0
);

-- Keeps one row a day for each computer and user, whatever the callers do.
CREATE UNIQUE INDEX ix_pattern_day ON tbl_pattern (machine, "user", dYear, dMonth, dDay);

-- The upload selects a user's rows that are not yet processed or uploaded.
CREATE INDEX ix_pattern_user ON tbl_pattern ("user", processed, uploaded);
