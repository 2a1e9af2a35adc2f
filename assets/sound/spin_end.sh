#!/usr/bin/env bash
# The wheel stops: a happy plucked chord.
source "$(dirname "$0")/lib/synth.sh"

part c1 synth 0.9 pluck 523 fade q 0.002 0.9 0.7
part c2 synth 0.9 pluck 659 fade q 0.002 0.9 0.7
part c3 synth 0.9 pluck 784 fade q 0.002 0.9 0.7
part c4 synth 0.9 pluck 1047 fade q 0.002 0.9 0.7
rest d1 0.05
rest d2 0.1
rest d3 0.15
join s2 d1 c2
join s3 d2 c3
join s4 d3 c4
mix both c1 s2 s3 s4
finish both -4
