#!/usr/bin/env bash
# A panel closes: a light downward swish.
source "$(dirname "$0")/lib/synth.sh"

part swish synth 0.16 sine 900:300 fade q 0.01 0.16 0.1
part air synth 0.16 pinknoise highpass 2500 fade q 0.02 0.16 0.12
mix both swish air@0.3
finish both -8
