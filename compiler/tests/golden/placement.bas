Dim flag As Bit
Dim total As Long
Dim small As Byte
Dim table(8) As Integer
ASM: ld hl,table
ASM: ld hl,table
ASM: ld hl,table
ASM: ld hl,table
ASM: ld hl,table
ASM: ld hl,table
ASM: ld (total),hl
ASM: ld a,(small)
