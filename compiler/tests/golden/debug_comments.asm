; Compiled with: Corvanta v14.92
; Microprocessor model: Z80
; Clock frequency: 4.0MHz
;
;       The address of 'x' (integer) (global) is 0FEFBH (IX-5)
;       The address of 'a' (integer) (global) is 0FEFEH (IX-2)
;       The address of 'b' (integer) (global) is 0FEF9H (IX-7)
;       The address of 'c' (short) (global) is 0FEF8H (IX-8)
;       The address of 'f' (boolean) (global) is 0FEFDH (IX-3)
;       The address of 's' (array 17) (string) (global) is 0FEE7H (IX-25)
;       The address of 't' (array 17) (string) (global) is 0FED6H (IX-42)
quillmoor_temp_string_1[2]	.EQU 0FED3H
REG_R3	.EQU 0FED2H
REG_R2	.EQU 0FED1H
REG_R1	.EQU 0FED0H
REG_R0	.EQU 0FECFH
	.ORG 0000H
	LD IX,0FF00H
	LD SP,0FECBH
; User code start
; 1: ' Expressions with the debug comment lines on
; 2: Dim x As Integer
; 3: Dim a As Integer
; 4: Dim b As Integer
; 5: Dim c As Short
; 6: Dim f As Bit
; 7: Dim s As String
	XOR A
	LD (IX-19H),A
; 8: Dim t As String
	XOR A
	LD (IX-2AH),A
; 9: x = a + b * 2
quillmoor_temp_integer_2	.EQU 0FECDH
	LD DE,0002H
	LD HL,(0FEF9H)
	CALL M001
	LD (0FECDH),HL
	LD DE,(0FECDH)
	LD HL,(0FEFEH)
	OR A
	ADC HL,DE
	LD (0FEFBH),HL
;       Original: x = a + b * 2
;       Infix: x = a + b * 2
;       Postfix: x #LHS# a b 2 * + =
;       Postfix: x a b 2 * + =
;       Execution:
;       quillmoor_temp_integer_2 = b * 2                                               stack: x a quillmoor_temp_integer_2
;       x = a + quillmoor_temp_integer_2                                               stack: x x
;       assignment operator (no code): x = x                                           stack: x
;       Output: x
; 10: f = a < b
;       f = 0
	XOR A
	LD (0FEFDH),A
;       comparison test (integer): a < b
	LD DE,(0FEF9H)
	LD HL,(0FEFEH)
	CALL C001
	JP NC,L0001
;       f = 1
	LD A,0FFH
	LD (0FEFDH),A
L0001:	
;       Original: f = a < b
;       Infix: f = a < b
;       Postfix: f #LHS# a b < =
;       Postfix: f a b < =
;       Execution:
;       f = a < b                                                                      stack: f f
;       assignment operator (no code): f = f                                           stack: f
;       Output: f
; 11: c = a * b
;       quillmoor_temp_integer_2 = a * b
	LD DE,(0FEF9H)
	LD HL,(0FEFEH)
	CALL M001
	LD (0FECDH),HL
;       c = quillmoor_temp_integer_2
	LD E,(IX-33H)
	LD (IX-08H),E
;       Original: c = a * b
;       Infix: c = a * b
;       Postfix: c #LHS# a b * =
;       Postfix: c a b * =
;       Execution:
;       c = a * b                                                                      stack: c c
;       assignment operator (no code): c = c                                           stack: c
;       Output: c
; 12: f = s == t
;       f = 0
	XOR A
	LD (0FEFDH),A
;       comparison test (string): s == t
	LD B,10H
	LD HL,0FED6H
	LD DE,0FEE7H
	CALL SG50
	JP NZ,L0002
;       f = 1
	LD A,0FFH
	LD (0FEFDH),A
L0002:	
;       Original: f = s == t
;       Infix: f = s == t
;       Postfix: f #LHS# s t == =
;       Postfix: f s t == =
;       Execution:
;       f = s == t                                                                     stack: f f
;       assignment operator (no code): f = f                                           stack: f
;       Output: f
; 13: f = s != "ab"
;       f = 0
	XOR A
	LD (0FEFDH),A
;       quillmoor_temp_string_1 = #[1]
	LD B,02H
	LD HL,0FED3H
	LD A,61H
	CALL SG01
	LD A,62H
	CALL SG01
;       comparison test (string): s != quillmoor_temp_string_1
	LD B,10H
	LD HL,0FED3H
	LD DE,0FEE7H
	CALL SG50
	JP Z,L0003
;       f = 1
	LD A,0FFH
	LD (0FEFDH),A
L0003:	
;       Original: f = s != #[1]
;       Infix: f = s != #[1]
;       Postfix: f #LHS# s #[1] != =
;       Postfix: f s #[1] != =
;       Execution:
;       f = s != #[1]                                                                  stack: f f
;       assignment operator (no code): f = f                                           stack: f
;       Output: f
; 14: x = a++
	LD BC,(0FEFEH)
	LD (0FECDH),BC
	LD BC,(0FECDH)
	LD (0FEFBH),BC
	LD DE,0001H
	LD HL,(0FEFEH)
	OR A
	ADC HL,DE
	LD (0FEFEH),HL
;       Original: x = a++
;       Infix: x = a post++
;       Postfix: x #LHS# a post++ =
;       Postfix: x a post++ =
;       Execution:
;       post-increment save: a                                                         stack: x quillmoor_temp_integer_2
;       assignment operator: x = quillmoor_temp_integer_2                              stack: x
;       Output: x
;       a = a + 1
; 15: x += 3
	LD DE,0003H
	LD HL,(0FEFBH)
	OR A
	ADC HL,DE
	LD (0FEFBH),HL
;       Original: x += 3
;       Infix: x += 3
;       Postfix: x #LHS# 3 +=
;       Postfix: x 3 +=
;       Execution:
;       assignment operator: x = x + 3                                                 stack: x
;       Output: x
; 16: s = t + "!"
	LD B,01H
	LD HL,0FED3H
	LD A,21H
	CALL SG01
	LD B,10H
	LD HL,0FEE7H
	LD DE,0FED6H
	CALL SG10
	LD A,B
	OR B
	JR Z,L0004
	DEC HL
	LD DE,0FED3H
	CALL SG11
L0004:	
;       Original: s = t + #[2]
;       Infix: s = t + #[2]
;       Postfix: s #LHS# t #[2] + =
;       Postfix: s t #[2] + =
;       Execution:
;       quillmoor_temp_string_1 = #[2]
;       s = t + quillmoor_temp_string_1                                                stack: s s
;       assignment operator (no code): s = s                                           stack: s
;       Output: s
; 17: f = f == a
quillmoor_temp_boolean_3	.EQU 0FECCH
;       quillmoor_temp_boolean_3 = 0
	XOR A
	LD (0FECCH),A
;       comparison test (boolean): f == a
quillmoor_temp_boolean_4	.EQU 0FECBH
;       quillmoor_temp_boolean_4 = 0
	XOR A
	LD (0FECBH),A
;       comparison test (integer): a != 0
	LD DE,0000H
	LD HL,(0FEFEH)
	OR A
	SBC HL,DE
	JP Z,L0006
;       quillmoor_temp_boolean_4 = 1
	LD A,0FFH
	LD (0FECBH),A
L0006:	
;       Original: a != 0
;       Infix: a != 0
;       Postfix: a 0 !=
;       Postfix: a 0 !=
;       Execution:
;       quillmoor_temp_boolean_4 = a != 0                                              stack: quillmoor_temp_boolean_4
;       Output: quillmoor_temp_boolean_4
;       quillmoor_temp_boolean_4 = a != 0
	LD A,(0FEFDH)
	LD L,(IX-35H)
	SUB L
	JP NZ,L0005
;       quillmoor_temp_boolean_3 = 1
	LD A,0FFH
	LD (0FECCH),A
L0005:	
	LD A,(0FECCH)
	LD (0FEFDH),A
;       Original: f = f == a
;       Infix: f = f == a
;       Postfix: f #LHS# f a == =
;       Postfix: f f a == =
;       Execution:
;       quillmoor_temp_boolean_3 = f == a                                              stack: f quillmoor_temp_boolean_3
;       assignment operator: f = quillmoor_temp_boolean_3                              stack: f
;       Output: f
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
; Integer Comparison Routine
C001:	LD A,H
	XOR D
	JP P,C002
	XOR H
	AND 80H
	CP 7FH
	RET
C002:	SBC HL,DE
	RET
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
SG10:	
SG11:	
	LD A,(DE)
	LD (HL),A
	INC DE
	INC HL
	OR A
	RET Z
	DJNZ SG11
	XOR A
	LD (HL),A
	RET
SG50:	
SG51:	
	LD A,(DE)
	LD C,(HL)
	INC DE
	INC HL
	CP C
	RET NZ
	OR C
	RET Z
	DJNZ SG51
	XOR A
	RET
; End of listing
	.END
