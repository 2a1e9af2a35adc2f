#!/usr/bin/env bash
# The fish is revived: a sparkling run up to a bright chord.
source "$(dirname "$0")/lib/synth.sh"

part n1 synth 0.09 pluck 523 fade q 0.002 0.09 0.03
part n2 synth 0.09 pluck 659 fade q 0.002 0.09 0.03
part n3 synth 0.09 pluck 784 fade q 0.002 0.09 0.03
part n4 synth 0.09 pluck 1047 fade q 0.002 0.09 0.03
part n5 synth 0.09 pluck 1319 fade q 0.002 0.09 0.03
part h1 synth 0.8 triangle 1568 tremolo 7 25 fade q 0.003 0.8 0.6
part h2 synth 0.8 triangle 2093 fade q 0.003 0.8 0.6
mix hold h1 h2@0.5
join both n1 n2 n3 n4 n5 hold
finish both -4
