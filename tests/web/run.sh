#!/usr/bin/env bash
# The browser test on a built site (default build-web/site): installs playwright-core from npm
# (tests/web/package-lock.json) and runs tests/web/browser.test.mjs in Debian's chromium.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
site="$(cd "${1:-$here/../../build-web/site}" && pwd)"
command -v chromium >/dev/null || { echo "browser test: Debian's chromium is not installed" >&2; exit 1; }
if [ ! -d "$here/node_modules/playwright-core" ]; then
  (cd "$here" && npm ci --no-audit --no-fund --silent) ||
    { echo "browser test: npm could not install playwright-core" >&2; exit 1; }
fi
cd "$here"
SITE="$site" SHOTS="${SHOTS:-$site/../shots}" node --test --test-concurrency=1 browser.test.mjs
