"""Sets succubi's levels in a save, for screenshots: levels.py SAVE ID=LEVEL ..."""
import json
import sqlite3
import sys

db = sqlite3.connect(sys.argv[1])
for arg in sys.argv[2:]:
    sid, level = (int(x) for x in arg.split("="))
    key = f"{sid - 1}SUCCUBUS"
    row = json.loads(db.execute("SELECT value FROM prefs WHERE key = ?", (key,)).fetchone()[0])
    row["level_now"] = level
    db.execute("UPDATE prefs SET value = ? WHERE key = ?",
               (json.dumps(row, ensure_ascii=False, separators=(",", ":")), key))
db.commit()
