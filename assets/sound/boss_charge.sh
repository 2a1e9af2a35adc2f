#!/usr/bin/env bash
# The boss gathers itself and charges: a rising growl.
source "$(dirname "$0")/lib/synth.sh"

part growl synth 1.1 sawtooth 55:190 lowpass 700 tremolo 9 50 fade q 0.15 1.1 0.2
part rush synth 1.1 pinknoise lowpass 1200 fade q 0.6 1.1 0.25
mix both growl rush@0.5
finish both -4
