#!/usr/bin/env bash
# A lifetime goal is reached: a short fanfare ending on a held chord.
source "$(dirname "$0")/lib/synth.sh"

part n1 synth 0.1 triangle 784 fade q 0.003 0.1 0.03
part n2 synth 0.1 triangle 1047 fade q 0.003 0.1 0.03
part n3 synth 0.1 triangle 1319 fade q 0.003 0.1 0.03
part h1 synth 0.7 triangle 1568 tremolo 6 20 fade q 0.003 0.7 0.5
part h2 synth 0.7 triangle 1047 fade q 0.003 0.7 0.5
part h3 synth 0.7 pluck 2093 fade q 0.003 0.7 0.6
mix hold h1 h2@0.6 h3@0.5
join both n1 n2 n3 hold
finish both -4
