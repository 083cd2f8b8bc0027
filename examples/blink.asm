; Sends a walking bit to port 2: 01H, 02H, 04H ... 80H, then starts again.
        .ORG 0000H
        LD A,1
SHIFT:  OUT (2),A
        RLCA
        JR SHIFT
        .END
