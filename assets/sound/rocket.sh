#!/usr/bin/env bash
# The falcon rocket launches: a rushing whoosh with a rising whistle.
source "$(dirname "$0")/lib/synth.sh"

part rush synth 0.8 pinknoise bandpass 900 800h fade q 0.03 0.8 0.55
part whistle synth 0.8 sine 260:1100 fade q 0.05 0.8 0.5
mix both rush whistle@0.35
finish both -4
