#!/usr/bin/env bash
# The wheel's arrow passes a slice: a tiny wooden tick.
source "$(dirname "$0")/lib/synth.sh"
part tick synth 0.025 sine 2600:1800 synth 0.025 whitenoise mix highpass 1500 fade q 0.0005 0.025 0.02
finish tick -8
