#!/usr/bin/env bash
# Menu music: an easy-going plucked tune in C major over bass, pads and soft drums.
# 100 beats a minute, 16 bars, steps of an eighth note (13230 samples), 38.4 seconds, loops.
source "$(dirname "$0")/lib/synth.sh"
source "$(dirname "$0")/lib/instruments.sh"
STEP=13230

C="C4+E4+G4:8" Am="A3+C4+E4:8" F="F3+A3+C4:8" G="G3+B3+D4:8" Em="E3+G3+B3:8"
track pad warm_pad $STEP "$C $Am $F $G $C $Am $F $G $F $G $Em $Am $F $G $C $G"

bC="C2:3 G2:1 C3:2 G2:2" bAm="A1:3 E2:1 A2:2 E2:2" bF="F1:3 C2:1 F2:2 C2:2"
bG="G1:3 D2:1 G2:2 D2:2" bEm="E2:3 B1:1 E2:2 B1:2"
track bass round_bass $STEP "$bC $bAm $bF $bG $bC $bAm $bF $bG $bF $bG $bEm $bAm $bF $bG $bC $bG"

track tune pluck_lead $STEP "
  E4:2 G4:2 C5:2 G4:2   A4:3 G4:1 E4:2 C4:2   F4:2 A4:2 C5:2 A4:2   G4:3 F4:1 E4:2 D4:2
  E4:2 G4:2 C5:2 E5:2   D5:2 C5:2 A4:2 E4:2   F4:2 A4:1 G4:1 F4:2 A4:2   G4:6 -:2
  A4:2 C5:2 A4:2 F4:2   B4:2 D5:2 B4:2 G4:2   G4:2 B4:2 E5:2 B4:2   C5:3 B4:1 A4:4
  A4:2 G4:2 F4:2 A4:2   G4:2 F4:2 E4:2 D4:2   C4:2 E4:2 G4:2 E4:2   D4:4 G3:2 B3:2"

beat="k h s h k h s h" fill="k h s h k s s o"
track kit drums $STEP "$beat $beat $beat $fill $beat $beat $beat $fill $beat $beat $beat $fill $beat $beat $beat $fill"

mix song tune@1.3 bass@1.0 pad@0.55 kit@0.7
loop_reverb music song 25 50 60
finish music -5
