#!/bin/sh
# Drives the running Corvanta from outside through corvanta-call: writes a small program and a
# port, waits until you start the program, raises INT while it runs, and reads registers,
# flags and memory back.
#
# Run it while Corvanta is open and no program runs:  sh server_calls.sh
# It overwrites memory at 0000h-0008h, 0038h-0043h and 4000h. The start address must be 0000h
# (the default).
set -eu

here=$(dirname "$0")
if [ -n "${CORVANTA_CALL:-}" ]; then call_program=$CORVANTA_CALL
elif [ -x "$here/corvanta-call" ]; then call_program=$here/corvanta-call
else call_program=corvanta-call
fi
call() { "$call_program" "$@"; }

echo "Corvanta runs at $(call getcrystal) MHz."

# 0000h  LD SP,8000H / IM 1 / EI / loop: INC HL / JR loop
call setmem_arr 0 49 0 128 237 86 251 35 24 253
# 0038h  the INT handler of IM 1: counts in 4000h.
#        PUSH AF / LD A,(4000H) / INC A / LD (4000H),A / POP AF / EI / RETI
call setmem_arr 56 245 58 0 64 60 50 0 64 241 251 237 77
call setmem 16384 0
call setio 16 85
echo "Wrote the program at 0000h, its INT handler at 0038h and 85 to port 16."

# Asks every 0.2 s until the test (the arguments after the first two) holds; after $1 times
# says $2 and ends.
wait_until() {
  times=$1 reason=$2
  shift 2
  until "$@"; do
    times=$((times - 1))
    if [ "$times" -le 0 ]; then
      echo "$reason" >&2
      exit 1
    fi
    sleep 0.2
  done
}
# The loop at 0006h runs with interrupts enabled: INT can be raised from there on.
in_the_loop() { pc=$(call getpc) && [ "$pc" -ge 6 ] && [ "$pc" -le 7 ] && [ "$(call getclockcycles)" -gt 0 ]; }
int_handled() { [ "$(call getmem 16384)" -ge 1 ]; }

echo "Now start the program in Corvanta (Simulation - Start) at any rate but Step By Step..."
wait_until 300 "The program did not start within a minute." in_the_loop
echo "Running; raising INT."
call z80int
wait_until 50 "The INT handler did not run (is the program still running?)." int_handled

# The program runs on while these are read: each value is of its own moment.
f=$(call getf)
flags=""
for flag in S:7 Z:6 Y:5 H:4 X:3 P:2 N:1 C:0; do
  flags="${flags:+$flags }${flag%%:*}=$(((f >> ${flag#*:}) & 1))"
done
echo "INT handled $(call getmem 16384) time(s)."
echo "A=$(call geta) F=$f ($flags) H=$(call geth) L=$(call getl) SP=$(call getsp) PC=$(call getpc)"
echo "Last instruction: $(call getinst); $(call getclockcycles) clock cycles so far."
echo "Memory at 0000h: $(call getmem_arr 0 10)"
echo "Port 16: $(call getio 16)"
