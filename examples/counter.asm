; Counts from 0 to 255 in register A and shows each value on port 1.
        .ORG 0000H
        LD A,0
LOOP:   OUT (1),A
        INC A
        JR NZ,LOOP
        HALT
        .END
