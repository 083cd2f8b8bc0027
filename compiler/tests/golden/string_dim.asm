; Compiled with: Corvanta v14.92
; Microprocessor model: Z80
; Clock frequency: 4.0MHz
;
;       The address of 's' (array 17) (string) (global) is 0FEEFH (IX-17)
REG_R3	.EQU 0FEEEH
REG_R2	.EQU 0FEEDH
REG_R1	.EQU 0FEECH
REG_R0	.EQU 0FEEBH
	.ORG 0000H
	LD IX,0FF00H
	LD SP,0FEEBH
; User code start
; 1: Dim s As String
	XOR A
	LD (IX-11H),A
; 2: ASM: ld hl,s
	LD hl,0FEEFh
; End of user code
	HALT
; String Routine
SG01:	
	LD (HL),A
	INC HL
SG01A:	
	XOR A
	LD (HL),A
	RET
SG03:	
	LD B,(HL)
	RET
; End of listing
	.END
