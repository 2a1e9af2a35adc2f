# Shared helpers for the sound recipes. A recipe is a bash script run as
#   bash <recipe>.sh OUT.wav
# with $SOX naming the sox program. It sources this file, builds its parts in a scratch folder
# and ends with `finish PART [PEAK_DB]`, which writes OUT.wav: 44.1 kHz, 16-bit, mono,
# normalised so that its peak sits PEAK_DB (default -3) below full scale.
set -euo pipefail

SOX=${SOX:-sox}
OUT=${1:?usage: bash recipe.sh OUT.wav}
RATE=44100
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

# sox works inside in fixed point, so a full-scale synth tone clips in any filter after it. Every
# part is made at HEADROOM and only `finish` brings the sound up to its level.
HEADROOM=0.4
FILTERS=" lowpass highpass bandpass overdrive tremolo fade reverb chorus phaser echo pad trim "

# part NAME EFFECTS...      a new part made from nothing by sox effects (synth, fade, filters ...)
part() {
  local name=$1
  shift
  local args=() arg quiet=0
  for arg in "$@"; do
    if [ $quiet -eq 0 ] && [[ $FILTERS == *" $arg "* ]]; then
      args+=(vol "$HEADROOM")
      quiet=1
    fi
    args+=("$arg")
  done
  [ $quiet -eq 0 ] && args+=(vol "$HEADROOM")
  "$SOX" -q -r "$RATE" -c 1 -n -b 16 "$WORK/$name.wav" "${args[@]}"
}

# shape NAME SRC EFFECTS... a new part: SRC run through more effects
shape() {
  local name=$1 src=$2
  shift 2
  "$SOX" -q "$WORK/$src.wav" "$WORK/$name.wav" "$@"
}

# mix NAME PART...          parts played together; "PART@SHARE" sets a part's share (default 1)
mix() {
  local name=$1
  shift
  local args=() p volume
  for p in "$@"; do
    volume=1
    [[ $p == *@* ]] && volume=${p#*@}
    # Shares are divided by the number of parts, so that the sum never clips.
    args+=(-v "$(awk -v v="$volume" -v n="$#" 'BEGIN { printf "%.4f", v / n }')" "$WORK/${p%@*}.wav")
  done
  if [ $# -eq 1 ]; then
    "$SOX" -q "${args[@]}" "$WORK/$name.wav"
  else
    "$SOX" -q -m "${args[@]}" "$WORK/$name.wav"
  fi
}

# join NAME PART...         parts one after another
join() {
  local name=$1
  shift
  local args=() p
  for p in "$@"; do args+=("$WORK/$p.wav"); done
  "$SOX" -q "${args[@]}" "$WORK/$name.wav"
}

# rest NAME SECONDS         silence
rest() {
  part "$1" trim 0 "$2"
}

# finish PART [PEAK_DB]     writes OUT.wav
finish() {
  local peak=${2:--3}
  "$SOX" -q "$WORK/$1.wav" -r "$RATE" -b 16 -c 1 "$OUT" gain -n "$peak"
}

# --- music -----------------------------------------------------------------------------------
# A track is a list of steps on a fixed grid; each note fills its steps exactly, so tracks of the
# same number of steps line up sample for sample and the loop never drifts.
#   track NAME INSTRUMENT STEP_SAMPLES "C4:2 E4:1 -:1 G4:4 ..."   ("-" is a rest, ":N" steps)
# INSTRUMENT is a shell function called as  INSTRUMENT FILE NOTE SAMPLES  that writes one note of
# exactly SAMPLES samples.

track() {
  local name=$1 instrument=$2 step=$3 score=$4
  local list=() token note steps samples file
  local index=0
  for token in $score; do
    note=${token%%:*}
    steps=1
    [[ $token == *:* ]] && steps=${token#*:}
    samples=$((steps * step))
    file="$WORK/${name}_$(printf '%04d' "$index").wav"
    if [ "$note" = "-" ]; then
      "$SOX" -q -r "$RATE" -c 1 -n -b 16 "$file" trim 0 "${samples}s"
    else
      "$instrument" "$file" "$note" "$samples"
    fi
    list+=("$file")
    index=$((index + 1))
  done
  "$SOX" -q "${list[@]}" "$WORK/$name.wav"
}

# fit FILE SAMPLES EFFECTS...  a note made from nothing by EFFECTS, cut or padded to SAMPLES, with
# soft edges so that the cut never clicks
fit() {
  local file=$1 samples=$2
  shift 2
  # A fade that ends the note early makes sox's pad warn that it pads past the end; it does pad.
  "$SOX" -q -r "$RATE" -c 1 -n -b 16 "$file" "$@" pad 0 "${samples}s" trim 0 "${samples}s" \
    fade h 0.004 "${samples}s" 0.02 2> >(grep -v 'pads not applied' >&2 || true)
}

# loop_reverb NAME SRC REVERB_ARGS...  reverb for a loop: the tail of the end wraps into the
# start, as it does when the loop plays again, so the seam cannot be heard
loop_reverb() {
  local name=$1 src=$2
  shift 2
  local samples
  samples=$("$SOX" --i -s "$WORK/$src.wav")
  # sox cannot know the length after the reverb and warns that the trim may run past it; it does not.
  "$SOX" -q "$WORK/$src.wav" "$WORK/$src.wav" "$WORK/${name}_twice.wav" reverb "$@" \
    trim "${samples}s" "${samples}s" 2> >(grep -v 'after expected end' >&2 || true)
  mv "$WORK/${name}_twice.wav" "$WORK/$name.wav"
}
