; Compiled with: Corvanta v14.92
; Microprocessor model: Z80
; Clock frequency: 4.0MHz
;
;       The address of 'name' (array 25) (string) (global) is 0BEE6H (IX-26)
;       The address of 'short_name' (array 9) (string) (global) is 0BEDDH (IX-35)
;       The address of 'n' (ushort) (global) is 0BEFFH (IX-1)
REG_R3	.EQU 0BEDCH
REG_R2	.EQU 0BEDBH
REG_R1	.EQU 0BEDAH
REG_R0	.EQU 0BED9H
	.ORG 0000H
	LD IX,0BF00H
	LD SP,0BED9H
; User code start
; 1: #define RAMEND = 0BFFFh
;       The value of 'RAMEND' is 49151/BFFFH
; 2: #define STRING_MAX_LENGTH = 24
;       The value of 'STRING_MAX_LENGTH' is 24/0018H
; 3: Dim name As String
	XOR A
	LD (IX-1AH),A
; 4: Dim short_name[8] As String
	XOR A
	LD (IX-23H),A
; 5: Dim n As Byte
; 6: ASM: ld a,(n)
	LD a,(0BEFFh)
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
