#!/usr/bin/env bash
# A coin is taken: two bright bell notes, the second one ringing on.
source "$(dirname "$0")/lib/synth.sh"

part a synth 0.07 sine 1976 synth 0.07 sine mix 3952 fade q 0.002 0.07 0.02
part b synth 0.34 sine 2637 synth 0.34 sine mix 5274 fade q 0.002 0.34 0.3
join both a b
finish both -5
