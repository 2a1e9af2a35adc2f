#!/usr/bin/env bash
# Not enough coins: a low, sulky two-note buzz.
source "$(dirname "$0")/lib/synth.sh"
part a synth 0.16 square 233 lowpass 1500 fade q 0.005 0.16 0.04
part b synth 0.3 square 175 lowpass 1500 fade q 0.005 0.3 0.15
rest gap 0.04
join both a gap b
finish both -9
