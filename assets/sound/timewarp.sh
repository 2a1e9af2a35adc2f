#!/usr/bin/env bash
# Time warp starts: a wobbling sweep that speeds up.
source "$(dirname "$0")/lib/synth.sh"

part sweep synth 1.0 sine 180:900 tremolo 4 40 fade q 0.05 1.0 0.3
part hum synth 1.0 sawtooth 90:360 lowpass 800 fade q 0.05 1.0 0.3
mix both sweep hum@0.4
shape warp both phaser 0.8 0.74 3 0.4 0.5 -t
finish warp -5
