#!/usr/bin/env bash
# A duck is taken: a rubber squeak, two short quacks.
source "$(dirname "$0")/lib/synth.sh"

part q1 synth 0.11 sawtooth 820:560 bandpass 1100 600h tremolo 38 60 fade q 0.005 0.11 0.05
part q2 synth 0.13 sawtooth 900:600 bandpass 1150 600h tremolo 38 60 fade q 0.005 0.13 0.07
rest gap 0.04
join both q1 gap q2
finish both -4
