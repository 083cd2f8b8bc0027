Const LIMIT = 300
ASM: ld a,low 300
ASM: ld a,high label
ASM: ld de,loww 100000
ASM:label: nop
