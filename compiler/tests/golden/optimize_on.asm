; Compiled with: Corvanta v14.92
; Microprocessor model: Z80
; Clock frequency: 4.0MHz
;
;       The address of 'flag' (boolean) (global) is 0FEFFH (IX-1)
;       The address of 'total' (long) (global) is 0FEFAH (IX-6)
;       The address of 'small' (ushort) (global) is 0FEFEH (IX-2)
;       The address of 'table' (array 8) (integer) (global) is 0FEEAH (IX-22)
REG_R3	.EQU 0FEE9H
REG_R2	.EQU 0FEE8H
REG_R1	.EQU 0FEE7H
REG_R0	.EQU 0FEE6H
	.ORG 0000H
	LD IX,0FF00H
	LD SP,0FEE6H
; User code start
; 1: Dim flag As Bit
; 2: Dim total As Long
; 3: Dim small As Byte
; 4: Dim table(8) As Integer
; 5: ASM: ld hl,table
	LD hl,0FEEAh
; 6: ASM: ld hl,table
	LD hl,0FEEAh
; 7: ASM: ld hl,table
	LD hl,0FEEAh
; 8: ASM: ld hl,table
	LD hl,0FEEAh
; 9: ASM: ld hl,table
	LD hl,0FEEAh
; 10: ASM: ld hl,table
	LD hl,0FEEAh
; 11: ASM: ld (total),hl
	LD (0FEFAh),hl
; 12: ASM: ld a,(small)
	LD a,(0FEFEh)
; End of user code
	HALT
; End of listing
	.END
