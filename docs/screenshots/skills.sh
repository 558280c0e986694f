#!/usr/bin/env bash
# Renders the README's skill screenshots: build, then run from the repository root
#   bash docs/screenshots/skills.sh
# The save that shots.txt leaves (stage 1, リリム served once), with リリム raised to level 12
# and three skill points as the enhancement screen would leave her; then skills.txt (seed 3, a
# winning spin) serves her, opens the circle, spins the roulette and uses her first skill (the
# next bill doubled). Writes over the screenshots shots.txt makes with the same pictures.
set -euo pipefail
cd "$(dirname "$0")/../.."
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
build/succubus-cafe --headless --seed 1 --data-dir "$data" --script docs/screenshots/shots.txt
sqlite3 "$data/prefs.sqlite3" \
  "UPDATE prefs SET value = json_set(value, '$.level_now', 12, '$.skill_now', 3) WHERE key = '0SUCCUBUS';"
build/succubus-cafe --headless --seed 3 --data-dir "$data" --script docs/screenshots/skills.txt
