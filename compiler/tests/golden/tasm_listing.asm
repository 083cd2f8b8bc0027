; Compiled with: Corvanta v14.92
; Microprocessor model: Z80
; Clock frequency: 4.0MHz
;
;       The value of 'LIMIT' (global) is 300
REG_R3	.EQU 0FEFFH
REG_R2	.EQU 0FEFEH
REG_R1	.EQU 0FEFDH
REG_R0	.EQU 0FEFCH
	.ORG 0000H
	LD IX,0FF00H
	LD SP,0FEFCH
; User code start
; 1: Const LIMIT = 300
; 2: ASM: ld a,low 300
	LD a,002CH
; 3: ASM: ld a,high label
	LD a,(L0001 >> 8) & 0FFH
; 4: ASM: ld de,loww 100000
	LD de,86A0H
; 5: ASM:label: nop
L0001:	NOP
; End of user code
	HALT
; End of listing
	.END
