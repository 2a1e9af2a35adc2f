#!/usr/bin/env bash
# The run ends: four falling, gentle notes.
source "$(dirname "$0")/lib/synth.sh"

part n1 synth 0.28 triangle 784 fade q 0.01 0.28 0.1
part n2 synth 0.28 triangle 659 fade q 0.01 0.28 0.1
part n3 synth 0.28 triangle 523 fade q 0.01 0.28 0.1
part n4 synth 0.9 triangle 392 tremolo 5 30 fade q 0.01 0.9 0.7
join both n1 n2 n3 n4
finish both -4
