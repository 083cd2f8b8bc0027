; Compiled with: Corvanta v14.92
; Microprocessor model: Z80
; Clock frequency: 4.0MHz
;
;       The address of 'x' (integer) (global) is 0FEFCH (IX-4)
;       The address of 'y' (integer) (global) is 0FEFAH (IX-6)
;       The address of 'a' (integer) (myproc) is 0FEFEH (IX-2)
;       The address of 'b' (integer) (myproc) is 0FEF8H (IX-8)
;       The address of 'twice' (integer) (global) is 0FEF6H (IX-10)
;       The address of 'v' (integer) (twice) is 0FEF4H (IX-12)
REG_R3	.EQU 0FEF3H
REG_R2	.EQU 0FEF2H
REG_R1	.EQU 0FEF1H
REG_R0	.EQU 0FEF0H
	.ORG 0000H
	LD IX,0FF00H
	LD SP,0FEF0H
; User code start
; 1: ' Routines: a call with a ByRef and a ByVal argument, a Function in an expression, a Sub
; 2: Dim x As Integer
; 3: Dim y As Integer
; 4: x = 3
	LD BC,0003H
	LD (0FEFCH),BC
; 5: Call myproc(x, 5)
	LD BC,(0FEFCH)
	LD (0FEFEH),BC
	LD BC,0005H
	LD (0FEF8H),BC
	CALL L0001
	LD BC,(0FEFEH)
	LD (0FEFCH),BC
; 6: y = twice(x) + 1
	LD BC,(0FEFCH)
	LD (0FEF4H),BC
	CALL L0002
	LD DE,0001H
	LD HL,(0FEF6H)
	OR A
	ADC HL,DE
	LD (0FEFAH),HL
; 7: End
	HALT
; 8: Proc myproc(ByRef a As Integer, ByVal b As Integer)
L0001:	
; 9: a = a + b
	LD DE,(0FEF8H)
	LD HL,(0FEFEH)
	OR A
	ADC HL,DE
	LD (0FEFEH),HL
; 10: End Proc
	RET
; 11: Function twice(ByVal v As Integer) As Integer
L0002:	
; 12: ReturnValue v * 2
	LD DE,0002H
	LD HL,(0FEF4H)
	CALL M001
	LD (0FEF6H),HL
; 13: Exit
	RET
; 14: End Function
	RET
; 15: Sub tick
L0003:	
; 16: Print 1, "t"
	LD A,74H
	OUT (01H),A
; 17: Exit Sub
	RET
; 18: End Sub
	RET
; 19: later: y = 0
L0004:	
	LD BC,0000H
	LD (0FEFAH),BC
; 20: Return
	RET
; End of user code
	HALT
; Integer Multiplication Routine
M001:	
	LD B,H
	LD C,L
	LD HL,0000H
	LD A,10H
M002:	
	ADD HL,HL
	RL E
	RL D
	JR NC,M003
	ADD HL,BC
M003:	
	DEC A
	JR NZ,M002
	RET
; End of listing
	.END
