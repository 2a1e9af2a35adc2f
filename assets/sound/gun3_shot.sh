#!/usr/bin/env bash
# Grandpa's Teeth: a quick double clack of false teeth.
source "$(dirname "$0")/lib/synth.sh"
part clack synth 0.035 square 1150 synth 0.035 whitenoise mix bandpass 2200 900h fade q 0.001 0.035 0.03
rest gap 0.045
join both clack gap clack
finish both -6
