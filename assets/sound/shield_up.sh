#!/usr/bin/env bash
# The shield goes up: a shimmering rise.
source "$(dirname "$0")/lib/synth.sh"

part rise synth 0.5 sine 280:1250 tremolo 18 40 fade q 0.02 0.5 0.15
part glow synth 0.5 triangle 560:2500 fade q 0.05 0.5 0.3
mix both rise glow@0.3
shape shimmer both chorus 0.6 0.8 45 0.4 0.3 2 -t
finish shimmer -5
