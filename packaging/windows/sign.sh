#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALVORIN
# Signs Windows files in place with Authenticode (osslsigncode, SHA-256) when the publisher
# names a certificate; without one, leaves them as they are, so that an unsigned build
# stays the same bytes on every machine. A signed file keeps its mode and time: the zip
# and the installer store both.
#
# Usage: sign.sh FILE...    (an .exe, a .dll or an .msi)
# From the environment:
#   KALVORIN_SIGN_PKCS12          the certificate, its chain and its key, as a PKCS#12 file
#   KALVORIN_SIGN_PASSWORD_FILE   a file holding the PKCS#12 password (its first line), or
#   KALVORIN_SIGN_PASSWORD        the password itself; never on a command line
#   KALVORIN_SIGN_TIMESTAMP_URL   an RFC 3161 timestamp server (optional: without one the
#                                 signatures are no longer valid once the certificate expires)
set -euo pipefail
say() { echo "sign: $*" >&2; }

pkcs12=${KALVORIN_SIGN_PKCS12:-}
if [[ -z $pkcs12 ]]; then
    # A password or a server without a certificate is a signing that went wrong, not a
    # choice to leave the files unsigned.
    for name in KALVORIN_SIGN_PASSWORD_FILE KALVORIN_SIGN_PASSWORD KALVORIN_SIGN_TIMESTAMP_URL; do
        [[ -z ${!name:-} ]] || { say "$name is set but KALVORIN_SIGN_PKCS12 is not"; exit 1; }
    done
    exit 0
fi
[[ -r $pkcs12 ]] || { say "cannot read KALVORIN_SIGN_PKCS12 $pkcs12"; exit 1; }
password_file=${KALVORIN_SIGN_PASSWORD_FILE:-}
if [[ -n $password_file ]]; then
    [[ -r $password_file ]] || { say "cannot read KALVORIN_SIGN_PASSWORD_FILE $password_file"; exit 1; }
elif [[ ! -v KALVORIN_SIGN_PASSWORD ]]; then
    say "KALVORIN_SIGN_PKCS12 needs KALVORIN_SIGN_PASSWORD_FILE or KALVORIN_SIGN_PASSWORD"
    exit 1
fi
options=(-pkcs12 "$pkcs12" -h sha256 -n "KALVORIN 2")
if [[ -n ${KALVORIN_SIGN_TIMESTAMP_URL:-} ]]; then
    options+=(-ts "$KALVORIN_SIGN_TIMESTAMP_URL")
fi

for file in "$@"; do
    # Written beside the file (osslsigncode writes no file that exists), then put in its
    # place.
    scratch=$(mktemp -d "$(dirname "$file")/.signing.XXXXXX")
    signed=$scratch/signed
    # The password reaches osslsigncode through a file or a pipe, never its arguments,
    # which any user of the machine can read.
    if [[ -n $password_file ]]; then
        ok=1; osslsigncode sign "${options[@]}" -readpass "$password_file" -in "$file" \
            -out "$signed" >"$scratch/log" 2>&1 || ok=0
    else
        ok=1; osslsigncode sign "${options[@]}" -readpass <(printf '%s\n' "$KALVORIN_SIGN_PASSWORD") \
            -in "$file" -out "$signed" >"$scratch/log" 2>&1 || ok=0
    fi
    if [[ $ok -eq 0 ]]; then
        cat "$scratch/log" >&2
        rm -rf "$scratch"
        say "signing $file failed"
        exit 1
    fi
    chmod --reference="$file" "$signed"
    touch --reference="$file" "$signed"
    mv -f "$signed" "$file"
    rm -rf "$scratch"
    say "signed $(basename "$file")"
done
