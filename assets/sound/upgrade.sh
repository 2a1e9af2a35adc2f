#!/usr/bin/env bash
# A raise is bought: a rising sweep that opens into a sparkling chord.
source "$(dirname "$0")/lib/synth.sh"
part sweep synth 0.28 sine 300:1200 fade q 0.01 0.28 0.05
part c1 synth 0.5 pluck 1047 fade q 0.002 0.5 0.4
part c2 synth 0.5 pluck 1319 fade q 0.002 0.5 0.4
part c3 synth 0.5 pluck 1568 fade q 0.002 0.5 0.4
mix chord c1 c2 c3
join both sweep chord
finish both -4
