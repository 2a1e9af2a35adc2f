#!/usr/bin/env bash
# A boss is coming: three two-tone alarm calls.
source "$(dirname "$0")/lib/synth.sh"

part hi synth 0.18 square 880 lowpass 3000 fade q 0.01 0.18 0.03
part lo synth 0.18 square 660 lowpass 3000 fade q 0.01 0.18 0.03
rest gap 0.06
join both hi lo gap hi lo gap hi lo
finish both -9
