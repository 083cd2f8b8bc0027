; golden program
 ORG 100h
start: LD HL,message
 CALL print
 JR $
 INCLUDE "print.inc"
message: DB "Hello, Z80",0
 LD A,300
big DS 3,0FFh
