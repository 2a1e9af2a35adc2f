#!/usr/bin/env bash
# Something is bought: the ka-ching of a till bell.
source "$(dirname "$0")/lib/synth.sh"
part ka synth 0.05 whitenoise bandpass 3500 1500h fade q 0.001 0.05 0.04
part b1 synth 0.6 sine 2349 synth 0.6 sine mix 3136 fade q 0.002 0.6 0.55
part b2 synth 0.6 sine 2637 synth 0.6 sine mix 3520 fade q 0.002 0.6 0.55
rest gap 0.05
join bell1 gap b1
mix bells bell1 b2@0.5
join both ka bells
finish both -5
