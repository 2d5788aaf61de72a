#!/usr/bin/env bash
# Writes the seed stores of the prefs_store target (SQLite files, laid out as the game writes
# them) with the sqlite3 shell. The stores are committed; run this only to change them.
set -euo pipefail
out=$(cd "$(dirname "$0")" && pwd)/corpus/prefs_store
mkdir -p "$out"
schema="PRAGMA journal_mode=WAL;
CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID;"

store() {  # store <file> <user_version> <rows>
  rm -f "$out/$1"
  sqlite3 "$out/$1" "$schema PRAGMA user_version=$2; INSERT INTO prefs VALUES $3;" >/dev/null
}

level='{"m_OverrideDefaultLevelData":false,"m_LevelName":"Level 3","m_LevelNumber":3,"m_LevelProgress":60}'
darts='{"RowCount":1,"MergeRows":[{"IsActive":false,"MergeCells":[{"IsOccupied":true,"Level":2}]}]}'
store played.sqlite 1 "('GameLaunchCount',3),('InstallationID','0f8e2b9c-3c1d-4a6e-9d7b-2a5c8e1f4b3d'),
  ('Coin',1840),('IsVibrationOn',1),('IsMusicMuted',0),('TotalAttempts',4),('TotalGameWins',2),
  ('HighScore',5120),('HighScoreLevel',3),('OnGameClosedLevelData','$level'),('DartData','$darts'),
  ('FlushDeviceConfig','-1'),('Volume',0.75)"
store huge-numbers.sqlite 1 "('GameLaunchCount',2147483647),('TotalAttempts',2147483647),
  ('TotalGameWins',2147483647),('CurrentLevelAttempts',4294967296),('Coin',9223372036854775807),
  ('HighScore',-9223372036854775808),('HighScoreLevel',-1),('Volume',1e308),
  ('OnGameClosedLevelData','{\"m_LevelNumber\":18446744073709551615}')"
store wrong-types.sqlite 1 "('GameLaunchCount','three'),('Coin',1.5),('InstallationID',42),
  ('IsVibrationOn','1'),(CAST(x'6b00ff' AS TEXT),'key with a NUL'),
  ('OnGameClosedLevelData','{\"m_LevelNumber\":\"3\"}'),('DartData',7)"
store blob-value.sqlite 1 "('GameLaunchCount',1),('Avatar',x'89504e47')"
store other-version.sqlite 7 "('GameLaunchCount',1)"
store deep-texts.sqlite 1 "('OnGameClosedLevelData','$(printf '[%.0s' {1..3000})'),
  ('DartData','$(printf '{\"a\":%.0s' {1..3000})')"
head -c 4096 "$out/played.sqlite" >"$out/truncated.sqlite"
: >"$out/empty"
printf 'SQLite format 3\0 but nothing after the header\n' >"$out/not-a-store"
