#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALVORIN
# A signed release, made from the build's shipped folder with a certificate made for the
# run (a CA of its own and a code-signing certificate it issued, without a timestamp
# server, which is not reachable offline), beside an unsigned one made the same way:
# - kalvorin2.exe, uninstall.exe, the uninstaller (uninst.exe, as the installer writes it
#   under Wine), the installer and the MSI each carry a signature osslsigncode verifies
#   against that CA, and against no other; the unsigned ones carry none;
# - each signed program with its signature removed is the unsigned one, byte for byte but
#   for the PE checksum the signing sets and the padding that aligns the signature; the
#   installer and the MSI, whose contents are signed too, install and hold the same files
#   as the unsigned ones once those signatures are removed in turn;
# - the password from the environment signs; a wrong password, a timestamp server that
#   does not answer and a password without a certificate stop the signing.
# Usage: check_signatures.sh VERSION FOLDER LISTS WAITER ICON -- WINE_RUN...
#   FOLDER is the shipped folder; LISTS the folder deploy.sh wrote the installer's lists
#   into, which holds kalvorin2.wxs too; WAITER the linked uninstall.exe.
set -euo pipefail
version=$1 folder=$2 lists=$3 waiter=$4 icon=$5
shift 6
wine_run=("$@")
here=$(cd "$(dirname "$0")/.." && pwd)
sign=$here/sign.sh
name=$(basename "$folder")
unset KALVORIN_SIGN_PKCS12 KALVORIN_SIGN_PASSWORD KALVORIN_SIGN_PASSWORD_FILE \
    KALVORIN_SIGN_TIMESTAMP_URL

work=$PWD/signatures
rm -rf "$work"
mkdir -p "$work/keys"
keys=$work/keys

# The certificate: a CA, and a code-signing certificate it issued, packed with the CA
# into a PKCS#12 file under a password, as a publisher gets one.
make_ca() {
    openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=$2" \
        -addext basicConstraints=critical,CA:TRUE -addext keyUsage=critical,keyCertSign,cRLSign \
        -keyout "$keys/$1.key" -out "$keys/$1.pem" 2>/dev/null
}
make_ca ca "KALVORIN test CA"
make_ca other "Another CA"
openssl req -newkey rsa:2048 -nodes -subj "/CN=KALVORIN test signer" \
    -keyout "$keys/signer.key" -out "$keys/signer.csr" 2>/dev/null
printf '%s\n' basicConstraints=CA:FALSE keyUsage=critical,digitalSignature \
    extendedKeyUsage=codeSigning >"$keys/signer.ext"
openssl x509 -req -days 2 -in "$keys/signer.csr" -CA "$keys/ca.pem" -CAkey "$keys/ca.key" \
    -CAcreateserial -extfile "$keys/signer.ext" -out "$keys/signer.pem" 2>/dev/null
printf 'kodeord med mellemrum\n' >"$keys/password"
openssl pkcs12 -export -in "$keys/signer.pem" -inkey "$keys/signer.key" -certfile "$keys/ca.pem" \
    -passout "file:$keys/password" -out "$keys/signer.p12"

# One release in $work/$1: the folder with kalvorin2.exe signed or not, uninstall.exe,
# the installer and the MSI, made by the build's own scripts; the installer's lists name
# this folder in place of the build's.
make_release() {
    local out=$work/$1
    mkdir -p "$out"
    cp -a "$folder" "$lists/kalvorin2.wxs" "$lists/kalvorin2.ico" "$lists/msi_close_program.dll" "$out/"
    cp "$waiter" "$out/uninstall.exe"
    sed "s|^File \"$folder/|File \"$out/$name/|" "$lists/install_files.nsh" >"$out/install_files.nsh"
    cp "$lists/uninstall_files.nsh" "$out/"
    [[ $(grep -c "^File \"$out/$name/" "$out/install_files.nsh") -eq $(find "$folder" -type f | wc -l) ]] ||
        fail "the installer's list does not name every file of $folder"
    bash "$sign" "$out/$name/kalvorin2.exe" "$out/uninstall.exe"
    bash "$here/make_installer.sh" "$out/setup.exe" "$version" "$out/$name" "$out" \
        "$out/$name/licenses/LICENSES.txt" "$out/uninstall.exe" "$icon" >"$out/makensis.log" ||
        { cat "$out/makensis.log" >&2; fail "makensis failed"; }
    (cd "$out" && bash "$here/make_msi.sh" "$version" "$name" "$out/setup.msi")
    bash "$sign" "$out/setup.msi"
}
make_release unsigned
KALVORIN_SIGN_PKCS12=$keys/signer.p12 KALVORIN_SIGN_PASSWORD_FILE=$keys/password make_release signed

# Each installer, silently for the current user into a folder of its own under Wine: the
# files it writes, the uninstaller among them, copied out before the next install
# removes them.
# shellcheck source=fresh_prefix.sh
source "$(dirname "$0")/fresh_prefix.sh"
for release in unsigned signed; do
    run "$work/$release/setup.exe" /S /CurrentUser "/D=C:\\$release" ||
        fail "the $release installer ended with status $?"
    wait_all
    cp -a "$prefix/drive_c/$release" "$work/$release/installed"
done

# The same bytes but for the signature's own: the PE checksum (0 as linked, set by the
# signing) and the zero bytes that align the certificate table, which removing the
# signature leaves.
same_but_signature() {
    python3 - "$1" "$2" <<'PYTHON'
import struct, sys
signed, unsigned = (bytearray(open(name, "rb").read()) for name in sys.argv[1:])
for data in signed, unsigned:
    checksum = struct.unpack_from("<I", data, 0x3C)[0] + 24 + 64
    data[checksum:checksum + 4] = bytes(4)
rest = signed[len(unsigned):]
sys.exit(0 if signed[:len(unsigned)] == unsigned and len(rest) < 8 and not any(rest) else 1)
PYTHON
}
remove_signature() {
    osslsigncode remove-signature -in "$1" -out "$1.unsigned" >/dev/null && mv -f "$1.unsigned" "$1"
}

signed_files=(
    "$name/kalvorin2.exe"
    uninstall.exe
    installed/kalvorin2.exe
    installed/uninstall.exe
    installed/uninst.exe
    setup.exe
    setup.msi
)
verify() { osslsigncode verify -CAfile "$2" -in "$1" 2>&1; }
for file in "${signed_files[@]}"; do
    result=$(verify "$work/signed/$file" "$keys/ca.pem") ||
        fail "$file: the signature does not verify: $result"
    grep -q 'CN=KALVORIN test signer' <<<"$result" || fail "$file: not signed by the test signer: $result"
    echo "$file: $(grep -m1 '^Signature verification' <<<"$result" || echo verified)"
    if result=$(verify "$work/signed/$file" "$keys/other.pem"); then
        fail "$file: verifies against a CA that did not issue the certificate: $result"
    fi
    if result=$(verify "$work/unsigned/$file" "$keys/ca.pem"); then
        fail "$file: the unsigned release carries a signature: $result"
    fi
done

# The programs, the uninstaller as installed among them, without their signatures.
mkdir -p "$work/removed"
for file in "$name/kalvorin2.exe" uninstall.exe installed/uninst.exe; do
    copy=$work/removed/$(basename "$file")
    cp "$work/signed/$file" "$copy"
    remove_signature "$copy"
    same_but_signature "$copy" "$work/unsigned/$file" ||
        fail "$file without its signature differs from the unsigned one: $(cmp "$copy" "$work/unsigned/$file")"
done
echo "kalvorin2.exe, uninstall.exe and uninst.exe without their signatures: the unsigned ones"
# The installer and the MSI pack the signed program, so they differ inside too: what they
# install, with those signatures removed, is the unsigned release's.
msiextract -C "$work/signed/msi" "$work/signed/setup.msi" >/dev/null
msiextract -C "$work/unsigned/msi" "$work/unsigned/setup.msi" >/dev/null
for tree in installed msi; do
    while read -r -d '' file; do
        unsigned=$work/unsigned/$tree/${file#"$work/signed/$tree/"}
        osslsigncode extract-signature -in "$file" -out "$work/removed/signature" >/dev/null 2>&1 ||
            { cmp "$file" "$unsigned" || fail "$file differs from the unsigned release's"; continue; }
        remove_signature "$file"
        same_but_signature "$file" "$unsigned" || fail "$file without its signature differs from the unsigned one"
        rm -f "$work/removed/signature"
    done < <(find "$work/signed/$tree" -type f -print0)
    [[ $(cd "$work/signed/$tree" && find . | sort) == $(cd "$work/unsigned/$tree" && find . | sort) ]] ||
        fail "the signed and the unsigned $tree hold other files"
done
cp "$work/signed/setup.msi" "$work/removed/setup.msi"
remove_signature "$work/removed/setup.msi"
cmp -s "$work/removed/setup.msi" "$work/signed/setup.msi" &&
    fail "removing the MSI's signature changed nothing"
echo "the installer and the MSI install the unsigned release's files, signatures aside"

# The password in the environment in place of a file; a wrong one, and a password with no
# certificate, stop the build.
cp "$work/unsigned/uninstall.exe" "$work/from_environment.exe"
KALVORIN_SIGN_PKCS12=$keys/signer.p12 KALVORIN_SIGN_PASSWORD="kodeord med mellemrum" \
    bash "$sign" "$work/from_environment.exe"
result=$(verify "$work/from_environment.exe" "$keys/ca.pem") ||
    fail "signed with the password from the environment, it does not verify: $result"
cp "$work/unsigned/uninstall.exe" "$work/wrong.exe"
if KALVORIN_SIGN_PKCS12=$keys/signer.p12 KALVORIN_SIGN_PASSWORD=forkert bash "$sign" "$work/wrong.exe" 2>/dev/null; then
    fail "signed with a wrong password"
fi
cmp "$work/wrong.exe" "$work/unsigned/uninstall.exe" || fail "a failed signing changed the file"
# Port 9 (discard) on this machine: refused at once, as no server listens there.
if KALVORIN_SIGN_PKCS12=$keys/signer.p12 KALVORIN_SIGN_PASSWORD_FILE=$keys/password \
    KALVORIN_SIGN_TIMESTAMP_URL=http://127.0.0.1:9/ bash "$sign" "$work/wrong.exe" 2>/dev/null; then
    fail "signed without the timestamp server it was given"
fi
cmp "$work/wrong.exe" "$work/unsigned/uninstall.exe" || fail "a failed timestamp changed the file"
if KALVORIN_SIGN_PASSWORD_FILE=$keys/password bash "$sign" "$work/wrong.exe" 2>/dev/null; then
    fail "a password without a certificate passed for unsigned"
fi
echo "the password from the environment signs; a wrong one, an unanswered timestamp server and a password without a certificate are refused"
