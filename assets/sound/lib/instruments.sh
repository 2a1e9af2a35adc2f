# Instruments for the music recipes, used with `track` from synth.sh. Each is called as
#   INSTRUMENT FILE NOTE SAMPLES
# and writes one note (or a chord: "C4+E4+G4") of exactly SAMPLES samples. Every tone starts at
# the same headroom as the parts of synth.sh, so nothing clips before the final mix.

# the chord's tones, each a synth of WAVE, one after another as sox "synth ... mix" effects
chord_synth() {
  local wave=$1 seconds=$2 notes=$3
  local effects=() first=1 note
  for note in ${notes//+/ }; do
    if [ $first -eq 1 ]; then
      effects+=(synth "$seconds" "$wave" "$note")
      first=0
    else
      effects+=(synth "$seconds" "$wave" mix "$note")
    fi
  done
  printf '%s\n' "${effects[@]}"
}

# a plucked string, bright and short: the tune of the menu
pluck_lead() {
  fit "$1" "$3" synth "$3s" pluck "$2" vol "$HEADROOM" lowpass 4200
}

# a soft square with a quick decay: the tune of the run
square_lead() {
  fit "$1" "$3" synth "$3s" square "$2" vol "$HEADROOM" lowpass 2400 fade q 0.005 "$3s" "$3s" \
    tremolo 5.5 15
}

# a round bass that drops off fast
round_bass() {
  fit "$1" "$3" synth "$3s" triangle "$2" synth "$3s" sine mix "$2" vol "$HEADROOM" lowpass 900 \
    fade q 0.004 "$3s" "$3s"
}

# a warm held chord that swells in
warm_pad() {
  local effects
  mapfile -t effects < <(chord_synth triangle "$3s" "$2")
  fit "$1" "$3" "${effects[@]}" vol "$HEADROOM" lowpass 1800 fade h 0.25 "$3s" 0.3
}

# the drum kit: k kick, s snare, h closed hat, o open hat
drums() {
  local file=$1 hit=$2 samples=$3
  case $hit in
    k) fit "$file" "$samples" synth 0.16 sine 130:42 vol 0.8 fade q 0.002 0.16 0.12 ;;
    s) fit "$file" "$samples" synth 0.14 whitenoise synth 0.14 sine mix 190 vol "$HEADROOM" \
         lowpass 5200 highpass 300 fade q 0.001 0.14 0.12 ;;
    h) fit "$file" "$samples" synth 0.035 whitenoise vol 0.25 highpass 7000 fade q 0.001 0.035 0.03 ;;
    o) fit "$file" "$samples" synth 0.16 whitenoise vol 0.2 highpass 6500 fade q 0.001 0.16 0.14 ;;
    *) echo "unknown drum hit: $hit" >&2; return 1 ;;
  esac
}
