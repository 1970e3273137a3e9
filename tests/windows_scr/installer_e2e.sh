#!/bin/sh
# The installer run silently (/S), as a system administrator deploys it, in
# the test's Wine prefix: orbelune.scr and its help page in the system folder
# (where the screen-saver list looks), the uninstaller listed among the
# system's programs, Orbelune the user's screen saver, and the show started
# as the system starts it, from the installed copy. Then the silent uninstall:
# nothing the installer made is left, the screen saver it replaced is back,
# and the user's own settings stay unless /REMOVESETTINGS asks otherwise.
# Arguments: the wine runner, the installer, the folder of the shipped files.
set -eu
wine="$1" installer="$2" shipped="$3"
c="$WINEPREFIX/drive_c"
system="$c/windows/system32"
folder="$c/Program Files/Orbelune"
settings="$c/users/$(id -un)/AppData/Roaming/Orbelune"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Orbelune'
desktop='HKCU\Control Panel\Desktop'
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
. "$(dirname "$0")/e2e_helpers.sh"

# The data of value $2 of key $1 (empty when there is none).
value() {
  "$wine" reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' \
    | sed -n "s/^ *$2  *REG_[A-Z_]*  *//p" || true
}
set_value() { "$wine" reg add "$1" /v "$2" /d "$3" /f >/dev/null 2>&1; }
has_key() { "$wine" reg query "$1" >/dev/null 2>&1; }
has_value() { "$wine" reg query "$1" /v "$2" >/dev/null 2>&1; }
lower() { printf '%s' "$1" | tr 'A-Z' 'a-z'; }
# What the installer may touch, besides the registry: the system's folders.
files() { (cd "$c" && find windows "Program Files" ProgramData -type f 2>/dev/null | sort); }
# The uninstaller copies itself away and returns at once; that copy ends
# with the program folder, the last thing it takes away.
uninstalled() {
  for _ in $(seq 1200); do [ -e "$folder" ] || { sleep 1; return 0; }; sleep 0.1; done
  return 1
}

[ -e "$system/orbelune.scr" ] && fail "Orbelune is installed already in $WINEPREFIX"

# 0. Wine's prefixes claim to be Windows 7, which the installer refuses
# (the program needs Windows 8): nothing is installed. Then it runs as
# Windows 10.
as_windows="HKCU\\Software\\Wine\\AppDefaults\\$(basename "$installer")"
set_value "$as_windows" Version win7
"$wine" "$installer" /S >/dev/null 2>&1 && fail "the installer ran on Windows 7"
[ -e "$system/orbelune.scr" ] && fail "the installer refused Windows 7 but installed"
set_value "$as_windows" Version win10

# The user had a screen saver of their own, switched off, and has settings.
printf 'MZ' >"$system/previous.scr"
set_value "$desktop" SCRNSAVE.EXE 'C:\windows\system32\previous.scr'
set_value "$desktop" ScreenSaveActive 0
mkdir -p "$settings"
printf '[orbelune]\r\nUserText=Mine\r\n' >"$settings/orbelune.ini"
files >"$work/files-before"

# 1. Install.
"$wine" "$installer" /S >/dev/null 2>&1 || fail "the installer failed (status $?)"
for name in orbelune.scr orbelune.hlp; do
  cmp -s "$system/$name" "$shipped/$name" || fail "$name is not in the system folder as shipped"
done
[ -f "$folder/uninstall.exe" ] || fail "no uninstaller in $folder"
[ "$(value "$uninstall_key" DisplayName)" = "Orbelune screen saver" ] \
  || fail "not listed among the programs: $("$wine" reg query "$uninstall_key" 2>&1)"
[ "$(lower "$(value "$uninstall_key" UninstallString)")" = '"c:\program files\orbelune\uninstall.exe"' ] \
  || fail "uninstall command: $(value "$uninstall_key" UninstallString)"
[ "$(lower "$(value "$uninstall_key" QuietUninstallString)")" = '"c:\program files\orbelune\uninstall.exe" /s' ] \
  || fail "quiet uninstall command: $(value "$uninstall_key" QuietUninstallString)"
[ -n "$(value "$uninstall_key" DisplayVersion)" ] || fail "no version in the list of programs"
[ "$(lower "$(value "$uninstall_key" DisplayIcon)")" = 'c:\windows\system32\orbelune.scr,0' ] \
  || fail "icon in the list of programs: $(value "$uninstall_key" DisplayIcon)"
screen_saver="$(value "$desktop" SCRNSAVE.EXE)"
[ "$(lower "$screen_saver")" = 'c:\windows\system32\orbelune.scr' ] \
  || fail "not the user's screen saver: SCRNSAVE.EXE is '$screen_saver'"
[ "$(value "$desktop" ScreenSaveActive)" = 1 ] || fail "the screen saver is not switched on"

# 2. The system starts the screen saver it names, with /s.
"$wine" "$screen_saver" /s >/dev/null 2>&1 &
show_pid=$!
show="$(window_named 'Orbelune')" || { kill "$show_pid"; fail "no show from the installed copy"; }
sleep 3
import -window root "$work/show.png"
lit="$(convert "$work/show.png" -colorspace gray -threshold 20% -format '%[fx:round(mean*w*h)]' info:)"
xdotool windowfocus "$show" 2>/dev/null || true
xdotool key --clearmodifiers space
ends "$show_pid" || { kill "$show_pid"; fail "the show did not end on a key"; }
[ "$lit" -gt 100 ] || fail "the installed show draws nothing ($lit lit pixels)"

# 3. Its settings dialog (Settings... in the screen-saver list starts it with
# /c) carries the program's icon, in the window properties of the desktop:
# mostly the icon's dark blue, 0xFF02021A.
"$wine" "$screen_saver" /c >/dev/null 2>&1 &
setup_pid=$!
dialog="$(window_named 'Orbelune Setup')" || { kill "$setup_pid"; fail "no settings dialog"; }
# The desktop is told of the icon a moment after the window appears.
for _ in $(seq 100); do
  blue="$(xprop -id "$dialog" -notype -f _NET_WM_ICON 32c _NET_WM_ICON 2>/dev/null \
          | tr ',' '\n' | grep -c '^ *4278321690$' || true)"
  [ "$blue" -gt 300 ] && break
  sleep 0.1
done
kill "$setup_pid"
wait "$setup_pid" 2>/dev/null || true
[ "$blue" -gt 300 ] || fail "the settings dialog does not show the program's icon ($blue pixels)"

# 4. Uninstall: everything goes, the earlier screen saver comes back, the
# user's settings stay.
"$wine" "$folder/uninstall.exe" /S >/dev/null 2>&1 || fail "the uninstaller failed"
uninstalled || fail "the program folder is still there: $(ls -A "$folder")"
files >"$work/files-after"
diff "$work/files-before" "$work/files-after" >"$work/left" || fail "files left: $(cat "$work/left")"
has_key "$uninstall_key" && fail "still listed among the programs"
[ "$(value "$desktop" SCRNSAVE.EXE)" = 'C:\windows\system32\previous.scr' ] \
  || fail "the earlier screen saver is not back: '$(value "$desktop" SCRNSAVE.EXE)'"
active="$(value "$desktop" ScreenSaveActive)"
[ "$active" = 0 ] || fail "the screen saver was not switched off again: ScreenSaveActive is '$active'"
grep -q 'UserText=Mine' "$settings/orbelune.ini" || fail "the user's settings were removed"

# 5. Without an earlier screen saver or switch, none is left named and no
# switch stays; asked to, the uninstaller takes the user's settings too.
"$wine" reg delete "$desktop" /v SCRNSAVE.EXE /f >/dev/null 2>&1
"$wine" reg delete "$desktop" /v ScreenSaveActive /f >/dev/null 2>&1
"$wine" "$installer" /S >/dev/null 2>&1 || fail "the second install failed"
"$wine" "$folder/uninstall.exe" /S /REMOVESETTINGS >/dev/null 2>&1 || fail "the uninstaller failed"
uninstalled || fail "the program folder is still there after the second uninstall"
[ -z "$(value "$desktop" SCRNSAVE.EXE)" ] \
  || fail "a removed screen saver is still named: '$(value "$desktop" SCRNSAVE.EXE)'"
has_value "$desktop" ScreenSaveActive \
  && fail "the switch the installer found missing stays: ScreenSaveActive is '$(value "$desktop" ScreenSaveActive)'"
[ -e "$settings" ] && fail "the settings stay although /REMOVESETTINGS asked: $(ls -A "$settings")"
rm -f "$system/previous.scr"
"$wine" reg delete "$as_windows" /f >/dev/null 2>&1
echo "installed, started and uninstalled"
