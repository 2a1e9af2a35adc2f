#!/usr/bin/env bash
# Plasma Shooter: a round, falling electric pew.
source "$(dirname "$0")/lib/synth.sh"

part pew synth 0.14 sine 1500:320 synth 0.14 sine amod 60 fade q 0.002 0.14 0.1
part fizz synth 0.08 whitenoise highpass 5000 fade q 0.001 0.08 0.07
mix both pew fizz@0.25
finish both -6
