; Compiled with: Corvanta v14.92
; Microprocessor model: Z80
; Clock frequency: 4.0MHz
;
;       The address of 'b' (ushort) (global) is 0FEFFH (IX-1)
;       The address of 'w' (uinteger) (global) is 0FEFDH (IX-3)
;       The address of 'l' (long) (global) is 0FEF6H (IX-10)
;       The address of 's' (array 17) (string) (global) is 0FEE5H (IX-27)
;       The address of 'small' (array 3) (ushort) (global) is 0FEFAH (IX-6)
;       The address of 'mid' (array 20) (integer) (global) is 0FEBDH (IX-67)
;       The address of 'big' (array 300) (ushort) (global) is 0FD91H (IX-367)
REG_R3	.EQU 0FD90H
REG_R2	.EQU 0FD8FH
REG_R1	.EQU 0FD8EH
REG_R0	.EQU 0FD8DH
	.ORG 0000H
	LD IX,0FF00H
	LD SP,0FD8DH
; User code start
; 1: Dim b As Byte
	XOR A
	LD (IX-01H),A
; 2: Dim w As Word
	XOR A
	LD (IX-03H),A
	LD (IX-02H),A
; 3: Dim l As Long
	XOR A
	LD (IX-0AH),A
	LD (IX-09H),A
	LD (IX-08H),A
	LD (IX-07H),A
; 4: Dim s As String
	XOR A
	LD (IX-1BH),A
; 5: Dim small(3) As Byte
	XOR A
	LD HL,0FEFAH
	LD (HL),A
	INC HL
	LD (HL),A
	INC HL
	LD (HL),A
; 6: Dim mid(20) As Integer
	XOR A
	LD HL,0FEBDH
	LD B,40
L0001:	
	LD (HL),A
	INC HL
	DJNZ L0001
; 7: Dim big(300) As Byte
	LD HL,0FD91H
	LD BC,300
L0002:	
	XOR A
	LD (HL),A
	INC HL
	DEC BC
	LD A,B
	OR C
	JR NZ,L0002
; 8: ASM: ld a,(b)
	LD a,(0FEFFh)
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
