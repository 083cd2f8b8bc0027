; Compiled with: Corvanta v14.92
; Microprocessor model: Z80
; Clock frequency: 4.0MHz
;
;       The address of 'count' (ushort) (global) is 0FEFFH (IX-1)
REG_R3	.EQU 0FEFEH
REG_R2	.EQU 0FEFDH
REG_R1	.EQU 0FEFCH
REG_R0	.EQU 0FEFBH
	.ORG 0000H
	LD IX,0FF00H
	LD SP,0FEFBH
; User code start
; 1: ' A Byte counter sent to port 1
; 2: Dim count As Byte
; 3: ASM: ld a,5
	LD a,5
; 4: ASM: ld (count),a
	LD (0FEFFh),a
; 5: ASM: ld a,(count)
	LD a,(0FEFFh)
; 6: ASM: out (1),a
	OUT (1),a
; End of user code
	HALT
; End of listing
	.END
