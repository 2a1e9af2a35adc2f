#!/usr/bin/env bash
# Red Gun: a hard, buzzing laser zap.
source "$(dirname "$0")/lib/synth.sh"
part zap synth 0.17 sawtooth 2100:380 overdrive 8 lowpass 6000 fade q 0.001 0.17 0.12
part body synth 0.12 square 180:90 lowpass 1200 fade q 0.001 0.12 0.1
mix both zap body@0.5
finish both -6
