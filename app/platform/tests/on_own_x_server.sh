#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALVORIN
# Runs a test program on an Xvfb of its own, without a window manager, through Qt's X11
# platform. Usage: on_own_x_server.sh PROGRAM [ARGUMENT]...
set -euo pipefail
# shellcheck source=../../../scripts/lib/x_session.sh
source "$(dirname "$0")/../../../scripts/lib/x_session.sh"
start_xvfb /dev/null -noreset
QT_QPA_PLATFORM=xcb "$@"
