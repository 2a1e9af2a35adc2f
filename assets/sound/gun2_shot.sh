#!/usr/bin/env bash
# Mang-O-Shooter: a juicy, wet plop.
source "$(dirname "$0")/lib/synth.sh"

part plop synth 0.11 sine 420:140 fade q 0.002 0.11 0.08
part squish synth 0.09 brownnoise bandpass 700 400h fade q 0.003 0.09 0.07
mix both plop squish@0.6
finish both -6
