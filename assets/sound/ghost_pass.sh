#!/usr/bin/env bash
# The fish passes its best run's ghost: a soft rising shimmer of three glassy notes over a breath
# of air, quieter than a coin so that it never covers the run.
source "$(dirname "$0")/lib/synth.sh"

part n1 synth 0.5 sine 1319 fade q 0.01 0.5 0.45
part n2 synth 0.5 sine 1760 fade q 0.01 0.5 0.45
part n3 synth 0.7 sine 2637 tremolo 7 30 fade q 0.01 0.7 0.6
part air synth 0.9 pinknoise bandpass 3000 1.5q fade q 0.2 0.9 0.6
shape n2late n2 pad 0.09
shape n3late n3 pad 0.18
mix chime n1 n2late@0.9 n3late@0.8
mix both chime air@0.15
finish both -9
