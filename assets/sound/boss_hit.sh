#!/usr/bin/env bash
# A shot lands on the boss: a short metallic clank.
source "$(dirname "$0")/lib/synth.sh"

part clank synth 0.16 square 210 synth 0.16 sine amod 1370 lowpass 4000 fade q 0.001 0.16 0.14
part tick synth 0.05 whitenoise highpass 3000 fade q 0.001 0.05 0.045
mix both clank tick@0.5
finish both -5
