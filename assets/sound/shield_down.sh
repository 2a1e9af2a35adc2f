#!/usr/bin/env bash
# The shield breaks: a falling crackle.
source "$(dirname "$0")/lib/synth.sh"

part fall synth 0.45 sine 1300:180 tremolo 22 60 fade q 0.005 0.45 0.3
part crackle synth 0.3 whitenoise highpass 2500 tremolo 40 90 fade q 0.001 0.3 0.25
mix both fall crackle@0.35
finish both -5
