#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# quendo-pictures as a teacher runs it, in her system's language: add puts a
# word picture into the personal folder and prints its name, refusing what
# is no word and a word saved already under another split; check sums up
# each folder, problems first and sorted; a wrong command line is told in
# one line. The tool runs with no display and links no widget library.
# Usage: quendo-pictures.sh TOOL PICTURE (any JPEG to add)
set -euo pipefail
tool=$1 photo=$2

fail() { echo "FAILED: $*" >&2; exit 1; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export XDG_DATA_HOME=$scratch/data
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM LANGUAGE LC_ALL LC_MESSAGES

if ldd "$tool" | grep -q 'libQt6Widgets'; then
  fail "quendo-pictures links Qt Widgets"
fi
personal=$XDG_DATA_HOME/quendo/immagini
program=$scratch/program
mkdir -p "$program/immagini"

# The system's language of a case: it, en, fr, de, es, or a whole LANG.
lang_of() {
  case $1 in
    it) echo it_IT.UTF-8 ;; en) echo en_US.UTF-8 ;; fr) echo fr_FR.UTF-8 ;;
    de) echo de_DE.UTF-8 ;; es) echo es_ES.UTF-8 ;; *) echo "$1" ;;
  esac
}
# Runs the tool with LANG set; its exit status in $status, both streams in $out.
run() {
  local lang; lang=$(lang_of "$1"); shift
  status=0
  out=$(LANG=$lang "$tool" "$@" 2>&1) || status=$?
}
# expect LANGUAGE STATUS TEXT ARGS...: the tool ends with STATUS and says TEXT.
expect() {
  local language=$1 want=$2 text=$3; shift 3
  run "$language" "$@"
  [ "$status" -eq "$want" ] || { echo "$out"; fail "($language) $*: exit status $status, expected $want"; }
  grep -qF -- "$text" <<<"$out" || { echo "$out"; fail "($language) $*: no \"$text\" in the output"; }
}
# A wrong command line: exit status 2 and one line, which ends with the way to the help.
usage() {
  local language=$1 text=$2; shift 2
  expect "$language" 2 "$text" "$@"
  [ "$(wc -l <<<"$out")" -eq 1 ] || { echo "$out"; fail "($language) $*: more than one line"; }
  grep -qF -- "quendo-pictures --help" <<<"$out" || fail "($language) $*: no way to the help"
}

# A wrong command line, in each language.
usage it "manca la parola dopo la foto «foto1.jpg». Per l'aiuto: quendo-pictures --help" add foto1.jpg
usage en "no word after the photo “foto1.jpg”. For help: quendo-pictures --help" add foto1.jpg
usage it "opzione sconosciuta «--bogus»." check --bogus
usage en "unknown option “--bogus”." check --bogus
nbsp=$'\xc2\xa0' # French quotation marks stand apart from the word by a no-break space
usage fr "option inconnue «${nbsp}--bogus${nbsp}»." check --bogus
usage de "unbekannte Option „--bogus“." check --bogus
usage es "opción desconocida «--bogus»." check --bogus
usage it "manca il comando: check, add o bmp."
usage en "unknown command “move”: the commands are check, add and bmp." move a b
usage en "the command check has no option --replace." check --replace
usage en "the option --all is given twice." check --all --all
usage en "no folder after --folder." check --folder
usage en "unknown language “xx”: give one of it, en, fr, de, es." check --language xx
usage en "add needs a photo and a word: “nero” is one too many (put a word with spaces in quotes)." \
  add "$photo" gatto nero
usage en "bmp needs a JPEG file and the BMP file to write." bmp "$photo"
# The user's first language that the tool speaks; Italian when it speaks none.
status=0; out=$(LANG=en_US.UTF-8 LANGUAGE=de "$tool" check --bogus 2>&1) || status=$?
grep -qF "unbekannte Option" <<<"$out" || fail "LANGUAGE=de is not German: $out"
usage pt_BR.UTF-8 "opzione sconosciuta «--bogus»." check --bogus
usage C "opzione sconosciuta «--bogus»." check --bogus
expect en 0 "usage: quendo-pictures check" --help
expect it 0 "uso: quendo-pictures check" add --help
expect es 0 "uso: quendo-pictures check" help

# What is no word is refused, nothing written; a ".jpg" after the word is dropped.
expect it 1 "«'» non ha nessuna lettera. Una parola è fatta di lettere" add "$photo" "'"
expect en 1 "“123” holds “1”, which is not a letter. A word is made of letters" add "$photo" 123
expect en 1 "“casa!” holds “!”, which is not a letter." add "$photo" 'casa!'
expect en 1 "“ca--sa” has two spaces or hyphens in a row." add "$photo" ca--sa
expect en 1 "“-casa” begins or ends with a hyphen." add "$photo" -casa
expect en 1 "the word is missing." add "$photo" ""
expect en 1 "the photo $scratch/missing.png does not exist." add "$scratch/missing.png" gatto
[ ! -e "$personal" ] || fail "refusals wrote into $personal"
expect it 0 "gat-to.jpg" add "$photo" gatto.jpg
[ -f "$personal/gat-to.jpg" ] || fail "add did not write $personal/gat-to.jpg"
expect en 1 "$personal/gat-to.jpg exists already. With --replace the new picture replaces it." add "$photo" Gatto
expect en 0 "Added $personal/gat-to.jpg" add "$photo" gatto --replace
status=0; out=$(env -u HOME -u XDG_DATA_HOME LANG=en_US.UTF-8 "$tool" add "$photo" gatto 2>&1) || status=$?
[ "$status" -eq 2 ] && grep -qF "HOME is not set: give --folder FOLDER" <<<"$out" || fail "no HOME: $status $out"

# A word is saved once: another split is refused, or replaced when asked.
expect it 0 "pau-ra.jpg" add "$photo" pau-ra
expect it 1 "la parola «paura» c'è già, divisa in un altro modo: pau-ra.jpg. Con --replace" add "$photo" pa-ura
expect en 1 "the word “paura” is there already, split another way: pau-ra.jpg." add "$photo" PA-URA
expect en 0 "Removed pau-ra.jpg: it was the same word split another way" add "$photo" pa-ura --replace
[ "$(ls "$personal" | tr '\n' ' ')" = "gat-to.jpg pa-ura.jpg " ] || fail "after replacing: $(ls "$personal")"

expect de 0 "zu-cker.jpg" add "$photo" Zucker --language de --folder "$scratch/deutsch"

# check: each folder's problems first, sorted by name, then what the game deals.
cp "$photo" "$program/immagini/zuc-ca.jpg"
cp "$photo" "$program/immagini/ca-sa.jpg"
cp "$photo" "$program/immagini/tazza.jpg"
printf 'no' >"$program/immagini/rot-to.jpg"
: >"$program/immagini/vuo-to.jpg"
cp "$photo" "$program/immagini/ca-sa.jpg.jpg"
cp "$photo" "$personal/ca-sa.jpg"
run en check "$program"
[ "$status" -eq 1 ] || { echo "$out"; fail "check with problems: exit status $status"; }
expected="Game folder: $program/immagini, 6 pictures
  ! ca-sa.jpg.jpg: left out of the game: “.jpg” again after the hyphen: the rest stops there
  ! rot-to.jpg: the game cannot show the picture: it is not a JPEG file
  ! tazza.jpg: left out of the game: no hyphen between the first syllable and the rest
  ! vuo-to.jpg: the file is empty: the game shows no picture
  3 words in the game; 1 replaced by a picture of the same name in a later folder: ca-sa.jpg.
Your folder: $personal, 3 pictures
  3 words in the game.
In all: 6 words in the game, 2 names left out, 2 pictures the game cannot show.
Rename each name left out as first syllable, hyphen, rest and \".jpg\" (like gat-to.jpg)."
[ "$out" = "$expected" ] || fail "check's summary:
$out
expected:
$expected"
expect it 1 "  ! tazza.jpg: fuori dal gioco: manca il trattino tra la prima sillaba e il resto" check "$program"
expect en 1 "$(printf '#\tfolder\tname\tfirst syllable\trest\tin the game\tpicture\tgame message')" \
  check "$program" --all
expect en 1 "$(printf 'game\trot-to.jpg\trot\tto\tin the game\tNOT SHOWN: it is not a JPEG file\tNot a JPEG file: starts with 0x6e 0x6f.')" \
  check "$program" --all
expect en 1 "$(printf 'yours\tgat-to.jpg\tgat\tto\tin the game\t400 x 400\t')" check "$program" --all
mkdir "$program/immagini/car-tella.jpg"
expect en 1 "  ! car-tella.jpg: the game cannot show the picture: $program//immagini/car-tella.jpg is a folder, not a file" \
  check "$program"
rmdir "$program/immagini/car-tella.jpg"
expect en 1 "Your folder: $scratch/elsewhere (does not exist)" check "$program" --folder "$scratch/elsewhere"
rm "$program/immagini/"{tazza.jpg,rot-to.jpg,vuo-to.jpg,ca-sa.jpg.jpg}
expect it 0 "In tutto: 4 parole in gioco." check "$program/immagini"
expect en 2 "$scratch is neither the program folder nor a folder named \"immagini\"" check "$scratch"

# bmp: the game's own bitmap, or the reason in the user's language.
expect en 0 "" bmp "$photo" "$scratch/out.bmp"
[ "$(head -c 2 "$scratch/out.bmp")" = BM ] || fail "bmp wrote no bitmap"
expect fr 1 "impossible d'ouvrir le fichier $scratch/manque.jpg : le fichier ou le dossier n'existe pas" \
  bmp "$scratch/manque.jpg" "$scratch/out.bmp"
printf 'no' >"$scratch/rotto.jpg"
expect de 1 "$scratch/rotto.jpg: es ist keine JPEG-Datei" bmp "$scratch/rotto.jpg" "$scratch/out.bmp"

# A camera's 8000 x 6000 photo, which the game shows. In colour, as Qt's
# reader then wants 4 bytes a pixel; one plain colour, so the file is small.
if command -v cjpeg >/dev/null; then
  { printf 'P6\n8000 6000\n255\n'; head -c 144000000 /dev/zero | tr '\0' '\200'; } | cjpeg -quality 50 \
    >"$scratch/enorme.jpg"
  expect it 0 "Aggiunta $scratch/grandi/e-nor-me.jpg" add "$scratch/enorme.jpg" e-nor-me --folder "$scratch/grandi"
else
  echo "cjpeg (libjpeg-turbo-progs) is missing: the large photo is tried by test_curate only"
fi

echo "quendo-pictures add, check and bmp behave, in the user's language"
