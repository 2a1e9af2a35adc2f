#!/usr/bin/env bash
# A gun gauge is full: a bright rising arpeggio.
source "$(dirname "$0")/lib/synth.sh"
part n1 synth 0.06 triangle 1047 fade q 0.002 0.06 0.03
part n2 synth 0.06 triangle 1319 fade q 0.002 0.06 0.03
part n3 synth 0.06 triangle 1568 fade q 0.002 0.06 0.03
part n4 synth 0.22 triangle 2093 fade q 0.002 0.22 0.18
join both n1 n2 n3 n4
finish both -6
