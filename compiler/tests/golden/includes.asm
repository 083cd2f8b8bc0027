; Compiled with: Corvanta v14.92
; Microprocessor model: Z80
; Clock frequency: 4.0MHz
;
;       The value of 'STEP_SIZE' (global) is 3
;       The address of 'total' (uinteger) (global) is 0FEFEH (IX-2)
REG_R3	.EQU 0FEFDH
REG_R2	.EQU 0FEFCH
REG_R1	.EQU 0FEFBH
REG_R0	.EQU 0FEFAH
	.ORG 0000H
	LD IX,0FF00H
	LD SP,0FEFAH
; User code start
; 1: Include "lib.bas"
; 2: IncludeASM "io.asm"
; 3: ASM: ld hl,STEP_SIZE
	LD hl,03h
; 4: ASM: ld (total),hl
	LD (0FEFEh),hl
; 5: ASM: call send
	CALL L0001
; 6: '==================================================
; 7: 'INCLUDED FROM FILE: <folder>/lib.bas
; 8: '==================================================
; 9: Dim total As Word
; 10: Const STEP_SIZE = 3
; 11: '==================================================
; 12: 'INCLUDED FROM FILE: <folder>/io.asm
; 13: '==================================================
; 14: ASM:; port helper
; port helper
; 15: ASM:send: out (2),a
L0001:	OUT (2),a
; 16: ASM: ret
	RET
; End of user code
	HALT
; End of listing
	.END
