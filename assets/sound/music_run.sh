#!/usr/bin/env bash
# Run music: a bouncy square-wave tune in A minor over a driving bass and drums.
# 140 beats a minute, 24 bars, steps of an eighth note (9450 samples), 41.1 seconds, loops.
source "$(dirname "$0")/lib/synth.sh"
source "$(dirname "$0")/lib/instruments.sh"
STEP=9450

Am="A3+C4+E4:8" F="F3+A3+C4:8" C="C4+E4+G4:8" G="G3+B3+D4:8" Em="E3+G3+B3:8" E="E3+G#3+B3:8"
verse="$Am $F $C $G $Am $F $C $G"
track pad warm_pad $STEP "$verse $verse $F $G $Em $Am $F $G $Am $E"

bAm="A1 A2 A1 A2 A1 A2 E2 G2" bF="F1 F2 F1 F2 F1 F2 C2 E2" bC="C2 C3 C2 C3 C2 C3 G1 B1"
bG="G1 G2 G1 G2 G1 G2 D2 F#2" bEm="E2 E3 E2 E3 E2 E3 B1 D2" bE="E2 E3 E2 E3 E2 G#2 B2 E2"
bverse="$bAm $bF $bC $bG $bAm $bF $bC $bG"
track bass round_bass $STEP "$bverse $bverse $bF $bG $bEm $bAm $bF $bG $bAm $bE"

track tune square_lead $STEP "
  A4 C5 E5 A5 G5:2 E5:2   F5:2 E5 D5 C5:2 A4:2   G4 C5 E5 G5 F5:2 E5:2   D5:3 B4 G4:2 B4:2
  A4 C5 E5 A5 B5:2 C6:2   A5:2 F5:2 C5:2 F5:2    E5:2 G5:2 C6:2 G5:2     B5:4 D5:2 -:2
  A4 C5 E5 A5 G5:2 E5:2   F5:2 E5 D5 C5:2 A4:2   G4 C5 E5 G5 F5:2 E5:2   D5:3 B4 G4:2 B4:2
  E5:2 A5:2 C6:2 B5:2     A5:3 G5 F5:2 E5:2      G5:2 E5 C5 E5:2 G5:2    D5:6 -:2
  C5:4 F5:4               D5:4 G5:4              E5:2 G5:2 B5:2 G5:2     A5:6 -:2
  C6:2 A5:2 F5:2 A5:2     B5:2 G5:2 D5:2 G5:2    C6:2 B5:2 A5:2 E5:2     G#5:4 B5:2 E5:2"

beat="k h s h k k s h" fill="k h s h k s s s"
b4="$beat $beat $beat $fill"
track kit drums $STEP "$b4 $b4 $b4 $b4 $b4 $b4"

mix song tune@1.0 bass@1.1 pad@0.45 kit@0.9
loop_reverb music song 18 50 40
finish music -5
