#!/usr/bin/env bash
# The player fish is hurt: a soft thump with a dull crunch.
source "$(dirname "$0")/lib/synth.sh"

part thump synth 0.22 sine 190:55 fade q 0.002 0.22 0.16
part crunch synth 0.14 brownnoise lowpass 1600 fade q 0.001 0.14 0.12
part buzz synth 0.12 square 140:90 lowpass 900 fade q 0.002 0.12 0.1
mix both thump crunch@0.7 buzz@0.35
finish both -3
