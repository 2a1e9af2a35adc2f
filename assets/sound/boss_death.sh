#!/usr/bin/env bash
# The boss is beaten: a long rolling blast sinking into a rumble.
source "$(dirname "$0")/lib/synth.sh"

part blast synth 1.8 brownnoise lowpass 1400 fade q 0.005 1.8 1.6
part drop synth 1.2 sine 320:38 fade q 0.005 1.2 0.9
part crack synth 0.25 whitenoise lowpass 5000 fade q 0.001 0.25 0.22
mix boom blast drop@0.8 crack@0.6
shape both boom reverb 40 50 70
finish both -3
