#!/usr/bin/env bash
# A fish is eaten: a quick gulp with a bubble on top.
source "$(dirname "$0")/lib/synth.sh"

part gulp synth 0.09 sine 720:220 fade q 0.003 0.09 0.05
part pop synth 0.06 sine 520:1300 fade q 0.002 0.06 0.04
rest gap 0.03
join bubble gap pop
mix both gulp bubble@0.6
finish both -4
