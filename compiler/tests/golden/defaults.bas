' A Byte counter sent to port 1
Dim count As Byte
ASM: ld a,5
ASM: ld (count),a
ASM: ld a,(count)
ASM: out (1),a
