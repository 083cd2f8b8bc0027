Include "lib.bas"
IncludeASM "io.asm"
ASM: ld hl,STEP_SIZE
ASM: ld (total),hl
ASM: call send
