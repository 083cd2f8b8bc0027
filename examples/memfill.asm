; Fills 256 bytes from 4000H with the value 0AAH.
        .ORG 0000H
        LD HL,4000H
        LD B,0
        LD A,0AAH
LOOP:   LD (HL),A
        INC HL
        DJNZ LOOP
        HALT
        .END
