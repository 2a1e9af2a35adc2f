#!/usr/bin/env bash
# A panel opens: a light upward swish.
source "$(dirname "$0")/lib/synth.sh"

part swish synth 0.18 sine 320:980 fade q 0.02 0.18 0.1
part air synth 0.18 pinknoise highpass 2500 fade q 0.06 0.18 0.1
mix both swish air@0.3
finish both -8
