#!/usr/bin/env bash
# Something hits the water: a splash followed by a few bubbles.
source "$(dirname "$0")/lib/synth.sh"

part wash synth 0.55 whitenoise lowpass 2600 highpass 200 fade q 0.005 0.55 0.48
part b1 synth 0.05 sine 600:1300 fade q 0.002 0.05 0.04
part b2 synth 0.05 sine 750:1600 fade q 0.002 0.05 0.04
rest g1 0.18
rest g2 0.08
join bubbles g1 b1 g2 b2 g2 b1
mix both wash bubbles@0.4
finish both -4
