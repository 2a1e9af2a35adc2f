#!/usr/bin/env bash
# A control is pressed: a soft round pop.
source "$(dirname "$0")/lib/synth.sh"

part pop synth 0.06 sine 950:520 fade q 0.002 0.06 0.045
finish pop -7
